/*
 * Turns the platform's motion into equal shifts of the riders by remembering the platform position
 * last carried over. The start notice sets that baseline, and each late update and the arrival
 * apply the difference since then. Follow moves the baseline along with the riders, so a second
 * call in the same frame adds nothing unless the platform has moved again.
 */
#include "levels/PlatformRiders.h"

#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/SceneObject.h"

namespace {

// Starts at the parent, so an object is not below itself; the pair check in OnCreate also compares
// each rider with itself and relies on this.
bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

} // namespace

void PlatformRiders::OnCreate() {
    MOWFIELD_ASSERT(Get<PlatformMoveBetweenLevels>(), "PlatformRiders: must sit on the platform's object");
    for (const Transform* rider : _riders) {
        MOWFIELD_ASSERT(rider, "PlatformRiders: a rider is not authored");
        MOWFIELD_ASSERT(!IsBelow(rider->Object(), Object()),
                        "PlatformRiders: a rider is a child of the platform");
        for (const Transform* other : _riders)
            MOWFIELD_ASSERT(!IsBelow(rider->Object(), other->Object()),
                            "PlatformRiders: a rider is below another");
    }
}

void PlatformRiders::OnEnable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Subscribe<&PlatformRiders::OnPlatformStartMoving>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Subscribe<&PlatformRiders::OnPlatformArrived>(this);
}

void PlatformRiders::OnDisable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Unsubscribe<&PlatformRiders::OnPlatformStartMoving>(
        this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Unsubscribe<&PlatformRiders::OnPlatformArrived>(this);
    // No arrival notice comes while disabled, so the ride ends here; otherwise the first Follow
    // after enabling would measure from an old position.
    _riding = false;
}

void PlatformRiders::OnLateUpdate() {
    if (_riding) Follow();
}

// The start notice comes before the journey's first step. A journey that replaces another may come after
// the old one has already stepped in this frame: that step is carried over first.
void PlatformRiders::OnPlatformStartMoving() {
    if (_riding) {
        Follow();
        return;
    }
    _lastPlatformPosition = GetTransform().Position();
    _riding = true;
}

void PlatformRiders::OnPlatformArrived() {
    if (!_riding) return;
    Follow();
    _riding = false;
}

void PlatformRiders::Follow() {
    const Vector3 position = GetTransform().Position();
    // A platform going from x = 10 to 10.5 shifts each rider by 0.5, on top of any movement of its
    // own.
    const Vector3 displacement = position - _lastPlatformPosition;
    if (displacement.SqrMagnitude() == 0.0f) return; // standing still: the riders are not touched
    _lastPlatformPosition = position;
    for (Transform* rider : _riders) rider->Translate(displacement);
}
