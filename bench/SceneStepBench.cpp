// BM_SceneStep: one frame of a scene of 1,000 components with an empty OnUpdate, 10 of which run a routine
// that loops on NextFrame and 2 on EndOfFrame. Reports the time per Step and allocs_per_iter, which must be
// 0: the frame loop and resuming routines allocate nothing in steady state.
#include "AllocationCounter.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {
class EmptyUpdate : public Component {
public:
    void OnUpdate() override {}
};

class Looper : public Component {
public:
    int ticks = 0;
    void OnStart() override {
        StartRoutine(EveryFrame());
        if (endOfFrame) StartRoutine(EveryEndOfFrame());
    }
    bool endOfFrame = false;

private:
    Routine EveryFrame() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine EveryEndOfFrame() {
        while (true) {
            ++ticks;
            co_await EndOfFrame{};
        }
    }
};

void BM_SceneStep(benchmark::State& state) {
    Scene scene;
    constexpr int kObjects = 100, kPerObject = 10, kLoopers = 10;
    int loopers = 0;
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& o = scene.CreateObject("Object " + std::to_string(i));
        for (int j = 0; j < kPerObject; ++j) {
            if (j == 0 && loopers < kLoopers) {
                Looper& l = o.Add<Looper>();
                l.endOfFrame = loopers < 2;
                ++loopers;
            } else {
                o.Add<EmptyUpdate>();
            }
        }
    }
    scene.Wake();
    for (int i = 0; i < 3; ++i) scene.Step(1.0f / 60.0f); // warm up: starts done, lists at working size
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    allocations.Report();
    state.counters["components"] = kObjects * kPerObject;
    state.counters["routines"] = scene.Routines().LiveCount();
}
BENCHMARK(BM_SceneStep);
} // namespace
