#pragma once
// Notices the vehicle driving into and out of the mowable gather zone, and starts or stops the cutter head
// there, unless the trailer is full (then the cutter is already stopped and must stay so).

#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <string_view>

class KnifeRotator;
class PlayerTrailer;

class PlayerTriggerCollisionHandler : public Component {
public:
    static constexpr std::string_view GATHER_ZONE = "GatherZone"; // the tag of gather-zone triggers

    // payload: true on entering, false on leaving
    static inline GameEvent<bool> OnPlayerEnteredGatherZone{
        "PlayerTriggerCollisionHandler.OnPlayerEnteredGatherZone"};

    void OnCreate() override; // finds the trailer on this object and the cutter head among its children

    // A collider tagged "GatherZone" entering (leaving): the cutter starts (stops) unless the trailer is
    // full, then OnPlayerEnteredGatherZone(true (false)) is raised, full or not. Other tags are ignored.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    PlayerTrailer* _playerTrailer = nullptr;
    KnifeRotator* _knifeRotator = nullptr;
};
