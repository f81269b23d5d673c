#include "platform/UpdateDispatch.h"

#include "platform/PhysicsWorld.h"
#include "platform/Runtime.h"
#include "platform/RuntimeAssert.h"
#include "platform/Scene.h"

#include <algorithm>

UpdateDispatch::UpdateDispatch(Scene& scene) {
    // The physics world's hook goes first, so the hooks see where this frame's step left the bodies.
    PhysicsWorld::Of(scene);
    _entries.reserve(8);
    scene.AddStepHook(StepPhase::Physics, [this](float) { Dispatch(); });
}

UpdateDispatch& UpdateDispatch::Of(Scene& scene) {
    return scene.Service<UpdateDispatch>();
}

size_t UpdateDispatch::Find(Entry entry) const {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i] == entry) return i;
    return kNone;
}

void UpdateDispatch::Add(Entry entry) {
    MOWFIELD_ASSERT(entry.target, "UpdateDispatch::Register with a null target");
    if (Find(entry) != kNone) return;
    _entries.push_back(entry);
    ++_liveCount;
}

void UpdateDispatch::Remove(Entry entry) {
    size_t i = Find(entry);
    if (i == kNone) return;
    --_liveCount;
    if (_dispatching) { // the loop is walking the list: leave a hole, closed when it ends
        _entries[i].target = nullptr;
        _hasHoles = true;
        return;
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
}

void UpdateDispatch::Dispatch() {
    MOWFIELD_ASSERT(!_dispatching, "UpdateDispatch::Dispatch from inside a hook");
    struct Scope {
        UpdateDispatch& self;
        ~Scope() {
            self._dispatching = false;
            if (!self._hasHoles) return;
            std::erase_if(self._entries, [](const Entry& e) { return e.target == nullptr; });
            self._hasHoles = false;
        }
    } scope{*this};
    _dispatching = true;
    size_t count = _entries.size(); // hooks registered by hooks start next frame
    for (size_t i = 0; i < count; ++i) {
        Entry entry = _entries[i];
        if (!entry.target) continue;
        try { // like a component callback: one that throws is reported and the others still run
            entry.call(entry.target);
        } catch (...) {
            Runtime::HandleException("(update dispatch)", "dispatched hook", std::current_exception());
        }
    }
}
