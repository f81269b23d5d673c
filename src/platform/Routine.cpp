#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"
#include "platform/RuntimeAssert.h"

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle caller) noexcept {
    promise_type& outer = caller.promise();
    promise_type& own = inner.promise();
    MOWFIELD_ASSERT(!own.continuation, "co_await on a Routine that is already being awaited");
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
