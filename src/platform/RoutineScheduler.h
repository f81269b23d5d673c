#pragma once
// The scene's routine scheduler: one slot per started routine (with a generation, so stale handles are
// caught), and two lists per wait kind, swapped each frame, so routines parked during a phase run in the next
// one. Scene::Step drives it; components reach it through StartRoutine / StopRoutine. Everything here is
// reused across frames: parking and resuming allocate nothing once the lists have grown to their working
// size.

#include "platform/Routine.h"

#include <cstdint>
#include <vector>

class Component;

class RoutineScheduler {
public:
    enum class Wait : uint8_t { None, NextFrame, EndOfFrame };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler(); // destroys any routine still alive (the Scene has normally ended them all)

    // Takes the routine, runs it at once up to its first suspension, returns its handle (stale already if it
    // finished in that first run). A routine that throws is reported like a callback (Runtime) and ends.
    RoutineHandle Start(Component& owner, Routine routine);
    // Ends the routine now; if it is running (it stopped itself, or something it called did), it ends at its
    // next suspension. Stale or null handles are ignored.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    const Component* OwnerOf(RoutineHandle handle) const; // null for a stale or null handle
    int LiveCount() const { return _liveCount; }

    // Driven by Scene::Step.
    void BeginFrame();    // routines parked on NextFrame before this frame are due in it
    void RunNextFrame();  // after OnUpdate
    void RunEndOfFrame(); // after the Draw hooks

    // Called by the awaiters.
    void Park(uint32_t slot, std::coroutine_handle<> leaf, Wait wait);

private:
    struct Slot {
        Routine::Handle root;         // the outermost frame: owned, destroyed when the routine ends
        std::coroutine_handle<> leaf; // where to resume (an inner routine while one is awaited)
        Component* owner = nullptr;
        uint32_t generation = 1;
        Wait wait = Wait::None;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
    };
    struct Parked {
        uint32_t slot;
        uint32_t generation;
    };

    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void RunList(std::vector<Parked>& due, Wait wait);

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<Parked> _nextFrameParked, _nextFrameDue;
    std::vector<Parked> _endOfFrameParked, _endOfFrameDue;
    int _liveCount = 0;
};
