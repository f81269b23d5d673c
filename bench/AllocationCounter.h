#pragma once
// Counts every call of the global operator new, in all threads together and in each thread on its own, so
// a benchmark can prove that its steady state allocates nothing. Reported as the counter "allocs_per_iter".

#include <benchmark/benchmark.h>
#include <cstdint>

namespace AllocationCounter {
// Number of allocations since the process started, by every thread (counted always; cheap).
uint64_t Count();
// Number of allocations the calling thread has made since it started.
uint64_t ThisThreadCount();

// Whose allocations a Scope counts: everybody's, or only the thread that made the Scope (the frame's
// thread, while helpers such as the background writer allocate as they please).
enum class Threads { All, Calling };

// Measures allocations over the benchmark's timed loop: construct before the loop, call Report after it,
// both on the benchmark's thread.
class Scope {
public:
    explicit Scope(benchmark::State& state, Threads threads = Threads::All)
        : _state(state), _threads(threads), _start(Now()) {}
    void Report() {
        uint64_t allocs = Now() - _start;
        _state.counters["allocs_per_iter"] =
            benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    }

private:
    uint64_t Now() const { return _threads == Threads::All ? Count() : ThisThreadCount(); }

    benchmark::State& _state;
    Threads _threads;
    uint64_t _start;
};
} // namespace AllocationCounter
