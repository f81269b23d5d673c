#pragma once
// The upgrade station's trigger, where the vehicle parks to shop.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class UpgradeZone : public Component {
public:
    // a vehicle has entered the station
    static inline GameEvent<> OnUpgradeZoneEntered{"UpgradeZone.OnUpgradeZoneEntered"};
};
