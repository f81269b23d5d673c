/*
 * Turns trigger contacts with gather zones into cutter commands and an event. Both handlers filter
 * by tag first, then ask the trailer whether the cutter may be touched, and raise the event last.
 */
#include "trailer/PlayerTriggerCollisionHandler.h"

#include "mower/KnifeRotator.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "trailer/PlayerTrailer.h"

#include <cassert>

void PlayerTriggerCollisionHandler::OnCreate() {
    _playerTrailer = Get<PlayerTrailer>();
    _knifeRotator = Object().FindInChildren<KnifeRotator>();
    // The trigger handlers use both pointers without a check, so the vehicle must carry a trailer
    // and a cutter head before its first gather-zone contact.
    assert(_playerTrailer && "PlayerTriggerCollisionHandler: no PlayerTrailer on the vehicle");
    assert(_knifeRotator && "PlayerTriggerCollisionHandler: no KnifeRotator below the vehicle");
}

void PlayerTriggerCollisionHandler::OnTriggerEnter(Collider& other) {
    if (!other.Object().CompareTag(GATHER_ZONE)) return;
    if (!_playerTrailer->IsFull()) _knifeRotator->StartRotating();
    OnPlayerEnteredGatherZone.Raise(true);
}

void PlayerTriggerCollisionHandler::OnTriggerExit(Collider& other) {
    if (!other.Object().CompareTag(GATHER_ZONE)) return;
    if (!_playerTrailer->IsFull()) _knifeRotator->StopRotating();
    OnPlayerEnteredGatherZone.Raise(false);
}
