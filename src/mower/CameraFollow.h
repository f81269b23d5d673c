#pragma once
// Eases the camera rig towards the vehicle after every frame's updates, so the camera sees where the vehicle
// ended up this frame. Also fixes the application's frame rate, which the cutter's per-frame spin relies on.
// The rig must sit at the top of the scene, where its local and world positions coincide.

#include "platform/Component.h"

class Transform;

class CameraFollow : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    static constexpr int TARGET_FRAME_RATE = 60; // frames per second

    // Authored.
    Transform* _target = nullptr; // the node followed; none: the rig stays put
    float followSpeed = 10.0f; // per second: the fraction of the gap closed is followSpeed * dt, at most all
};
