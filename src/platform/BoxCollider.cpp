/*
 * Builds a box's Box2D fixture from its authored size and the object's scale, and answers height
 * and closest-point queries. AddShape has to run first, because it stores the offset and half
 * sides that ClosestPointInPlane clamps against.
 */
#include "platform/BoxCollider.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

b2Fixture* BoxCollider::AddShape(b2Body& body, const b2FixtureDef& material, Vector2 offset, Vector3 scale) {
    // SetAsBox takes half extents, and fabs keeps a mirrored scale from making them negative: size
    // 2 at scale -3 gives 3.
    float halfX = std::fabs(size.x * scale.x) * 0.5f;
    float halfZ = std::fabs(size.z * scale.z) * 0.5f;
    // Box2D cannot build a box without area (it aborts), so a flat side becomes a sliver one slop wide.
    if (!(halfX >= b2_linearSlop) || !(halfZ >= b2_linearSlop)) {
        Log::Warning("Physics", "BoxCollider on '" + Object().Name() +
                                    "' has no area in the ground plane; made a sliver");
        halfX = std::max(halfX, b2_linearSlop);
        halfZ = std::max(halfZ, b2_linearSlop);
    }
    _offset = offset;
    _halfSides = {halfX, halfZ};
    b2PolygonShape box;
    box.SetAsBox(halfX, halfZ, b2Vec2(offset.x, offset.y), 0.0f);
    b2FixtureDef def = material;
    def.shape = &box;
    return body.CreateFixture(&def);
}

float BoxCollider::HalfHeight(Vector3 scale) const {
    return std::fabs(size.y * scale.y) * 0.5f;
}

Vector2 BoxCollider::ClosestPointInPlane(Vector2 point) const {
    const b2Transform& xf = Fixture()->GetBody()->GetTransform();
    // In body space the box is axis-aligned whatever the yaw, so two clamps suffice; a point
    // already inside comes back unchanged.
    b2Vec2 local = b2MulT(xf, b2Vec2(point.x, point.y));
    local.x = std::clamp(local.x, _offset.x - _halfSides.x, _offset.x + _halfSides.x);
    local.y = std::clamp(local.y, _offset.y - _halfSides.y, _offset.y + _halfSides.y);
    b2Vec2 world = b2Mul(xf, local);
    return {world.x, world.y};
}
