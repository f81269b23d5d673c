#pragma once
// The scene's Box2D world in the ground plane: world x is Box2D x, world z is Box2D y, a Box2D angle is the
// negative yaw. Made on first use as the scene service `scene.Service<PhysicsWorld>()` and stepped once per
// frame at the scene's physics slot:
//
//   1. every body and static collider whose object code has moved (against the pose last synced) is put
//      where its object now is;
//   2. Box2D steps by the frame's dt (no gravity, no sleeping, no friction);
//   3. each dynamic or kinematic body's x, z and yaw are written to its object's Transform;
//   4. the trigger overlaps are gathered (pairs sorted by the colliders' ids) and compared with the previous
//      step's: first every exit, then every enter, each handed to the components of both objects (the
//      lower id's first).
//
// Callbacks run outside Box2D's step, so they may enable, disable, move or destroy anything. An event whose
// collider was disabled (or destroyed) by an earlier callback of the same step is dropped: that overlap ended
// before it was reported. Nothing here allocates per frame once its lists have grown to the scene's size.

#include "platform/LayerMask.h"
#include "platform/Math.h"
#include "platform/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2World;
class Collider;
class PhysicsBody;
class Scene;
class SceneObject;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene); // registers its step at the scene's physics slot
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Of(Scene& scene);

    // The downward cast of Physics::SphereCast: the disc of `radius` around origin's x-z against the
    // colliders on `mask` whose height span meets [origin.y - maxDistance, origin.y]. Of those the disc
    // touches, one holding the disc's centre wins, else the one whose centre is nearest the disc's centre.
    // Fills `hit` (cleared on a miss) and returns whether anything was hit. Objects moved by code since the
    // last step are synced first, so the cast sees the scene as it stands.
    bool SphereCastDown(Vector3 origin, float radius, float maxDistance, LayerMask mask, RaycastHit& hit);

private:
    friend class Collider;
    friend class PhysicsBody;

    struct Pair {
        uint32_t idA, idB; // idA < idB
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    struct Event {
        Pair pair;
        bool enter;
    };
    struct PlanePose {
        float x, z, yaw; // world units, degrees
    };

    void Step(float dt);
    void SyncMoved();
    void WriteBack();
    void GatherOverlaps();
    void CompareOverlaps();
    void Deliver();

    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);
    void SyncBody(PhysicsBody& body); // puts the simulation's body where its object is, if it moved
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void Attach(Collider& collider); // onto its object's body, or its own static body
    void Detach(Collider& collider);

    static PlanePose PoseOf(SceneObject& object);
    void AssertUnlocked() const;

    Scene& _scene;
    std::unique_ptr<b2World> _world;
    std::vector<PhysicsBody*> _bodies; // in the world, in the order they entered
    std::vector<Collider*> _colliders; // in the world, in the order they entered
    std::vector<Pair> _overlaps;       // trigger overlaps of the last step, sorted
    std::vector<Pair> _gathered;       // this step's, sorted (scratch)
    std::vector<Event> _events;        // this step's exits then enters (scratch)
    uint32_t _nextColliderId = 1;
    bool _delivering = false;
};
