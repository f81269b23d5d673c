#pragma once
// A box: in the ground plane a rectangle of size.x by size.z turned with its object's yaw; size.y is its
// height, used by casts. A side of zero (or less) is bad data: it is logged and made a thin sliver instead.

#include "platform/Collider.h"

class BoxCollider : public Collider {
public:
    // Authored.
    Vector3 size{1, 1, 1}; // world units before the object's scale

protected:
    b2Fixture* AddShape(b2Body& body, const b2FixtureDef& material, Vector2 offset, Vector3 scale) override;
    float HalfHeight(Vector3 scale) const override;
    Vector2 ClosestPointInPlane(Vector2 point) const override;

private:
    Vector2 _offset;    // centre, body-local plane coordinates
    Vector2 _halfSides; // half extents in the plane as built, world units
};
