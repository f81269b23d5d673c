#pragma once
// Plays the factory's unloading animation and says when it has ended.
//
// The end is not found by code: the scene authors an end event on the animation's last state that calls
// UnloadFinished.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class Animator;

class FactoryUnloadHandler : public Component {
public:
    static constexpr const char* COLLECT_TRIGGER = "Collect";

    // The list starts with a callback that does nothing, so it is never empty.
    FactoryUnloadHandler() { OnTrailerUnloaded.Subscribe<&FactoryUnloadHandler::Nothing>(this); }

    // the unloading animation has ended; one list per object
    GameEvent<> OnTrailerUnloaded;

    // Authored: the unloading animation, started by the "Collect" trigger.
    Animator* _animator = nullptr;

    // Sets "Collect" on the animator: the unloading animation plays.
    void PlayCollectAnimation();
    // Raises OnTrailerUnloaded; called by the animation's end event.
    void UnloadFinished();

private:
    void Nothing() {}
};
