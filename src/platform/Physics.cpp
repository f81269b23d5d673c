/*
 * Checks a sphere cast's direction and hands the cast to the scene's physics world if there is
 * one.
 */
#include "platform/Physics.h"

#include "platform/RuntimeAssert.h"
#include "platform/Scene.h"

SceneObject* RaycastHit::Object() const {
    return collider ? &collider->Object() : nullptr;
}

bool Physics::SphereCast(Scene& scene, Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask) {
    // Normalizing first makes the test independent of the vector's length; the threshold tolerates
    // a tilt of about 2.5 degrees.
    MOWFIELD_ASSERT(direction.Normalized().y < -0.999f,
                    "Physics::SphereCast: the ground plane answers only casts straight down");
    PhysicsWorld* world = scene.FindService<PhysicsWorld>();
    if (!world) { // no collider was ever enabled in this scene
        hit = {};
        return false;
    }
    return world->SphereCastDown(origin, radius, maxDistance, layerMask, hit);
}
