/*
 * Sets the frame rate once, then eases the rig after its target.
 */
#include "mower/CameraFollow.h"

#include "platform/Time.h"
#include "platform/Transform.h"

void CameraFollow::OnCreate() {
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void CameraFollow::OnLateUpdate() {
    if (!_target) return;
    Transform& rig = GetTransform();
    const Vector3 from = rig.LocalPosition();
    // At speed 10 and 1/60 s the share is about 0.17; from 0.1 s up it is 1.
    rig.SetLocalPosition(from +
                         (_target->Position() - from) * Mathf::Clamp01(Time::DeltaTime() * followSpeed));
}
