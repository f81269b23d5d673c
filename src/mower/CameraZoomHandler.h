#pragma once
// Moves the camera between two authored viewpoints under the rig: the far view (on the platform and outside
// the mowing area) and the near view (inside it). Every move heads for the one stored target, so when moves
// overlap the camera still ends at the latest viewpoint asked for.

#include "platform/Runtime.h"

class CameraZoomHandler : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // entered: true on entering the mowing area (near view), false on leaving it (far view).
    void OnPlayerEnteredGatherZone(bool entered);

    // Authored.
    Transform* _cameraTransform = nullptr;  // the camera's node, a child of the rig
    Transform* _platformPosition = nullptr; // far-view marker, a sibling of the camera
    Transform* _zoomInPosition = nullptr;   // near-view marker, a sibling of the camera
    float _zoomDuration = 1.0f;             // seconds per move

private:
    // Steps from this frame on; a move still running is left to run, it heads for the same target.
    Routine MoveCamera();

    Vector3 _targetCameraPosition{0, 0, 0}; // local to the rig
};
