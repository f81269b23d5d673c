/*
 * Keeps a body's settings on the component and mirrors them into its Box2D body while it is in the
 * world. Setters store first, so values set while disabled are used when AddBody builds the next
 * body.
 */
#include "platform/PhysicsBody.h"

#include "platform/PhysicsWorld.h"
#include "platform/SceneObject.h"

#include <box2d/box2d.h>

void PhysicsBody::OnEnable() {
    PhysicsWorld::Of(Object().GetScene()).AddBody(*this);
}

void PhysicsBody::OnDisable() {
    if (_world) _world->RemoveBody(*this);
}

Vector3 PhysicsBody::Velocity() const {
    if (!_body) return _velocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, _velocity.y, v.y};
}

void PhysicsBody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.z));
}

Vector3 PhysicsBody::Position() const {
    Vector3 position = GetTransform().Position();
    if (!_body) return position;
    b2Vec2 p = _body->GetPosition();
    return {p.x, position.y, p.y};
}

void PhysicsBody::MovePosition(Vector3 position) {
    // The Transform goes first because SyncBody reads the target pose from it.
    GetTransform().SetPosition(position);
    if (_world) _world->SyncBody(*this);
}

void PhysicsBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (_body) _body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
}

void PhysicsBody::SetFreezeRotation(bool freeze) {
    // Stored as well, since every enable creates a new Box2D body.
    _freezeRotation = freeze;
    if (_body) _body->SetFixedRotation(freeze);
}
