#include "boosters/BoosterTrigger.h"

#include "mower/PlayerMove.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"

#include <cassert>

void BoosterTrigger::OnCreate() {
    _collider = Collider::FirstTriggerOn(Object());
    assert(_collider && "BoosterTrigger: the pickup's object needs a trigger collider");
}

// Callbacks that still arrive in the physics step that took the pickup are ignored: a taken pickup offers
// nothing, and its leave must not disarm the offer of a pickup next to it.
void BoosterTrigger::OnTriggerEnter(Collider& other) {
    if (!IsLive() || !IsVehicle(other)) return;
    OnBoosterIn.Raise(*this, _boosterType);
}

void BoosterTrigger::OnTriggerExit(Collider& other) {
    if (!IsLive() || !IsVehicle(other)) return;
    OnBoosterOut.Raise();
}

void BoosterTrigger::DisableBooster() {
    _collider->SetEnabled(false);
    if (_animator) {
        _animator->SetTrigger(HIDE_TRIGGER);
        return;
    }
    Object().SetActive(false);
}

// A pickup still hidden by its enabler has not been created yet: it has not been taken either.
bool BoosterTrigger::IsLive() const {
    return !_collider || _collider->IsEnabled();
}

bool BoosterTrigger::IsVehicle(const Collider& collider) {
    return collider.Object().Get<PlayerMove>() != nullptr;
}
