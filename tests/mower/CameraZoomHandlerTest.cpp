/*
 * Raises the gather zone event by hand and follows the camera's local position frame by frame.
 * Entering starts a routine that carries the camera in a straight line from the far to the near
 * view, and leaving brings it back. The count of live routines shows that none keeps running
 * afterwards. Frames of 0.25 s split the one-second move into four equal steps.
 */
#include "mower/CameraZoomHandler.h"

#include "platform/Runtime.h"
#include "trailer/PlayerTriggerCollisionHandler.h"

#include <gtest/gtest.h>

namespace {

const Vector3 kFar{0, 10, -10};
const Vector3 kNear{0, 4, -2};

// The rig away from the origin, so local and world positions of the camera differ.
struct ZoomRig {
    Scene scene;
    SceneObject& rig = scene.CreateObject("Rig");
    SceneObject& camera = scene.CreateObject("Camera", &rig);
    SceneObject& far = scene.CreateObject("PlatformPosition", &rig);
    SceneObject& near = scene.CreateObject("ZoomInPosition", &rig);
    CameraZoomHandler& zoom = rig.Add<CameraZoomHandler>();

    ZoomRig() {
        rig.GetTransform().SetPosition({100, 0, 50});
        far.GetTransform().SetLocalPosition(kFar);
        near.GetTransform().SetLocalPosition(kNear);
        zoom._cameraTransform = &camera.GetTransform();
        zoom._platformPosition = &far.GetTransform();
        zoom._zoomInPosition = &near.GetTransform();
        scene.Wake();
        // This frame also sets the frame time that the first zoom step uses, since that step is
        // taken inside the raise, before another frame runs.
        scene.Step(0.25f);
    }
    Vector3 CameraLocal() const { return camera.GetTransform().LocalPosition(); }
};

TEST(CameraZoomHandlerTest, StartsAtTheFarViewAndMovesToTheNearViewOverItsDuration) {
    ZoomRig rig;
    // The rig at (100, 0, 50) plus the far view's local (0, 10, -10).
    EXPECT_EQ(rig.camera.GetTransform().Position(), Vector3(100, 10, 40));

    PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.Raise(true);
    EXPECT_EQ(rig.CameraLocal(), kFar + (kNear - kFar) * 0.25f); // first step at once
    for (float expected : {0.5f, 0.75f, 1.0f}) {
        rig.scene.Step(0.25f);
        EXPECT_EQ(rig.CameraLocal(), kFar + (kNear - kFar) * expected);
    }
    rig.scene.Step(0.25f);
    EXPECT_EQ(rig.scene.Routines().LiveCount(), 0);
}

// The zone is left half-way, after the step at the raise and one frame. Six more frames are 1.5 s,
// longer than a whole move, so a zoom-in still running would show in the position or in the
// routine count.
TEST(CameraZoomHandlerTest, LeavingBeforeTheZoomInEndsFinishesAtTheFarView) {
    ZoomRig rig;
    PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.Raise(true);
    rig.scene.Step(0.25f);
    PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.Raise(false);
    for (int i = 0; i < 6; ++i) rig.scene.Step(0.25f);
    EXPECT_EQ(rig.CameraLocal(), kFar);
    EXPECT_EQ(rig.scene.Routines().LiveCount(), 0);
}

TEST(CameraZoomHandlerTest, DisabledHandlerIgnoresTheZone) {
    ZoomRig rig;
    rig.zoom.SetEnabled(false);
    PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.Raise(true);
    rig.scene.Step(0.25f);
    EXPECT_EQ(rig.CameraLocal(), kFar);
    // Disabling has to remove the subscription itself; ignoring the event while still subscribed
    // would fail here.
    EXPECT_TRUE(PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.IsEmpty());
}

} // namespace
