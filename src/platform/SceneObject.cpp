/*
 * Forwards activation, parenting and trigger delivery to the owning scene, which runs the
 * lifecycle across objects; component ownership is what this code handles itself.
 */
#include "platform/SceneObject.h"

#include "platform/Scene.h"

SceneObject::SceneObject(Scene& scene, std::string name, uint64_t sequence)
    : _scene(&scene), _name(std::move(name)), _sequence(sequence), _transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    _scene->SetObjectActive(*this, active);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    _scene->SetObjectParent(*this, parent, keepWorldPose);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    MOWFIELD_ASSERT(!_destroyed, "Add<T> on a destroyed object");
    Component& c = *component;
    // Stored before the scene is told, since OnCreate may run inside that call and look the
    // component up with Get.
    _components.push_back(std::move(component));
    _scene->Attach(*this, c);
}

void SceneObject::SendTriggerEnter(Collider& other) {
    _scene->SendTrigger(*this, other, true);
}
void SceneObject::SendTriggerExit(Collider& other) {
    _scene->SendTrigger(*this, other, false);
}
