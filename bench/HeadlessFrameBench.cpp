// BM_HeadlessFrame: one frame of the whole field scene, no window, with the autoplay driver steering: the
// driver's step, then the scene's step (driving, mowing, the trailer, the cut-grass effects, the cutter,
// the camera, the HUD). The trailer is given room that never runs out, so every measured frame mows fresh
// grass; the scene runs two seconds first so that the effects in flight have reached their steady number.
// cut_per_frame: grass pixels cut and loaded per measured frame.
// Reports microseconds per frame and allocs_per_iter, which must be 0.
#include "AllocationCounter.h"
#include "app/AutoplayPlan.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "platform/Files.h"
#include "platform/Runtime.h"
#include "trailer/PlayerTrailer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

void BM_HeadlessFrame(benchmark::State& state) {
    // A data folder of its own, so no saved mask of an earlier run is restored.
    std::filesystem::path data = std::filesystem::temp_directory_path() / "mowfield-bench-headless";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Files::SetPersistentDataPath(data.string());

    std::unique_ptr<FieldContentPack> content =
        FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    for (TrailerCapacity& row : content->upgrades.trailerCapacities._trailerInfos)
        row.trailerInfo.trailerCapacity = 1'000'000'000;
    {
        Scene scene;
        SceneBuilder builder(scene, *content);
        builder.Build();
        constexpr float kDt = 1.0f / 60.0f;
        // The start's journey, then the plan drives in through the gate and begins the stripes.
        AutoplayPlan plan(builder, *content);
        for (int i = 0; i < 2400 && plan.CurrentPhase() != AutoplayPlan::Phase::Mow; ++i) {
            plan.Step();
            scene.Step(kDt);
        }
        for (int i = 0; i < 120; ++i) {
            plan.Step();
            scene.Step(kDt);
        }
        const int loadBefore = builder.Vehicle().playerTrailer->TotalGrassCount();
        AllocationCounter::Scope allocs(state);
        for (auto _ : state) {
            plan.Step();
            scene.Step(kDt);
        }
        allocs.Report();
        state.counters["cut_per_frame"] = benchmark::Counter(
            static_cast<double>(builder.Vehicle().playerTrailer->TotalGrassCount() - loadBefore),
            benchmark::Counter::kAvgIterations);
    }
    std::filesystem::remove_all(data);
}
// Thirty seconds of play a run: the stripes then still cross fresh grass, as a player's frames mostly do.
BENCHMARK(BM_HeadlessFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1800)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
