#pragma once
// Plays the factory's unloading animation and says when it has ended.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class FactoryUnloadHandler : public Component {
public:
    // The list starts with a callback that does nothing, so it is never empty.
    FactoryUnloadHandler() { OnTrailerUnloaded.Subscribe<&FactoryUnloadHandler::Nothing>(this); }

    // the unloading animation has ended; one list per object
    GameEvent<> OnTrailerUnloaded;

private:
    void Nothing() {}
};
