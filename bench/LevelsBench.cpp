// Travel between levels on the shipped scene.
//
//   BM_TravelFrame  a frame of a journey, with the level left and the level chosen both active: the base glides,
//                   carries the vehicle and its trailer, the water and everything else steps. allocs_per_iter
//                   counts the frame thread's allocations in the glide's frames (not the arrival's): 0.
//   BM_LevelSwitch  choosing the largest level for the first time in a run: the placement moves it to its
//                   slot and activates it. Every level's tiles are built (or restored) when the scene wakes,
//                   as the roster finds the levels' managers on active objects, so this is the switch alone.
//                   Milliseconds; it must stay under one frame at 60 frames a second.
#include "AllocationCounter.h"
#include "foundation/ProgressStore.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "levels/LevelsManager.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "mower/PlayerMove.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "ui/UILevelInfo.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The shipped scene on a data folder of its own with every level open, ridden to its first level.
class TravelScene {
public:
    TravelScene() {
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        Files::SetPersistentDataPath(_data.string());
        Preferences::Close(); // in memory: a fresh player every time
        content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
        for (const FieldContentPack::Level& level : content->levels) ProgressStore::UnlockLevel(level.field.level);
        scene = std::make_unique<Scene>();
        builder = std::make_unique<SceneBuilder>(*scene, *content);
        builder->Build();
    }
    ~TravelScene() {
        builder.reset();
        scene.reset();
        BackgroundWriter::Shared().Flush();
        std::filesystem::remove_all(_data);
    }
    void StepUntilArrived() {
        for (int i = 0; i < 10'000 && !builder->Vehicle().move->IsInputEnabled(); ++i) scene->Step(kDt);
    }

    std::filesystem::path _data = std::filesystem::temp_directory_path() / "mowfield-bench-levels";
    std::unique_ptr<FieldContentPack> content;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuilder> builder;
};

void BM_TravelFrame(benchmark::State& state) {
    TravelScene game;
    game.StepUntilArrived();
    const PlatformMoveBetweenLevels& platform = *game.builder->Base().platform;
    // Back and forth between the first two levels, so that both have been shown once before timing.
    int next = 1;
    for (int warm = 0; warm < 2; ++warm) {
        UILevelInfo::OnLevelSelected.Raise(next);
        next = 1 - next;
        game.StepUntilArrived();
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        if (!platform.IsMoving()) {
            state.PauseTiming();
            game.StepUntilArrived();
            UILevelInfo::OnLevelSelected.Raise(next);
            next = 1 - next;
            state.ResumeTiming();
        }
        const uint64_t before = AllocationCounter::ThisThreadCount();
        game.scene->Step(kDt);
        // The arrival's frame hides the level left and starts the bridge: listeners leave and join their
        // events (a copy of the list each) once a journey. The glide's own frames are what must not allocate.
        if (platform.IsMoving()) allocations += AllocationCounter::ThisThreadCount() - before;
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TravelFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The roster index of the level with the most tiles.
int LargestLevel(const FieldContentPack& content) {
    size_t best = 0;
    for (size_t i = 1; i < content.levels.size(); ++i)
        if (content.levels[i].field.tiles.size() > content.levels[best].field.tiles.size()) best = i;
    return static_cast<int>(best);
}

void BM_LevelSwitch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<TravelScene>();
        game->StepUntilArrived();
        const int largest = LargestLevel(*game->content);
        state.ResumeTiming();
        UILevelInfo::OnLevelSelected.Raise(largest);
        state.PauseTiming();
        if (game->builder->Roster()->CurrentLevelIndex() != largest) state.SkipWithError("the level was not chosen");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelSwitch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
