#pragma once
// A rigid body in the ground plane: dynamic (pushed by solid colliders, driven by its velocity) or kinematic
// (driven by its velocity only, pushes dynamic bodies aside). The colliders on the same object are its
// shape. After each physics step the body's x, z and yaw are written to its object's Transform; when code
// moves the object (or one of its parents), the body is moved there before the next step. The object's y is
// its own: the simulation never touches it.
//
// Kinematic and static shapes never meet each other: a trigger reports only bodies of which at least one
// side is dynamic (the vehicle is).

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;
class PhysicsWorld;

class PhysicsBody : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // World units per second. x and z come from the simulation; y is kept as set and never used by it.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    // The body's position: x and z of the simulation, y of the object.
    Vector3 Position() const;
    // Puts the body (and its object) at `position` at once, velocity kept.
    void MovePosition(Vector3 position);

    // Kinematic or dynamic (the default); may change at any time.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return _kinematic; }
    // Whether collisions may turn the body (default: they may not; its yaw then changes only by code).
    void SetFreezeRotation(bool freeze);
    bool FreezeRotation() const { return _freezeRotation; }

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr; // set while in the world
    b2Body* _body = nullptr;
    Vector3 _velocity; // world units per second; the value used while not in the world
    bool _kinematic = false;
    bool _freezeRotation = true;
    // Last pose exchanged with the Transform (world units, degrees) and with the simulation (radians).
    float _syncedX = 0, _syncedZ = 0, _syncedYaw = 0;
    float _bodyX = 0, _bodyY = 0, _bodyAngle = 0;
};
