#pragma once
// What a cast found: the collider, the point where the cast met it and how far along the cast that is.

#include "platform/Math.h"

class Collider;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr; // null when nothing was hit
    Vector3 point;                // world units
    float distance = 0.0f;        // world units from the cast's origin along its direction

    // The hit collider's object, or null when nothing was hit.
    SceneObject* Object() const;
};
