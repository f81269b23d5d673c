// BM_LoadReadout: what the trailer's readouts do after each cutting pass: format the load with IntText into
// a reused buffer, give the label that range, and move the load slider (with one listener). Reports
// allocs_per_iter, which must be 0.
#include "AllocationCounter.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

#include <benchmark/benchmark.h>

namespace {
void BM_LoadReadout(benchmark::State& state) {
    Scene scene;
    SceneObject& hud = scene.CreateObject("Hud");
    Text& label = hud.Add<Text>();
    Slider& slider = hud.Add<Slider>();
    int told = 0;
    slider.AddListener([&told](float) { ++told; });
    scene.Wake();
    IntText::Buffer digits;
    int load = -50;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        std::string_view text = IntText::Format(load, digits);
        label.SetText(text.data(), text.size());
        slider.SetValue(static_cast<float>(load) / 1000.0f);
        load = load < 2000 ? load + 7 : -50;
    }
    allocations.Report();
    benchmark::DoNotOptimize(told);
}
BENCHMARK(BM_LoadReadout);
} // namespace
