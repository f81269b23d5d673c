/*
 * Builds a Box2D circle from the authored radius and the object's scale, and keeps the built
 * offset and radius for later closest-point queries.
 */
#include "platform/SphereCollider.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

float SphereCollider::ScaledRadius(float r, Vector3 scale) {
    // Radius 0.5 with scale (1, -3, 2) gives 1.5; absolute values keep mirrored objects from
    // getting a negative radius.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::fabs(r) * largest;
}

b2Fixture* SphereCollider::AddShape(b2Body& body, const b2FixtureDef& material, Vector2 offset,
                                    Vector3 scale) {
    if (radius < 0.0f)
        Log::Warning("Physics",
                     "SphereCollider on '" + Object().Name() + "' has a negative radius; its size is used");
    _offset = offset;
    _builtRadius = ScaledRadius(radius, scale);
    b2CircleShape circle;
    circle.m_radius = _builtRadius;
    circle.m_p.Set(offset.x, offset.y);
    b2FixtureDef def = material;
    def.shape = &circle;
    // Box2D clones the shape here, so the local circle may go out of scope.
    return body.CreateFixture(&def);
}

float SphereCollider::HalfHeight(Vector3 scale) const {
    return ScaledRadius(radius, scale);
}

Vector2 SphereCollider::ClosestPointInPlane(Vector2 point) const {
    b2Vec2 middle = b2Mul(Fixture()->GetBody()->GetTransform(), b2Vec2(_offset.x, _offset.y));
    Vector2 centre{middle.x, middle.y};
    Vector2 away = point - centre;
    float length = away.Magnitude();
    // Points inside come back unchanged, which also keeps a zero length out of the division below.
    if (length <= _builtRadius) return point;
    return centre + away * (_builtRadius / length);
}
