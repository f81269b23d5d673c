#pragma once
// The trigger at which the player opens the level selector.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class MapZone : public Component {
public:
    // a vehicle has entered the map zone
    static inline GameEvent<> OnMapZoneEntered{"MapZone.OnMapZoneEntered"};
};
