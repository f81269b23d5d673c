#pragma once
// The trigger at which the player opens the level selector. The vehicle driving in loses its controls
// (they come back when the selector closes or after the journey to the chosen level) and the selector is
// told to open. Colliders that are not the vehicle are ignored, and so is a vehicle whose input is already
// off: one being driven to the factory or the station, or riding the platform, is not the player's to send
// to the map.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class Collider;

class MapZone : public Component {
public:
    // a vehicle has entered the map zone
    static inline GameEvent<> OnMapZoneEntered{"MapZone.OnMapZoneEntered"};

    void OnTriggerEnter(Collider& other) override;
};
