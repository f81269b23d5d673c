#pragma once
// The camera rig: a node at the top of the scene that CameraFollow eases onto the vehicle, the camera below
// it (looking down at the vehicle along the far view's line), and the two viewpoint markers between which
// CameraZoomHandler moves it. Both viewpoints lie on one line from the rig, so the camera keeps its
// angle and only comes closer or goes back.

#include "game/VehiclePrefabSettings.h"

class Scene;
class SceneObject;
class Transform;

class CameraRigPrefab {
public:
    static SceneObject& Build(Scene& scene, const VehiclePrefabSettings& settings, Transform* target);
};
