#pragma once
// What the factory and the upgrade station share on the base: an object at the centre of a trigger box that
// the vehicle drives into, with a child "Parking" at the point the vehicle is driven to.

#include "game/BaseContent.h"

class Scene;
class SceneObject;
class Transform;

namespace BaseZone {

struct Parts {
    SceneObject* zone = nullptr;
    Transform* parking = nullptr;
};

// A world point on the ground (x, z) at height `y`.
inline Vector3 Ground(Vector2 point, float y = 0.0f) {
    return {point.x, y, point.y};
}

Parts Build(Scene& scene, const char* name, const BaseContent::Area& trigger, Vector2 parking, SceneObject* parent);

} // namespace BaseZone
