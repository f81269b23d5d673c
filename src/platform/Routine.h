#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine Blink() { while (true) { Toggle(); co_await NextFrame{}; } } // a member of a component
//   RoutineHandle h = StartRoutine(Blink());                               // runs to its first co_await
//
// - `co_await NextFrame{}` resumes the routine in the next frame, after every OnUpdate and before
//   OnLateUpdate.
// - `co_await EndOfFrame{}` resumes it at the end of the current frame, after the Draw hooks (awaited outside
//   a Step, or from an end-of-frame resumption, it means the end of the next frame).
// - `co_await Other()` runs another Routine to completion inside this one, then this one continues; an
//   exception escaping the inner routine comes out of the co_await.
//
// A Routine does nothing until it is started with Component::StartRoutine: the body then runs at once up to
// its first suspension. Routines belong to their component: they end when its object is deactivated or
// destroyed, or by StopRoutine / StopAllRoutines. Disabling only the component (SetEnabled(false)) does NOT
// end them. Ending a routine destroys its frame (its locals' destructors run); the scheduler forgets it
// first, so a stale RoutineHandle (its generation no longer matches) is harmless to stop again. Starting a
// routine allocates its frame; resuming one allocates nothing. Make routines member functions, or free
// functions taking their inputs by value: a capturing lambda used as a coroutine dangles (its captures live
// in the lambda object, not in the frame).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

class RoutineScheduler;

// Names one started routine. Generation 0 is the null handle; a handle whose routine has ended is stale, and
// stopping a stale or null handle does nothing.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNull() const { return generation == 0; }
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineScheduler* scheduler = nullptr; // set when started (or when awaited by a started routine)
        uint32_t slot = 0;                     // the scheduler slot of the outermost routine
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;          // what escaped the body, if anything

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; } // StartRoutine runs it at once
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                std::coroutine_handle<> next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // Frames come from a recycling pool (main thread only, as routines are): once a routine of a size has
        // run and ended, starting another of that size allocates nothing. Sanitized builds use the heap
        // directly, so a frame used after it ended is still caught.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine from a routine: runs it to completion, then the caller continues.
    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle caller) noexcept;
        void await_resume() const {
            if (inner && inner.promise().exception) std::rethrow_exception(inner.promise().exception);
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{_handle}; }
    Awaiter operator co_await() && noexcept { return Awaiter{_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : _handle(h) {}
    Handle Release() { return std::exchange(_handle, {}); }
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

// Resume in the next frame, after OnUpdate and before OnLateUpdate.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume at the end of the current frame, after the Draw hooks.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
