#include "levels/BoosterEnablerTrigger.h"

#include "mower/PlayerMove.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"

#include <cassert>

void BoosterEnablerTrigger::OnCreate() {
    _collider = Collider::FirstTriggerOn(Object());
    assert(_collider && "BoosterEnablerTrigger: the enabler's object needs a trigger collider");
    assert(_boosterObject && "BoosterEnablerTrigger: the booster object is not authored");
}

void BoosterEnablerTrigger::OnTriggerEnter(Collider& other) {
    // Fires once: an enter that still arrives once the trigger is off (another collider of the vehicle in the
    // same physics step) does nothing.
    if (!_collider->IsEnabled()) return;
    if (!other.Object().Get<PlayerMove>()) return;
    _collider->SetEnabled(false);
    _boosterObject->SetActive(true);
    OnBoosterActivated.Raise(*this);
}
