#pragma once
// The base of BoxCollider and SphereCollider: a shape in the ground plane that either blocks (solid) or only
// reports overlaps (isTrigger). Its tag and layer are its object's.
//
// While the component is active and enabled its shape is in the scene's PhysicsWorld. It rides on the
// PhysicsBody of its own object when there is one; otherwise it is static and follows its object wherever
// code moves it (synced before each step). A collider on another object than the body's is not part of the
// body: put a vehicle's colliders on the object that carries its PhysicsBody.
//
// Disabling the collider or deactivating its object ends its overlaps at once, without exit callbacks;
// enabling it again reports its overlaps as new enters after the next step.
//
// Shapes are measured when the collider enters the world: `center`, the size fields and the object's scale
// are read on enable (disable and enable it again after changing them). Positions and yaw are followed
// continuously. Heights (y) never block: two solid colliders stop each other whatever their heights, so
// ground under the vehicle (field tiles) is made of triggers.

#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>

class b2Body;
class b2Fixture;
struct b2FixtureDef;
class PhysicsBody;
class PhysicsWorld;

class Collider : public Component {
public:
    // Authored.
    bool isTrigger = false;  // reports enter and exit, blocks nothing
    Vector3 center{0, 0, 0}; // world units in the object's local frame (scaled with it)

    void OnEnable() override;
    void OnDisable() override;

    // The first trigger collider on `object`, or null: what a trigger zone's component looks for on its own
    // object at creation.
    static Collider* FirstTriggerOn(const SceneObject& object);

    bool IsInWorld() const { return _world != nullptr; }
    // New each time the collider enters the world (0 while out of it); orders trigger callbacks and ties.
    uint32_t Id() const { return _id; }
    // The PhysicsBody this collider rides on, or null when it is static (or not in the world).
    PhysicsBody* AttachedBody() const { return _body; }
    // World heights of its bottom and top (world units); valid while in the world.
    float Bottom() const;
    float Top() const;

protected:
    // Adds the shape to `body`, with the material and flags of `material`, centred at `offset` (body-local
    // plane coordinates, world units), scaled by the object's `scale`. Returns the fixture.
    virtual b2Fixture* AddShape(b2Body& body, const b2FixtureDef& material, Vector2 offset,
                                Vector3 scale) = 0;
    // Half the shape's height in world units at `scale`.
    virtual float HalfHeight(Vector3 scale) const = 0;
    // The point of the shape's footprint nearest `point` (world x, z); `point` itself when inside.
    virtual Vector2 ClosestPointInPlane(Vector2 point) const = 0;

    b2Fixture* Fixture() const { return _fixture; }

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr;                   // set while in the world
    PhysicsBody* _body = nullptr;                     // the body carrying it, or null
    b2Fixture* _fixture = nullptr;                    // null while not attached
    b2Body* _staticBody = nullptr;                    // its own static body when no PhysicsBody carries it
    uint32_t _id = 0;                                 // new each time it enters the world; 0 while out of it
    Vector2 _planeOffset;                             // centre in body-local plane coordinates, world units
    Vector3 _scale{1, 1, 1};                          // the object's scale when attached
    float _syncedX = 0, _syncedZ = 0, _syncedYaw = 0; // the pose _staticBody was last given (world, degrees)
};
