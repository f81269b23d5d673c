#pragma once
// The scene: owns every SceneObject and its components, runs one frame per Step, and owns the per-scene
// services (the physics world lives there).
//
// Build, then wake: CreateObject makes an object that is built but not woken (add components, set fields,
// create children); Wake() then calls OnCreate on every component of the active objects not yet woken, in
// creation order, then OnEnable on the enabled ones, in creation order. Instantiate(prefab) does both for one
// prefab instance. Objects created inactive get OnCreate when first activated.
//
// Step(dt), one frame:
//   1. Time is set (DeltaTime = dt, FrameCount + 1)
//   2. OnStart for every component enabled since the last frame's start (creation order)
//   3. StepPhase::Physics hooks (they deliver trigger callbacks)
//   4. OnUpdate            (active, enabled, started components, creation order)
//   5. routines waiting on NextFrame
//   6. OnLateUpdate
//   7. StepPhase::Draw hooks
//   8. routines waiting on EndOfFrame
//   9. memory of destroyed objects and components is reclaimed
// The loops tolerate components added, enabled, disabled or destroyed by the callbacks they run: components
// added during a frame start in the next one; a component disabled or destroyed earlier in a loop is skipped.
//
// The destructor destroys every object: first OnDisable on every active and enabled component (so listeners
// unsubscribe) and the end of every routine, then OnDestroy on every created component, then the services in
// reverse order of creation; exceptions escaping those callbacks are always logged, never rethrown. Main
// thread only; one Step at a time and never from inside a callback.

#include "platform/Prefab.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneObject.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class StepPhase { Physics, Draw };

class Scene {
public:
    Scene(); // also resets Time to frame 0
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // A new object, active, at the local origin under `parent` (or at the root); built, not yet woken.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A new object named "Instance" under `parent`, built by the prefab (which may rename it and create
    // children), then woken: everything the prefab built is created before anything is enabled.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    // Wakes every object not yet woken (see above). Calling it again wakes only what was built since.
    void Wake();
    // One frame of dt seconds, in the order above.
    void Step(float dt);

    // The first T (or subclass) in creation order on an active, not destroyed object, enabled or not; or
    // null.
    template <class T> T* FindAny() const {
        for (Component* c : _components) {
            if (c->_destroyed || !c->_object->_activeInHierarchy) continue;
            if (T* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    // Every such T, in creation order. `out` is cleared first (reuse it: no allocation once it has grown).
    template <class T> void FindAll(std::vector<T*>& out) const {
        out.clear();
        for (Component* c : _components) {
            if (c->_destroyed || !c->_object->_activeInHierarchy) continue;
            if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    }
    // The first active, not destroyed object with this name, or null.
    SceneObject* FindObject(std::string_view name) const;

    // Destroys the object and its descendants at once: OnDisable on their active and enabled components and
    // the end of their routines, then OnDestroy on the created ones (creation order). The object leaves its
    // parent's children at once; its memory is reclaimed at the end of the frame. Destroying twice is
    // harmless.
    void Destroy(SceneObject& object);
    // Destroys one component the same way (OnDisable if active and enabled, routines ended, OnDestroy).
    void Destroy(Component& component);

    // Platform services (physics, drawing) register work at fixed slots of the frame. Hooks run in the order
    // added; an exception escaping one is handled like a callback's. Hooks may not be added from a hook.
    void AddStepHook(StepPhase phase, std::function<void(float dt)> hook);

    // The scene's single T, constructed as T(Scene&) on first use; destroyed after every object, in reverse
    // order of creation. A service's constructor may ask for other services (not, circularly, for its own).
    template <class T> T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        const void* key = ServiceKey<T>();
        MOWFIELD_ASSERT(!IsConstructingService(key), "Scene::Service<T>: T's constructor asked for T itself");
        _constructingServices.push_back(key);
        struct Pop {
            std::vector<const void*>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{_constructingServices};
        auto holder = std::make_unique<ServiceHolder<T>>(*this);
        T& service = holder->value;
        _services.push_back({key, std::move(holder)});
        return service;
    }
    template <class T> T* FindService() const {
        const void* key = ServiceKey<T>();
        for (const auto& entry : _services)
            if (entry.key == key) return &static_cast<ServiceHolder<T>*>(entry.holder.get())->value;
        return nullptr;
    }

    RoutineScheduler& Routines() { return _routines; }
    int FrameCount() const { return _frameCount; }
    bool IsStepping() const { return _stepping; }
    size_t ObjectCount() const { return _objects.size(); } // destroyed ones included until the frame's end
    SceneObject& ObjectAt(size_t i) const { return *_objects[i]; }

private:
    friend class SceneObject;
    friend class Component;

    struct ServiceHolderBase {
        virtual ~ServiceHolderBase() = default;
    };
    template <class T> struct ServiceHolder final : ServiceHolderBase {
        explicit ServiceHolder(Scene& scene) : value(scene) {}
        T value;
    };
    struct ServiceEntry {
        const void* key;
        std::unique_ptr<ServiceHolderBase> holder;
    };
    template <class T> static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }
    bool IsConstructingService(const void* key) const;

    // Lifecycle, called by SceneObject and Component.
    void Attach(SceneObject& object, Component& component);
    void SetObjectActive(SceneObject& object, bool active);
    void SetObjectParent(SceneObject& object, SceneObject* parent, bool keepWorldPose);
    void SetComponentEnabled(Component& component, bool enabled);
    void SendTrigger(SceneObject& object, Collider& other, bool enter);

    void WakeFrom(size_t firstObject);
    void WakeFromWalk(size_t firstObject);
    void AttachWalk(SceneObject& object, Component& component);
    void SetObjectActiveWalk(SceneObject& object, bool active);
    void SetObjectParentWalk(SceneObject& object, SceneObject* parent, bool keepWorldPose);
    void SetComponentEnabledWalk(Component& component, bool enabled);
    void DestroyWalk(SceneObject& object);
    void DestroyWalk(Component& component);
    void RefreshActiveInHierarchy(SceneObject& root);
    void CollectFlipped(SceneObject& object, bool parentActive, std::vector<Component*>& out);
    void MarkDestroyed(SceneObject& object, std::vector<Component*>& out);
    std::vector<Component*>& AcquireScratch();
    void CreateAndEnable(std::vector<Component*>& components); // sorted here; two phases
    void CreateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunStarts();
    void RunUpdates(bool late);
    void RunHooks(StepPhase phase, float dt);
    void Reclaim();
    void DestroyAll();

    // Runs one callback with exceptions contained (or rethrown, see Runtime::SetRethrowExceptions). Inside a
    // lifecycle walk (Deferring) a rethrown exception waits until the walk is done, so the walk never stops
    // half way; the outermost walk then rethrows the first one (RethrowDeferred).
    template <class F> void Invoke(Component& c, const char* callback, F&& call);
    struct Deferring {
        explicit Deferring(Scene& scene) : _scene(scene) { ++_scene._deferDepth; }
        ~Deferring() { --_scene._deferDepth; }
        Deferring(const Deferring&) = delete;
        Deferring& operator=(const Deferring&) = delete;

    private:
        Scene& _scene;
    };
    void RethrowDeferred();
    template <class F> void LifecycleWalk(F&& walk);

    // Scratch lists for lifecycle walks, one per nesting level, kept across frames (no per-frame allocation).
    class ScratchLease {
    public:
        explicit ScratchLease(Scene& scene);
        ~ScratchLease();
        ScratchLease(const ScratchLease&) = delete;
        ScratchLease& operator=(const ScratchLease&) = delete;
        std::vector<Component*>& list;

    private:
        Scene& _scene;
    };

    std::vector<std::unique_ptr<SceneObject>> _objects; // creation order
    std::vector<Component*> _components;                // creation order, every object
    std::vector<Component*> _pendingStart, _startDue;
    std::deque<std::function<void(float)>> _physicsHooks, _drawHooks;
    std::vector<ServiceEntry> _services;
    std::vector<const void*> _constructingServices;
    std::deque<std::vector<Component*>> _scratch;
    size_t _scratchDepth = 0;
    RoutineScheduler _routines;
    uint64_t _nextSequence = 1;
    int _frameCount = 0;
    double _timeSinceStart = 0.0;
    int _callbackDepth = 0;
    int _deferDepth = 0;
    std::exception_ptr _deferred; // the first exception a walk held back in rethrow mode
    bool _stepping = false;
    bool _garbage = false;
    bool _destroyingAll = false;
    bool _runningHooks = false;
};
