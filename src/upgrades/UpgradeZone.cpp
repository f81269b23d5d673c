/*
 * Reacts only to colliders whose own object carries a PlayerMove, and gives the parking order
 * before raising the event that opens the panel.
 */
#include "upgrades/UpgradeZone.h"

#include "mower/PlayerMove.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

#include <cassert>

void UpgradeZone::OnTriggerEnter(Collider& other) {
    PlayerMove* player = other.Object().Get<PlayerMove>();
    if (!player) return;
    assert(_targetPoint && "UpgradeZone: _targetPoint is not authored");
    player->MoveToPoint(_targetPoint->Position());
    OnUpgradeZoneEntered.Raise();
}
