#pragma once
// Counts every call of the global operator new while counting is on, so a benchmark can prove that its
// steady state allocates nothing. Reported as the counter "allocs_per_iter".

#include <benchmark/benchmark.h>

#include <cstdint>

namespace AllocationCounter {
// Number of allocations since the process started (counted always; cheap).
uint64_t Count();

// Measures allocations over the benchmark's timed loop: construct before the loop, call Report after it.
class Scope {
public:
    explicit Scope(benchmark::State& state) : _state(state), _start(Count()) {}
    void Report() {
        uint64_t allocs = Count() - _start;
        _state.counters["allocs_per_iter"] =
            benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& _state;
    uint64_t _start;
};
} // namespace AllocationCounter
