#pragma once
// A sphere: in the ground plane a disc; its radius is scaled by the largest of its object's scale
// components. A negative radius is bad data: it is logged and its size used.

#include "platform/Collider.h"

class SphereCollider : public Collider {
public:
    // Authored.
    float radius = 0.5f; // world units before the object's scale

protected:
    b2Fixture* AddShape(b2Body& body, const b2FixtureDef& material, Vector2 offset, Vector3 scale) override;
    float HalfHeight(Vector3 scale) const override;
    Vector2 ClosestPointInPlane(Vector2 point) const override;

private:
    static float ScaledRadius(float radius, Vector3 scale);

    Vector2 _offset;           // centre, body-local plane coordinates
    float _builtRadius = 0.0f; // world units
};
