#pragma once
// A trigger in a level that reveals a booster pickup the first time the vehicle drives through it.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class BoosterEnablerTrigger : public Component {
public:
    // payload: this enabler; one list per object
    GameEvent<BoosterEnablerTrigger&> OnBoosterActivated;
};
