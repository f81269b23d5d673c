// The sale and the upgrade panel, on the shipped scene.
//
//   BM_SaleFrame          the frame in which the unloading animation ends: the sale priced, its three events
//                         (units to the levels, the trailer emptied and every tile's mask copied to the
//                         background writer, the coins to the wallet, which saves them), on the frame's thread.
//                         Microseconds per such frame; allocs_per_iter counts the frame thread's allocations
//                         in that frame alone (the store's durable save included).
//   BM_UpgradePanelFrame  one frame with the upgrade panel open while a balance changes: all four items
//                         refresh their buttons and views, and the scene steps. allocs_per_iter must be 0.
#include "AllocationCounter.h"
#include "economy/CoinsManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnloadingPoint.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "platform/Animator.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/UIUpgradeView.h"
#include "upgrades/UpgradableItem.h"
#include "upgrades/UpgradeZone.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The shipped scene on a data folder of its own, woken and started.
class GameScene {
public:
    GameScene() {
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        Files::SetPersistentDataPath(_data.string());
        Preferences::Open(_data.string());
        content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
        scene = std::make_unique<Scene>();
        builder = std::make_unique<SceneBuilder>(*scene, *content);
        builder->Build();
        scene->Step(kDt);
    }
    ~GameScene() {
        builder.reset();
        scene.reset();
        BackgroundWriter::Shared().Flush();
        Preferences::Close();
        std::filesystem::remove_all(_data);
    }

    std::filesystem::path _data = std::filesystem::temp_directory_path() / "mowfield-bench-economy";
    std::unique_ptr<FieldContentPack> content;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuilder> builder;
};

// A load of every kind, handed over as the unloading point hands it at parking, and the unloading started.
void StartUnloading(GameScene& game) {
    PlayerTrailer& trailer = *game.builder->Vehicle().playerTrailer;
    const FactoryPrefab::Parts& factory = game.builder->Base().factory;
    for (int i = 0; i < 3000; ++i)
        trailer.AddGrass(static_cast<GrassLevel>(i % GRASS_LEVEL_COUNT), Color(0.4f, 0.7f, 0.2f));
    factory.manager->SetCollectedGrass(trailer.GrassTypes());
    factory.animator->SetTrigger("Collect");
}

void BM_SaleFrame(benchmark::State& state) {
    GameScene game;
    const PlayerTrailer& trailer = *game.builder->Vehicle().playerTrailer;
    // How many frames an unloading lasts, counted once: the sale is in the last of them.
    StartUnloading(game);
    int frames = 0;
    while (trailer.HasGrass() && frames < 100'000) {
        game.scene->Step(kDt);
        ++frames;
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BackgroundWriter::Shared().Flush();
        StartUnloading(game);
        for (int i = 1; i < frames; ++i) game.scene->Step(kDt);
        state.ResumeTiming();
        const uint64_t before = AllocationCounter::ThisThreadCount();
        game.scene->Step(kDt); // the unloading ends: the sale
        allocations += AllocationCounter::ThisThreadCount() - before;
        if (trailer.HasGrass()) {
            state.SkipWithError("the sale did not happen in the measured frame");
            break;
        }
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaleFrame)->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_UpgradePanelFrame(benchmark::State& state) {
    GameScene game;
    const UpgradePanelPrefab::Parts& panel = game.builder->UpgradePanel();
    UpgradeZone::OnUpgradeZoneEntered.Raise(); // opens the panel: its items wake and refresh
    game.scene->Step(kDt);
    if (!panel.upgradeView->IsOpen()) state.SkipWithError("the panel did not open");
    int balance = 0;
    // Long enough for the label buffers, the counters' routines in flight and their recycled frames to grow.
    for (int i = 0; i < 240; ++i) {
        CoinsManager::OnCoinsCountChanged.Raise(balance += 137);
        for (UpgradableItem* item : panel.items) item->UpdateView();
        game.scene->Step(kDt);
    }
    AllocationCounter::Scope allocs(state, AllocationCounter::Threads::Calling);
    for (auto _ : state) {
        CoinsManager::OnCoinsCountChanged.Raise(balance = (balance + 137) % 5000);
        for (UpgradableItem* item : panel.items) item->UpdateView();
        game.scene->Step(kDt);
    }
    allocs.Report();
}
BENCHMARK(BM_UpgradePanelFrame)->Unit(benchmark::kMicrosecond);

} // namespace
