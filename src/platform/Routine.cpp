/*
 * Supplies memory for coroutine frames from free lists and ties awaits to the scheduler. Awaiting
 * a Routine copies the caller's scheduler and slot into it, so a frame wait inside a nested
 * routine parks under the same slot as its caller. The free lists are shared and unlocked, so
 * frames must be created and destroyed on one thread.
 */
#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"
#include "platform/RuntimeAssert.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer frames go straight to the heap, as reuse would hide accesses to a
// destroyed frame.
constexpr bool kRecycleFrames = false;
#else
constexpr bool kRecycleFrames = true;
#endif

// Frames are kept by size class, one class per 64 bytes up to 4 KiB; larger frames come from the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* g_freeFrames[kClasses] = {}; // by size class; the memory is kept for the process's life

std::size_t SizeClass(std::size_t size) {
    // Rounds up: 64 bytes give class 1, 65 give class 2.
    return (size + kGranule - 1) / kGranule;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    // The last class kept is 63, so frames over 4032 bytes use the heap.
    if (!kRecycleFrames || sizeClass >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = g_freeFrames[sizeClass]) {
        g_freeFrames[sizeClass] = frame->next;
        return frame;
    }
    // Allocates the whole class size, so the block fits any later frame of that class.
    return ::operator new(sizeClass * kGranule);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (!kRecycleFrames || sizeClass >= kClasses) {
        ::operator delete(frame);
        return;
    }
    // The link overwrites the dead frame's own bytes, so the list needs no extra memory.
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = g_freeFrames[sizeClass];
    g_freeFrames[sizeClass] = free;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle caller) noexcept {
    promise_type& outer = caller.promise();
    promise_type& own = inner.promise();
    MOWFIELD_ASSERT(!own.continuation, "co_await on a Routine that is already being awaited");
    // Must be set before the inner routine runs, because its first frame wait reads them.
    own.scheduler = outer.scheduler;
    own.slot = outer.slot;
    own.continuation = caller;
    return inner; // runs the inner routine now, in place of the caller
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Routine::promise_type& p = h.promise();
    MOWFIELD_ASSERT(p.scheduler, "co_await NextFrame{} in a Routine that was not started with StartRoutine");
    p.scheduler->Park(p.slot, h, RoutineScheduler::Wait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Routine::promise_type& p = h.promise();
    MOWFIELD_ASSERT(p.scheduler, "co_await EndOfFrame{} in a Routine that was not started with StartRoutine");
    p.scheduler->Park(p.slot, h, RoutineScheduler::Wait::EndOfFrame);
}
