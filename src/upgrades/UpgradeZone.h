#pragma once
// The upgrade station's trigger, where the vehicle parks to shop. A vehicle driving in is taken out of the
// player's hands and driven to the parking point, and the upgrade panel opens, whatever the trailer holds.
// Colliders that are not the vehicle are ignored. Control comes back when the panel closes.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class Transform;

class UpgradeZone : public Component {
public:
    // a vehicle has entered the station
    static inline GameEvent<> OnUpgradeZoneEntered{"UpgradeZone.OnUpgradeZoneEntered"};

    // Authored.
    Transform* _targetPoint = nullptr; // where the vehicle parks

    void OnTriggerEnter(Collider& other) override;
};
