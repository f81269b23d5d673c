/*
 * Turns the platform's journey events into triggers on the bridge's animator and tells listeners
 * when driving may resume. A start sends the lowering trigger; an arrival sends the raising one
 * and subscribes to the BridgeRaiseState, whose exit notice is then passed on once. Two flags keep
 * this in step when journeys overlap: one for the open subscription, one for a lowering already
 * requested.
 */
#include "levels/BridgeHandler.h"

#include "levels/BridgeRaiseState.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"

void BridgeHandler::OnCreate() {
    _animator = Get<Animator>();
    MOWFIELD_ASSERT(_animator, "BridgeHandler: the bridge's object carries no Animator");
    _raiseState = _animator->GetBehaviour<BridgeRaiseState>();
    MOWFIELD_ASSERT(_raiseState,
                    "BridgeHandler: no state of the bridge's Animator carries a BridgeRaiseState");
    _animator->SetEnabled(false);
}

void BridgeHandler::OnEnable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Subscribe<&BridgeHandler::OnPlatformStartMoving>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Subscribe<&BridgeHandler::OnPlatformArrived>(this);
}

void BridgeHandler::OnDisable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Unsubscribe<&BridgeHandler::OnPlatformStartMoving>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Unsubscribe<&BridgeHandler::OnPlatformArrived>(this);
    StopWaitingForRaise();
}

void BridgeHandler::OnPlatformStartMoving() {
    StopWaitingForRaise();
    // An animator that is still off means no arrival has been handled yet, so the first journey
    // returns here with _lowered left false.
    if (!_animator->IsEnabled() || _lowered) return;
    _animator->SetTrigger(LOWER_TRIGGER);
    _lowered = true;
}

void BridgeHandler::OnPlatformArrived() {
    if (!_animator->IsEnabled()) _animator->SetEnabled(true);
    _animator->SetTrigger(RAISE_TRIGGER);
    _lowered = false;
    if (_waitingForRaise) return; // one notice per arrival
    _raiseState->OnBridgeRaised.Subscribe<&BridgeHandler::OnBridgeRaised>(this);
    _waitingForRaise = true;
}

void BridgeHandler::OnBridgeRaised() {
    StopWaitingForRaise();
    OnBridgeRaisedAndPLayerCanMove.Raise();
}

void BridgeHandler::StopWaitingForRaise() {
    // Lets callers use this without checking first, since only an open subscription is removed.
    if (!_waitingForRaise) return;
    _raiseState->OnBridgeRaised.Unsubscribe<&BridgeHandler::OnBridgeRaised>(this);
    _waitingForRaise = false;
}
