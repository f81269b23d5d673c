/*
 * Drives component lifecycles and the per-frame order of starts, hooks, updates and routines.
 * Waking, activation, parenting, enabling and destruction run as walks: flags change first,
 * affected components are gathered into a scratch list in attach order, then callbacks run and
 * each step re-checks the flags, because a callback may change anything. Destroying only marks;
 * memory is freed by Reclaim at the end of Step, so pointers held by running loops stay valid
 * until then. Step must not be entered from a callback, hook or routine.
 */
#include "platform/Scene.h"

#include "platform/Runtime.h"
#include "platform/RuntimeAssert.h"
#include "platform/Time.h"

#include <algorithm>
#include <utility>

// ---- callbacks with exceptions contained ----

template <class F> void Scene::Invoke(Component& c, const char* callback, F&& call) {
    ++_callbackDepth;
    try {
        call();
    } catch (...) {
        // Lowered before HandleException, which may throw; otherwise the count would stay raised
        // and the next Step would assert.
        --_callbackDepth;
        // Inside a walk in rethrow mode, only the first exception is kept and the walk goes on, so
        // the remaining components still get their callbacks. Outside a walk the exception leaves
        // from HandleException directly.
        if (_deferDepth > 0 && Runtime::RethrowExceptions()) {
            if (!_deferred) _deferred = std::current_exception();
            return;
        }
        Runtime::HandleException(c._object->Name(), callback, std::current_exception());
        return;
    }
    --_callbackDepth;
}

void Scene::RethrowDeferred() {
    // A walk nested in another leaves the exception for the outermost one. The exchange empties
    // _deferred before throwing, so a later walk does not throw it again.
    if (_deferDepth == 0 && _deferred) std::rethrow_exception(std::exchange(_deferred, nullptr));
}

// Runs a lifecycle walk to its end even when a callback throws in rethrow mode; then rethrows the first one.
template <class F> void Scene::LifecycleWalk(F&& walk) {
    {
        Deferring deferring(*this);
        walk();
    }
    RethrowDeferred();
}

std::vector<Component*>& Scene::AcquireScratch() {
    // One list per nesting level: while an outer walk iterates _scratch[0], a walk started by one
    // of its callbacks gets _scratch[1]. Cleared lists are reused.
    if (_scratchDepth == _scratch.size()) _scratch.emplace_back();
    std::vector<Component*>& list = _scratch[_scratchDepth++];
    list.clear();
    return list;
}

Scene::ScratchLease::ScratchLease(Scene& scene) : list(scene.AcquireScratch()), _scene(scene) {}

Scene::ScratchLease::~ScratchLease() {
    // Leases must end in the reverse order they were taken, since the depth is a plain counter;
    // keeping them as locals ensures that.
    list.clear();
    --_scene._scratchDepth;
}

// ---- construction and destruction ----

Scene::Scene() {
    // Time is shared, not kept per scene, so constructing a scene resets the published delta,
    // frame number and elapsed time.
    Time::SetFrame(0.0f, 0, 0.0);
}

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    // A destructor must not throw: contain whatever escapes, whatever the policy.
    bool rethrow = Runtime::RethrowExceptions();
    Runtime::SetRethrowExceptions(false);
    // From here CreateObject asserts, and a component attached by a callback is registered but
    // gets no OnCreate or OnEnable. The loops below re-read the size, so they still reach it.
    _destroyingAll = true;
    for (size_t i = 0; i < _components.size(); ++i) { // disable everything first, so listeners unsubscribe
        Component* c = _components[i];
        if (c->_destroyed) continue;
        if (c->_live) DisableComponent(*c);
        _routines.StopAll(*c);
    }
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->_destroyed) continue;
        _routines.StopAll(*c); // started from an OnDisable, if anything
        // Set before the callback, so an OnDestroy that destroys its own component again returns
        // early instead of recursing.
        c->_destroyed = true;
        if (c->_created) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    for (size_t i = 0; i < _components.size(); ++i) _routines.StopAll(*_components[i]); // started in OnDestroy
    for (auto& o : _objects) o->_destroyed = true;
    _components.clear();
    _pendingStart.clear();
    _startDue.clear();
    // Frees the components too, as each object owns its own. The raw pointer lists are emptied
    // first, and services go afterwards, so they still exist while component destructors run.
    _objects.clear();
    _physicsHooks.clear();
    _drawHooks.clear();
    while (!_services.empty()) _services.pop_back(); // reverse order of creation
    Runtime::SetRethrowExceptions(rethrow);
}

// ---- building and waking ----

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    MOWFIELD_ASSERT(!parent || parent->_scene == this, "CreateObject: the parent belongs to another scene");
    MOWFIELD_ASSERT(!parent || !parent->_destroyed, "CreateObject: the parent is destroyed");
    MOWFIELD_ASSERT(!_destroyingAll, "CreateObject while the scene is being destroyed");
    // Objects and components draw from the same counter, so a later one always has the higher
    // number.
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name), _nextSequence++));
    SceneObject& o = *owned;
    _objects.push_back(std::move(owned));
    if (parent) {
        o._parent = parent;
        parent->_children.push_back(&o);
        // No callbacks are needed here: the new object has no components yet, and it is not woken.
        o._activeInHierarchy = parent->_activeInHierarchy;
    }
    return o;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, SceneObject* parent) {
    // Whatever the prefab creates lands at or after this index. With 10 objects present, a root
    // and two children take 10 to 12, and WakeFrom(10) wakes them together, after the prefab has
    // set their fields.
    size_t first = _objects.size();
    SceneObject& o = CreateObject("Instance", parent);
    if (prefab) prefab(o);
    WakeFrom(first);
    return o;
}

void Scene::Wake() {
    WakeFrom(0);
}

void Scene::WakeFrom(size_t firstObject) {
    LifecycleWalk([&] { WakeFromWalk(firstObject); });
}

void Scene::WakeFromWalk(size_t firstObject) {
    ScratchLease lease(*this);
    for (size_t i = firstObject; i < _objects.size(); ++i) {
        SceneObject& o = *_objects[i];
        if (o._woken || o._destroyed) continue;
        // Set even for an inactive object: CreateAndEnable requires it when the object is
        // activated later.
        o._woken = true;
        if (!o._activeInHierarchy) continue; // created when first activated
        for (auto& c : o._components)
            if (!c->_destroyed) lease.list.push_back(c.get());
    }
    CreateAndEnable(lease.list);
}

void Scene::CreateAndEnable(std::vector<Component*>& list) {
    // Attach order across all the objects in the list, not object by object.
    std::sort(list.begin(), list.end(),
              [](const Component* a, const Component* b) { return a->_sequence < b->_sequence; });
    // Index loops: the callbacks may add, enable, disable or destroy anything; each step re-checks its case.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // An earlier OnCreate may already have created this component, destroyed it or deactivated
        // its object.
        if (c->_destroyed || c->_created || !c->_object->_woken || !c->_object->_activeInHierarchy) continue;
        CreateComponent(*c);
    }
    // A second pass, so OnCreate has run for the whole list before its OnEnable calls begin.
    // Disabled components are created above but skipped here.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->_destroyed || !c->_created || !c->_enabled || c->_live || !c->_object->_activeInHierarchy)
            continue;
        EnableComponent(*c);
    }
}

void Scene::CreateComponent(Component& c) {
    // Set before the callback so that a nested walk does not create it twice; an OnCreate that
    // throws still counts as created, and so gets its OnDestroy.
    c._created = true;
    Invoke(c, "OnCreate", [&c] { c.OnCreate(); });
}

void Scene::EnableComponent(Component& c) {
    c._live = true;
    // Queued at most once: enabling, disabling and enabling again before the next frame leaves a
    // single entry, and a component that has started is not queued again.
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _pendingStart.push_back(&c);
    }
    Invoke(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Scene::DisableComponent(Component& c) {
    // Cleared first, so disabling or destroying the component from its own OnDisable does not call
    // OnDisable again. A pending start entry stays queued; RunStarts skips it.
    c._live = false;
    Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Scene::Attach(SceneObject& object, Component& c) {
    LifecycleWalk([&] { AttachWalk(object, c); });
}

void Scene::AttachWalk(SceneObject& object, Component& c) {
    c._object = &object;
    c._sequence = _nextSequence++;
    _components.push_back(&c);
    // On an object already awake and active, the component is created and enabled at once, inside
    // this call; otherwise waking or activating the object does it.
    if (_destroyingAll || !object._woken || !object._activeInHierarchy) return; // woken later
    CreateComponent(c);
    // Everything is tested again because OnCreate may have disabled or destroyed the component,
    // enabled it already, or deactivated the object.
    if (c._enabled && !c._live && !c._destroyed && object._activeInHierarchy) EnableComponent(c);
}

// ---- activation, parenting, enabling ----

void Scene::SetObjectActive(SceneObject& object, bool active) {
    LifecycleWalk([&] { SetObjectActiveWalk(object, active); });
}

void Scene::SetObjectActiveWalk(SceneObject& object, bool active) {
    if (object._destroyed || object._activeSelf == active) return;
    // Under an inactive parent only this flag changes; the refresh finds the effective state the
    // same and runs no callback.
    object._activeSelf = active;
    RefreshActiveInHierarchy(object);
}

void Scene::CollectFlipped(SceneObject& object, bool parentActive, std::vector<Component*>& out) {
    // Example: a parent turns inactive. A child with _activeSelf true goes from active to inactive
    // and is collected; a child with _activeSelf false was inactive already, so its whole subtree
    // is skipped.
    bool now = object._activeSelf && parentActive;
    if (object._destroyed || now == object._activeInHierarchy) return; // nothing below changes either
    object._activeInHierarchy = now;
    for (auto& c : object._components)
        if (!c->_destroyed) out.push_back(c.get());
    for (SceneObject* child : object._children) CollectFlipped(*child, now, out);
}

void Scene::RefreshActiveInHierarchy(SceneObject& root) {
    bool parentActive = root._parent ? root._parent->_activeInHierarchy : true;
    bool now = root._activeSelf && parentActive;
    if (now == root._activeInHierarchy) return;
    ScratchLease lease(*this);
    // Every flag flips before any callback, so callbacks see the new state of the whole subtree.
    CollectFlipped(root, parentActive, lease.list);
    if (now) {
        CreateAndEnable(lease.list); // only woken objects' components are created
        return;
    }
    std::vector<Component*>& list = lease.list;
    std::sort(list.begin(), list.end(),
              [](const Component* a, const Component* b) { return a->_sequence < b->_sequence; });
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->_destroyed || c->_object->_activeInHierarchy) continue; // re-activated by an earlier callback
        if (c->_live) DisableComponent(*c);
        // Done for components that are not live as well: disabling a component alone leaves its
        // routines running, but deactivating its object ends them.
        _routines.StopAll(*c);
    }
}

void Scene::SetObjectParent(SceneObject& object, SceneObject* parent, bool keepWorldPose) {
    LifecycleWalk([&] { SetObjectParentWalk(object, parent, keepWorldPose); });
}

void Scene::SetObjectParentWalk(SceneObject& object, SceneObject* parent, bool keepWorldPose) {
    if (object._destroyed || object._parent == parent) return;
    MOWFIELD_ASSERT(!parent || parent->_scene == this, "SetParent: the parent belongs to another scene");
    MOWFIELD_ASSERT(!parent || !parent->_destroyed, "SetParent: the parent is destroyed");
    // Climbs from the new parent to its root. With A above B above C, moving A under C visits C,
    // B, then A and asserts; a loop in the links would keep this climb from ending.
    for (SceneObject* p = parent; p; p = p->_parent)
        MOWFIELD_ASSERT(p != &object, "SetParent: an object cannot be parented under itself or a descendant");
    Transform& t = object._transform;
    // Read while the old parent is still linked, to be put back after the move if keepWorldPose is
    // set.
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    if (object._parent) std::erase(object._parent->_children, &object);
    object._parent = parent;
    if (parent) parent->_children.push_back(&object);
    if (keepWorldPose) {
        t.SetPosition(position);
        t.SetRotation(rotation);
    }
    // Moving can change the effective state: an active object put under an inactive parent gets
    // OnDisable here, and one moved out from under it gets enabled.
    RefreshActiveInHierarchy(object);
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
    LifecycleWalk([&] { SetComponentEnabledWalk(c, enabled); });
}

void Scene::SetComponentEnabledWalk(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    if (c._destroyed) return;
    if (!enabled) {
        if (c._live) DisableComponent(c);
        return;
    }
    SceneObject& o = *c._object;
    if (!o._woken || !o._activeInHierarchy || _destroyingAll) return;
    // Happens when an earlier OnCreate of the same wake enables a component whose turn has not
    // come. Creating it now keeps OnCreate before OnEnable, and CreateAndEnable then skips it.
    if (!c._created) CreateComponent(c);
    if (c._enabled && !c._live && !c._destroyed && o._activeInHierarchy) EnableComponent(c);
}

// Not a lifecycle walk: in rethrow mode, outside any walk, the first exception leaves at once and
// later components miss the trigger.
void Scene::SendTrigger(SceneObject& object, Collider& other, bool enter) {
    if (object._destroyed || !object._activeInHierarchy) return;
    size_t count = object._components.size(); // components added by the callbacks wait for the next trigger
    for (size_t i = 0; i < count; ++i) {
        Component* c = object._components[i].get();
        if (!c->_live || c->_destroyed) continue;
        if (enter)
            Invoke(*c, "OnTriggerEnter", [c, &other] { c->OnTriggerEnter(other); });
        else
            Invoke(*c, "OnTriggerExit", [c, &other] { c->OnTriggerExit(other); });
    }
}

// ---- destruction ----

void Scene::MarkDestroyed(SceneObject& object, std::vector<Component*>& out) {
    // Only objects are marked here. The components stay unmarked so that DestroyWalk can still
    // give them OnDisable and OnDestroy.
    object._destroyed = true;
    object._activeInHierarchy = false;
    for (auto& c : object._components)
        if (!c->_destroyed) out.push_back(c.get());
    for (SceneObject* child : object._children)
        if (!child->_destroyed) MarkDestroyed(*child, out);
}

void Scene::Destroy(SceneObject& root) {
    LifecycleWalk([&] { DestroyWalk(root); });
}

void Scene::DestroyWalk(SceneObject& root) {
    if (root._destroyed) return;
    MOWFIELD_ASSERT(root._scene == this, "Destroy: the object belongs to another scene");
    ScratchLease lease(*this);
    std::vector<Component*>& list = lease.list;
    // The whole subtree is marked before any callback, so a callback destroying an object in it
    // returns early, and its components cannot be enabled again.
    MarkDestroyed(root, list);
    _garbage = true;
    std::sort(list.begin(), list.end(),
              [](const Component* a, const Component* b) { return a->_sequence < b->_sequence; });
    for (size_t i = 0; i < list.size(); ++i) { // disable all first (so they unsubscribe) ...
        Component* c = list[i];
        if (c->_live) DisableComponent(*c);
        _routines.StopAll(*c);
    }
    for (size_t i = 0; i < list.size(); ++i) { // ... then OnDestroy on the created ones
        Component* c = list[i];
        if (c->_destroyed) continue;
        c->_destroyed = true;
        if (c->_created) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    // Only the root is unlinked from its surviving parent; links inside the dead subtree stay
    // until Reclaim frees it.
    if (root._parent) {
        std::erase(root._parent->_children, &root);
        root._parent = nullptr;
    }
}

void Scene::Destroy(Component& c) {
    LifecycleWalk([&] { DestroyWalk(c); });
}

void Scene::DestroyWalk(Component& c) {
    if (c._destroyed) return;
    if (c._live) DisableComponent(c);
    _routines.StopAll(c);
    if (c._destroyed) return; // its OnDisable destroyed it
    c._destroyed = true;
    // Lets Reclaim search only the objects that lost a component while staying alive themselves.
    c._object->_hasDestroyedComponents = true;
    _garbage = true;
    if (c._created) Invoke(c, "OnDestroy", [&c] { c.OnDestroy(); });
}

void Scene::Reclaim() {
    if (!_garbage) return;
    _garbage = false;
    // A walk cut short by a rethrown exception may have left components of destroyed objects unmarked.
    for (auto& o : _objects) {
        if (!o->_destroyed) continue;
        for (auto& c : o->_components) {
            c->_destroyed = true;
            c->_live = false;
            // Ending a routine updates its owner's routine count, so this must come before the
            // component is freed.
            _routines.StopAll(*c);
        }
    }
    auto dead = [](const Component* c) { return c->_destroyed; };
    // The raw pointer lists are pruned first, because the test reads the component; after the
    // owners are freed below it would read released memory.
    std::erase_if(_components, dead);
    std::erase_if(_pendingStart, dead);
    std::erase_if(_startDue, dead);
    for (auto& o : _objects) {
        if (o->_destroyed || !o->_hasDestroyedComponents) continue;
        std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
        o->_hasDestroyedComponents = false;
    }
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_destroyed; });
}

// ---- the frame ----

void Scene::Step(float dt) {
    MOWFIELD_ASSERT(!_stepping, "Scene::Step called from inside Step (a callback, hook or routine)");
    MOWFIELD_ASSERT(_callbackDepth == 0, "Scene::Step called from inside a lifecycle callback");
    // Clears the flag on every exit, including an exception in rethrow mode, so the next Step does
    // not assert.
    struct SteppingScope {
        bool& flag;
        ~SteppingScope() { flag = false; }
    } scope{_stepping};
    _stepping = true;

    ++_frameCount;
    _timeSinceStart += dt;
    Time::SetFrame(dt, _frameCount, _timeSinceStart);
    // Swaps the lists before any callback. A routine started in OnUpdate that awaits NextFrame
    // therefore parks for the next frame and is not picked up by RunNextFrame below.
    _routines.BeginFrame();

    RunStarts();
    RunHooks(StepPhase::Physics, dt);
    RunUpdates(false);
    _routines.RunNextFrame();
    RunUpdates(true);
    RunHooks(StepPhase::Draw, dt);
    _routines.RunEndOfFrame();
    // Runs last, when no loop of this frame still holds pointers. If an exception left Step
    // earlier, _garbage stays set and a later Step reclaims.
    Reclaim();
}

void Scene::RunStarts() {
    // What is enabled while these run (an OnStart enabling another component) starts next frame; its first
    // OnUpdate waits for that, since updates skip components not yet started.
    std::swap(_startDue, _pendingStart);
    for (size_t i = 0; i < _startDue.size(); ++i) {
        Component* c = _startDue[i];
        // Cleared before the skip below: a component disabled before its first frame leaves the
        // queue unstarted, and enabling it again can queue it anew.
        c->_startQueued = false;
        if (c->_destroyed || c->_started || !c->_live) continue; // re-queued when enabled again
        c->_started = true;
        Invoke(*c, "OnStart", [c] { c->OnStart(); });
    }
    _startDue.clear();
}

void Scene::RunUpdates(bool late) {
    size_t count = _components.size(); // components added during the loop are not started yet anyway
    for (size_t i = 0; i < count; ++i) {
        // Indexed, since a callback that adds a component can reallocate the vector. Entries are
        // removed only in Reclaim, so the count stays within range.
        Component* c = _components[i];
        if (!c->_live || !c->_started || c->_destroyed) continue;
        if (late)
            Invoke(*c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
        else
            Invoke(*c, "OnUpdate", [c] { c->OnUpdate(); });
    }
}

void Scene::AddStepHook(StepPhase phase, std::function<void(float dt)> hook) {
    // Adding to the list being run could reallocate it and destroy the function object that is
    // executing.
    MOWFIELD_ASSERT(!_runningHooks, "AddStepHook called from a step hook");
    (phase == StepPhase::Physics ? _physicsHooks : _drawHooks).push_back(std::move(hook));
}

void Scene::RunHooks(StepPhase phase, float dt) {
    auto& hooks = phase == StepPhase::Physics ? _physicsHooks : _drawHooks;
    struct HookScope {
        bool& flag;
        ~HookScope() { flag = false; }
    } scope{_runningHooks};
    _runningHooks = true;
    for (size_t i = 0; i < hooks.size(); ++i) {
        try {
            // Hooks bypass Invoke, having no component; when the exception is only logged, the
            // next hook still runs.
            hooks[i](dt);
        } catch (...) {
            Runtime::HandleException("(scene)", phase == StepPhase::Physics ? "physics hook" : "draw hook",
                                     std::current_exception());
        }
    }
}

// ---- queries and services ----

SceneObject* Scene::FindObject(std::string_view name) const {
    // Objects are kept in creation order, so with duplicate names the oldest active one is found.
    // Inactive objects are not.
    for (const auto& o : _objects)
        if (!o->_destroyed && o->_activeInHierarchy && o->_name == name) return o.get();
    return nullptr;
}

bool Scene::IsConstructingService(const void* key) const {
    // Keys are compared by address only; what they point to is not read.
    return std::find(_constructingServices.begin(), _constructingServices.end(), key) !=
           _constructingServices.end();
}
