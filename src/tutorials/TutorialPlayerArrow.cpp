/*
 * Keeps an arrow with the vehicle while a tutorial marker is current. Two TutorialBase events
 * drive it: an announced position is stored and shows the arrow, a completion hides it. OnUpdate
 * reads the arrow's own active flag, so no separate state has to be kept in step.
 */
#include "tutorials/TutorialPlayerArrow.h"

#include "platform/RuntimeAssert.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tutorials/TutorialBase.h"

void TutorialPlayerArrow::OnCreate() {
    MOWFIELD_ASSERT(_followTarget,
                    "TutorialPlayerArrow: the vehicle to follow (_followTarget) is not authored");
    MOWFIELD_ASSERT(_arrow, "TutorialPlayerArrow: the arrow (_arrow) is not authored");
}

void TutorialPlayerArrow::OnEnable() {
    TutorialBase::OnTutorialPosChanged.Subscribe<&TutorialPlayerArrow::OnTutorialPosChanged>(this);
    TutorialBase::OnTutorialCopleted.Subscribe<&TutorialPlayerArrow::OnTutorialCopleted>(this);
}

void TutorialPlayerArrow::OnDisable() {
    TutorialBase::OnTutorialPosChanged.Unsubscribe<&TutorialPlayerArrow::OnTutorialPosChanged>(this);
    TutorialBase::OnTutorialCopleted.Unsubscribe<&TutorialPlayerArrow::OnTutorialCopleted>(this);
}

void TutorialPlayerArrow::OnUpdate() {
    if (!_arrow->ActiveSelf()) return;
    Transform& holder = GetTransform();
    const Vector3 vehicle = _followTarget->Position();
    // The holder moves before the direction is taken from it, or the arrow would be aimed from
    // last frame's place. With the holder at height 2, the vehicle at (3, 0, 5) and the marker at
    // (3, 0, 1), the holder goes to (3, 2, 5) and the direction is (0, 2, 4): the height
    // difference stays in, so the arrow tilts.
    holder.SetPosition({vehicle.x, holder.Position().y, vehicle.z});
    // LookAlong leaves the rotation alone for a vanishing direction (the vehicle on the marker).
    _arrow->GetTransform().LookAlong(holder.Position() - _targetArrowPosition);
}

void TutorialPlayerArrow::OnTutorialPosChanged(Vector3 pos) {
    _targetArrowPosition = pos;
    _arrow->SetActive(true);
}

void TutorialPlayerArrow::OnTutorialCopleted() {
    _arrow->SetActive(false);
}
