#pragma once
// A booster pickup: offers its booster while the vehicle stands in it.

#include "boosters/BoosterType.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"

class BoosterTrigger : public Component {
public:
    // payload: the pickup entered and its booster
    static inline GameEvent<BoosterTrigger&, BoosterType> OnBoosterIn{"BoosterTrigger.OnBoosterIn"};
    // the vehicle has left a pickup
    static inline GameEvent<> OnBoosterOut{"BoosterTrigger.OnBoosterOut"};
};
