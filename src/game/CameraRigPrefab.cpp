/*
 * Builds the rig with its camera and two viewpoint markers, then wires the follow and zoom
 * components to them.
 */
#include "game/CameraRigPrefab.h"

#include "mower/CameraFollow.h"
#include "mower/CameraZoomHandler.h"
#include "platform/Camera.h"
#include "platform/Runtime.h"

SceneObject& CameraRigPrefab::Build(Scene& scene, const VehiclePrefabSettings& settings, Transform* target) {
    SceneObject& rig = scene.CreateObject("Camera rig");
    // Starting on the target spares the camera a glide from the origin. Without a target the rig
    // stays where it was created.
    if (target) rig.GetTransform().SetPosition(target->Position());

    SceneObject& camera = scene.CreateObject("Camera", &rig);
    camera.GetTransform().SetLocalPosition(settings.farView);
    // The camera sits at `farView` from the rig, so the negated offset points back at the rig: (0,
    // 10, -8) looks along (0, -10, 8).
    camera.GetTransform().LookAlong(-settings.farView);
    camera.Add<Camera>().fieldOfView = 50.0f;

    // The markers are the camera's siblings, not its children, so they stay put while the camera
    // moves between them.
    SceneObject& far = scene.CreateObject("Far view", &rig);
    far.GetTransform().SetLocalPosition(settings.farView);
    SceneObject& near = scene.CreateObject("Near view", &rig);
    near.GetTransform().SetLocalPosition(settings.nearView);

    CameraFollow& follow = rig.Add<CameraFollow>();
    follow._target = target;
    follow.followSpeed = settings.followSpeed;
    CameraZoomHandler& zoom = rig.Add<CameraZoomHandler>();
    zoom._cameraTransform = &camera.GetTransform();
    zoom._platformPosition = &far.GetTransform();
    zoom._zoomInPosition = &near.GetTransform();
    zoom._zoomDuration = settings.zoomDuration;
    return rig;
}
