#pragma once
// Notices the vehicle driving into and out of the mowable gather zone.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class PlayerTriggerCollisionHandler : public Component {
public:
    // payload: true on entering, false on leaving
    static inline GameEvent<bool> OnPlayerEnteredGatherZone{
        "PlayerTriggerCollisionHandler.OnPlayerEnteredGatherZone"};
};
