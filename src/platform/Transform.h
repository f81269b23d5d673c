#pragma once
// A node's place in the world: local position, rotation (a unit quaternion) and scale relative to its parent
// object, and the world values that follow from the parent chain (world = parent * translate * rotate *
// scale). World values are computed from the chain on each call (no cache to go stale). y is up; forward is
// local +z. Every SceneObject has exactly one Transform; it cannot be made on its own.

#include "platform/Math.h"

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform* Parent() const; // the parent object's transform, or null at the root

    // World space.
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion Rotation() const;
    void SetRotation(Quaternion worldRotation);
    // Product of the scales up the chain (exact for uniform scales and unrotated chains).
    Vector3 LossyScale() const;

    // Relative to the parent.
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q.Normalized(); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    // The world directions of the local axes (+z, +x, +y), unit length.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Turns the node so its forward points along `direction` with world up kept as up. A zero direction
    // (length <= 1e-5) leaves the rotation as it is.
    void LookAlong(Vector3 direction);
    // Moves by a world-space offset.
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    // Local point -> world point (scale, rotation and position of this node and every ancestor).
    Vector3 TransformPoint(Vector3 localPoint) const;
    // World point -> local point; the inverse of TransformPoint. A zero scale component maps to 0 on that
    // axis.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Local direction -> world direction: rotation only, unaffected by scale (length kept).
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Rotation().Inverse() * worldDirection;
    }

private:
    SceneObject* _object;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{0, 0, 0, 1};
    Vector3 _localScale{1, 1, 1};
};
