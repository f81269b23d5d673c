/*
 * Joins the scene's physics world on enable and leaves it on disable; heights combine the live
 * position with the stored scale.
 */
#include "platform/Collider.h"

#include "platform/PhysicsWorld.h"
#include "platform/SceneObject.h"

#include <vector>

void Collider::OnEnable() {
    PhysicsWorld::Of(Object().GetScene()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (_world) _world->RemoveCollider(*this);
}

float Collider::Bottom() const {
    // With position y 2, centre y 0.5 and scale y 2, the middle is 3; a half height of 1 gives
    // bottom 2.
    float middle = GetTransform().Position().y + center.y * _scale.y;
    return middle - HalfHeight(_scale);
}

float Collider::Top() const {
    float middle = GetTransform().Position().y + center.y * _scale.y;
    return middle + HalfHeight(_scale);
}

Collider* Collider::FirstTriggerOn(const SceneObject& object) {
    std::vector<Collider*> colliders;
    object.GetAll<Collider>(colliders);
    for (Collider* collider : colliders)
        if (collider->isTrigger) return collider;
    return nullptr;
}
