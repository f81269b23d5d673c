#include "platform/RoutineScheduler.h"

#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/RuntimeAssert.h"
#include "platform/SceneObject.h"

#include <utility>

RoutineScheduler::~RoutineScheduler() {
    // The Scene ends every routine before its components go; whatever is left is destroyed without touching
    // its owner.
    for (Slot& s : _slots) {
        if (!s.inUse) continue;
        s.inUse = false;
        Routine::Handle root = std::exchange(s.root, {});
        if (root) root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    MOWFIELD_ASSERT(!h.promise().scheduler && !h.promise().continuation,
                    "StartRoutine: this Routine was already started or awaited");
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        _freeSlots.reserve(_slots.size()); // so Finish never allocates
    }
    Slot& s = _slots[index];
    s.root = h;
    s.leaf = h;
    s.owner = &owner;
    s.wait = Wait::None;
    s.inUse = true;
    s.running = false;
    s.stopRequested = false;
    h.promise().scheduler = this;
    h.promise().slot = index;
    ++owner._routineCount;
    ++_liveCount;
    RoutineHandle handle{index, s.generation};
    Resume(index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.IsNull() || handle.index >= _slots.size()) return;
    Slot& s = _slots[handle.index];
    if (!s.inUse || s.generation != handle.generation) return;
    if (s.running) {
        s.stopRequested = true; // it is on the stack: end it when it next suspends
        return;
    }
    Finish(handle.index);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner._routineCount == 0) return;
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        if (!s.inUse || s.owner != &owner) continue;
        if (s.running) {
            s.stopRequested = true;
            continue;
        }
        Finish(i);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsNull() || handle.index >= _slots.size()) return false;
    const Slot& s = _slots[handle.index];
    return s.inUse && s.generation == handle.generation && !s.stopRequested;
}

const Component* RoutineScheduler::OwnerOf(RoutineHandle handle) const {
    if (handle.IsNull() || handle.index >= _slots.size()) return nullptr;
    const Slot& s = _slots[handle.index];
    return s.inUse && s.generation == handle.generation ? s.owner : nullptr;
}

void RoutineScheduler::BeginFrame() {
    // The due list was emptied by the last RunNextFrame, so the parked list starts this frame empty.
    std::swap(_nextFrameDue, _nextFrameParked);
}

void RoutineScheduler::RunNextFrame() {
    RunList(_nextFrameDue, Wait::NextFrame);
}

void RoutineScheduler::RunEndOfFrame() {
    std::swap(_endOfFrameDue, _endOfFrameParked); // what parks while these run waits for the next frame
    RunList(_endOfFrameDue, Wait::EndOfFrame);
}

void RoutineScheduler::Park(uint32_t slot, std::coroutine_handle<> leaf, Wait wait) {
    Slot& s = _slots[slot];
    s.leaf = leaf;
    s.wait = wait;
    (wait == Wait::NextFrame ? _nextFrameParked : _endOfFrameParked).push_back({slot, s.generation});
}

void RoutineScheduler::RunList(std::vector<Parked>& due, Wait wait) {
    size_t i = 0;
    try {
        for (; i < due.size(); ++i) {
            Parked p = due[i];
            Slot& s = _slots[p.slot];
            if (!s.inUse || s.generation != p.generation || s.wait != wait || s.running) continue; // stale
            Resume(p.slot);
        }
    } catch (...) {
        // Rethrow mode: forget what already ran so a later frame does not resume it twice.
        due.erase(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(i + 1));
        throw;
    }
    due.clear();
}

void RoutineScheduler::Resume(uint32_t slot) {
    std::coroutine_handle<> leaf;
    {
        Slot& s = _slots[slot];
        s.wait = Wait::None;
        s.running = true;
        leaf = s.leaf;
    }
    leaf.resume();          // the body catches everything (promise_type::unhandled_exception)
    Slot& s = _slots[slot]; // _slots may have grown while it ran
    s.running = false;
    if (s.stopRequested || s.root.done()) Finish(slot);
}

void RoutineScheduler::Finish(uint32_t slot) {
    Slot& s = _slots[slot];
    Routine::Handle root = s.root;
    Component* owner = s.owner;
    std::exception_ptr error = root.done() ? root.promise().exception : nullptr;
    // Forget it first: nothing can resume it once its generation has moved on.
    s.root = {};
    s.leaf = {};
    s.owner = nullptr;
    s.wait = Wait::None;
    s.inUse = false;
    s.running = false;
    s.stopRequested = false;
    if (++s.generation == 0) s.generation = 1;
    _freeSlots.push_back(slot);
    --owner->_routineCount;
    --_liveCount;
    root.destroy();
    if (error) Runtime::HandleException(owner->Object().Name(), "routine", error);
}
