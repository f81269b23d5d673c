#pragma once
// The base of every game component. A component belongs to one SceneObject (which owns it) and is called by
// the Scene at the points of its lifecycle:
//
//   OnCreate    once, when the scene (or prefab instance) is woken, or when its object is first activated;
//               every component of the woken objects is created before any of them is enabled.
//   OnEnable    each time it becomes active and enabled (after OnCreate); subscribe to events here.
//   OnDisable   each time it stops being so (SetEnabled(false), its object deactivated or destroyed);
//               unsubscribe here.
//   OnStart     once, at the start of the first frame after its first OnEnable, before its first OnUpdate.
//   OnUpdate / OnLateUpdate   every frame while active and enabled (and started).
//   OnTriggerEnter / OnTriggerExit   from the physics service, while active and enabled.
//   OnDestroy   once, when its object (or the scene) is destroyed, after OnDisable; only if it was created.
//
// Lifecycle calls happen at once, inside the call that causes them (SetEnabled, SetActive, Add, Destroy).
// An exception escaping a callback is logged with the object's name and the callback's, and the frame goes on
// (Runtime::SetRethrowExceptions(true) makes it propagate instead; the tests do that).
// Derived components must not use Object() in their constructor: the component is attached after it is built;
// use OnCreate. Use Object().Get<T>() (or Get<T>() below, defined in SceneObject.h) to find siblings.

#include "platform/Routine.h"

#include <cstdint>

class Collider; // defined by the physics service (platform/Physics.h)
class SceneObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    template <class T> T* Get() const; // Object().Get<T>()

    // The component's own flag. Turning it off calls OnDisable if it was active and enabled; turning it on
    // calls OnEnable if its object is woken and active in the hierarchy (and OnCreate first if never
    // created). Disabling a component does not end its routines.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Enabled, not destroyed, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // Starts a routine owned by this component: it runs at once up to its first suspension. Refused (logged,
    // null handle returned) when the object is inactive or destroyed. See platform/Routine.h.
    RoutineHandle StartRoutine(Routine routine);
    // Ends the routine now (a stale or null handle does nothing).
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* _object = nullptr;
    uint64_t _sequence = 0; // creation order in the scene
    int _routineCount = 0;  // live routines owned, so StopAll is free when there are none
    bool _enabled = true;   // the component's own flag
    bool _created = false;  // OnCreate has been called
    bool _live = false;     // OnEnable called and OnDisable not since
    bool _started = false;  // OnStart has been called
    bool _startQueued = false;
    bool _destroyed = false;
};
