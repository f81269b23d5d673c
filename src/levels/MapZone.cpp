/*
 * Takes the player's controls before raising the map event, so a repeated entry meanwhile is
 * ignored.
 */
#include "levels/MapZone.h"

#include "mower/PlayerMove.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"

void MapZone::OnTriggerEnter(Collider& other) {
    PlayerMove* player = other.Object().Get<PlayerMove>();
    if (!player || !player->IsInputEnabled()) return;
    player->DisableInput();
    OnMapZoneEntered.Raise();
}
