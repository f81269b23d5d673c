#pragma once
// The platform that carries the vehicle across the water to the placed level.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class PlatformMoveBetweenLevels : public Component {
public:
    // the platform has set off
    static inline GameEvent<> OnPlatformStartMoving{"PlatformMoveBetweenLevels.OnPlatformStartMoving"};
    // the platform has arrived
    static inline GameEvent<> OnPlatformArrived{"PlatformMoveBetweenLevels.OnPlatformArrived"};
};
