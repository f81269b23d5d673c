// The cost of raising a game event, which components do from the per-frame path; a raise must allocate
// nothing however many listeners it has.
#include "AllocationCounter.h"
#include "foundation/GameEvent.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

struct Listener {
    int total = 0;
    void OnValue(int value) { total += value; }
};

void BM_EventRaise(benchmark::State& state) {
    std::array<Listener, 10> listeners;
    GameEvent<int> event;
    for (Listener& listener : listeners) event.Subscribe<&Listener::OnValue>(&listener);

    AllocationCounter::Scope allocs(state);
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
        benchmark::DoNotOptimize(listeners.front().total);
    }
    allocs.Report();
    for (Listener& listener : listeners) event.Unsubscribe<&Listener::OnValue>(&listener);
}
BENCHMARK(BM_EventRaise);

} // namespace
