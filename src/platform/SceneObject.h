#pragma once
// An object of the scene: a name, a tag, a layer, an active flag, a place in the hierarchy, a Transform, and
// the components it owns. Objects are made only by their Scene (CreateObject, Instantiate) and live until it
// destroys them (Scene::Destroy, or the scene's end); a destroyed object's memory is reclaimed at the end of
// the next Step, so references held during the frame stay valid until then.

#include "platform/Component.h"
#include "platform/RuntimeAssert.h"
#include "platform/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Collider;
class Scene;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; } // "Untagged" unless set
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; } // 0..31, for physics layer masks
    void SetLayer(int layer) { _layer = layer; }

    // Activating a woken object (and its active descendants) calls OnCreate on components never created, then
    // OnEnable on the enabled ones, in creation order; deactivating calls OnDisable on the active and enabled
    // ones and ends every routine they run. On an object not yet woken only the flag changes.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; } // itself and every ancestor active
    bool IsDestroyed() const { return _destroyed; }
    bool IsWoken() const { return _woken; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    SceneObject* Parent() const { return _parent; }
    // Moves the object under `parent` (null: to the root). keepWorldPose keeps its world position and
    // rotation (as Unity's SetParent does by default); otherwise its local values are kept. May activate or
    // deactivate it. Parenting an object under itself or a descendant is a mistake (asserted).
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    const std::vector<SceneObject*>& Children() const { return _children; }
    Scene& GetScene() const { return *_scene; }

    // Adds a component owned by this object, built with `args`. On an object that is woken and active in the
    // hierarchy the component is created at once (OnCreate, then OnEnable if enabled) before Add returns; on
    // one not yet woken it waits for Scene::Wake (or Instantiate). Adding to a destroyed object is a mistake.
    template <class T, class... Args> T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "Add<T>: T must derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    // This object's first component that is a T (or derives from it), destroyed ones skipped; or null.
    template <class T> T* Get() const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Appends every T on this object to `out` (which is not cleared).
    template <class T> void GetAll(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Self, then descendants depth first in child order. Inactive objects (and what lies below them) are
    // skipped unless includeInactive.
    template <class T> T* FindInChildren(bool includeInactive = false) const {
        if (_destroyed || (!includeInactive && !_activeInHierarchy)) return nullptr;
        if (T* t = Get<T>()) return t;
        for (SceneObject* child : _children)
            if (T* t = child->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Every T on self and descendants in the same order, appended to `out` (which is not cleared).
    template <class T> void FindAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (_destroyed || (!includeInactive && !_activeInHierarchy)) return;
        GetAll<T>(out);
        for (SceneObject* child : _children) child->FindAllInChildren<T>(out, includeInactive);
    }
    // Self, then ancestors. Inactive objects are skipped unless includeInactive.
    template <class T> T* FindInParents(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->_parent) {
            if (o->_destroyed || (!includeInactive && !o->_activeInHierarchy)) continue;
            if (T* t = o->Get<T>()) return t;
        }
        return nullptr;
    }

    // For the physics service: hands a trigger callback to every active and enabled component of this object,
    // in creation order (components added by the callbacks wait for the next one).
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);

    // Components in creation order (destroyed ones included until the end of the frame; check IsDestroyed).
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t i) const { return *_components[i]; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name, uint64_t sequence);
    void Attach(std::unique_ptr<Component> component);

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    uint64_t _sequence;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _woken = false;
    bool _destroyed = false;
    bool _hasDestroyedComponents = false;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T> T* Component::Get() const {
    return Object().template Get<T>();
}
