/*
 * Turns a loaded vehicle's entry into a drive to the parking point, then waits for the vehicle's
 * parked event to hand its load to the factory and start the animation. `_playerMove` doubles as
 * the busy flag: it is set while the subscription stands, and the two are dropped together. Each
 * frame the remembered drive number is compared with the vehicle's, which ends the wait when
 * another drive has replaced this one.
 */
#include "economy/FactoryUnloadingPoint.h"

#include "economy/FactoryManager.h"
#include "economy/FactoryUnloadHandler.h"
#include "mower/PlayerMove.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "trailer/PlayerTrailer.h"

#include <cassert>

void FactoryUnloadingPoint::OnCreate() {
    _unloadHandler = Get<FactoryUnloadHandler>();
    _factoryManager = Get<FactoryManager>();
    assert(_unloadHandler && _factoryManager &&
           "FactoryUnloadingPoint: the factory's object needs a FactoryUnloadHandler and a FactoryManager");
    assert(_targetPoint && "FactoryUnloadingPoint: the parking point is not authored");
}

void FactoryUnloadingPoint::OnDisable() {
    // Release dereferences `_playerMove`, which is null while idle, hence the test.
    if (IsBusy()) Release();
}

// A drive that is no longer the vehicle's latest will never park: the point stops waiting for it.
void FactoryUnloadingPoint::OnUpdate() {
    if (IsBusy() && _playerMove->DriveGeneration() != _parkingDrive) Release();
}

void FactoryUnloadingPoint::OnTriggerEnter(Collider& other) {
    if (IsBusy()) return;
    PlayerMove* move = other.Object().Get<PlayerMove>();
    if (!move || !move->IsInputEnabled()) return;
    const PlayerTrailer* trailer = other.Object().Get<PlayerTrailer>();
    if (!trailer || !trailer->HasGrass()) return;

    _playerMove = move;
    // The parking never notifies during this call, so subscribing after it misses nothing.
    move->MoveToFactoryPoint(_targetPoint->Position());
    // Read after the move call so that it names the drive just started; OnUpdate lets the vehicle
    // go on any other number.
    _parkingDrive = move->DriveGeneration();
    move->OnPlayerParked.Subscribe<&FactoryUnloadingPoint::OnPlayerParked>(this);
    OnUnloadingPointEntered.Raise();
}

void FactoryUnloadingPoint::OnPlayerParked() {
    _playerMove->OnPlayerParked.Unsubscribe<&FactoryUnloadingPoint::OnPlayerParked>(this);
    _factoryManager->SetCollectedGrass(_playerMove->Get<PlayerTrailer>()->GrassTypes());
    assert(_unloadHandler->_animator && "FactoryUnloadingPoint: the unloading animator is not authored");
    _unloadHandler->_animator->SetTrigger(FactoryUnloadHandler::COLLECT_TRIGGER);
    // Cleared last, because the trailer above is reached through it; from here the next entry is
    // accepted.
    _playerMove = nullptr;
}

void FactoryUnloadingPoint::Release() {
    _playerMove->OnPlayerParked.Unsubscribe<&FactoryUnloadingPoint::OnPlayerParked>(this);
    _playerMove = nullptr;
}
