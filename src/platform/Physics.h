#pragma once
// The physics service in one include: bodies, colliders, layer masks, hits, the per-scene world, and the
// cast the mowing uses to find the tile under the vehicle.
//
//   SceneObject& car = scene.CreateObject("Car");
//   car.Add<PhysicsBody>();
//   car.Add<SphereCollider>().radius = 0.5f;
//   RaycastHit hit;
//   if (Physics::SphereCast(scene, position + Vector3::Up(), 1.0f, {0, -1, 0}, hit, 10.0f, tiles)) ...

#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/LayerMask.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/RaycastHit.h"
#include "platform/SphereCollider.h"

class Scene;

class Physics {
public:
    // Casts a sphere of `radius` from `origin` along `direction` for at most `maxDistance` world units
    // against the colliders of `scene` on `layerMask`, triggers included; see PhysicsWorld::SphereCastDown
    // for which collider wins. The ground plane answers only casts straight down: another direction is a
    // caller's mistake (asserted). Returns whether something was hit; `hit` is cleared on a miss. Allocates
    // nothing.
    static bool SphereCast(Scene& scene, Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance, LayerMask layerMask);
};
