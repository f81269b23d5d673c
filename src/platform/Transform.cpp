/*
 * Converts points, rotations and scales between a node's local space and the world by recursing
 * through the parent chain up to the root. The world setters store only local values, worked out
 * against the parent's pose at that moment, so a parent that moves later carries the node along.
 * Each world query costs time in proportion to the node's depth.
 */
#include "platform/Transform.h"

#include "platform/SceneObject.h"

namespace {
float SafeDivide(float v, float s) {
    return s != 0.0f ? v / s : 0.0f;
}
} // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = _object->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
    const Transform* parent = Parent();
    Quaternion world = worldRotation.Normalized();
    // The inverse goes on the left because Rotation() multiplies parent * local.
    _localRotation = parent ? (parent->Rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAlong(Vector3 direction) {
    if (direction.Normalized().SqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // With scale 2, no rotation and position x = 1, local x = 3 becomes 3 * 2 + 1 = 7 in the
    // parent's space.
    Vector3 p = _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = Parent();
    // Ancestors are undone first, from the root down, then this node's own steps in reverse: x = 7
    // gives (7 - 1) / 2 = 3.
    Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    Vector3 unrotated = _localRotation.Inverse() * (inParent - _localPosition);
    return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
            SafeDivide(unrotated.z, _localScale.z)};
}
