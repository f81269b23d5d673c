// BM_BoostedMowingFrame: a mowing frame of the shipped scene as the player sees it at its busiest: both
// boosters counting down (the cutter at the top of its power and size tables, two timers rewriting their
// text), the offer panel open for a third pickup, the riding arrow turning towards a tutorial marker, and the
// driver mowing fresh grass. Microseconds per frame; allocs_per_iter must be 0.
#include "AllocationCounter.h"
#include "app/AutoplayPlan.h"
#include "boosters/BoosterBase.h"
#include "boosters/BoosterTrigger.h"
#include "boosters/KnifePowerBooster.h"
#include "boosters/KnifeSizeBooster.h"
#include "boosters/UIBoosterInfoView.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "tutorials/TutorialBase.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;

void BM_BoostedMowingFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "mowfield-bench-boosted";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Files::SetPersistentDataPath(data.string());
    Preferences::Close();
    std::unique_ptr<FieldContentPack> content =
        FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    for (TrailerCapacity& row : content->upgrades.trailerCapacities._trailerInfos)
        row.trailerInfo.trailerCapacity = 1'000'000'000;
    for (BoosterData& booster : content->boosterInfo._boostersData) booster.boosterParameters.duration = 600.0f;
    {
        Scene scene;
        SceneBuilder builder(scene, *content);
        builder.Build();
        AutoplayPlan plan(builder, *content);
        for (int i = 0; i < 3000 && plan.CurrentPhase() != AutoplayPlan::Phase::Mow; ++i) {
            plan.Step();
            scene.Step(kDt);
        }
        // From here the stripes alone steer: the plan would take the open offer.
        AutoplayDriver mower = AutoplayDriver::ForLevel(builder, *content, 0);
        // Both boosters taken through the offer panel, then a third offer left open.
        const std::vector<BoosterTrigger*>& pickups = builder.Levels()[0].pickups;
        const BoosterPanelPrefab::Parts& offer = builder.BoosterPanel();
        for (BoosterTrigger* pickup : {pickups[0], pickups[1]}) {
            BoosterTrigger::OnBoosterIn.Raise(*pickup, pickup->_boosterType);
            offer.take->Click();
        }
        BoosterTrigger::OnBoosterIn.Raise(*pickups[0], pickups[0]->_boosterType);
        TutorialBase::OnTutorialPosChanged.Raise(builder.Base().factory.factory->GetTransform().Position());
        for (int i = 0; i < 240; ++i) { // effects in flight and timers reach their steady state
            mower.Step();
            scene.Step(kDt);
        }
        if (!builder.Boosters().power->IsRunning() || !builder.Boosters().size->IsRunning() ||
            !offer.view->ActiveInHierarchy())
            state.SkipWithError("the boosters are not running or the offer is not shown");
        AllocationCounter::Scope allocs(state, AllocationCounter::Threads::Calling);
        for (auto _ : state) {
            mower.Step();
            scene.Step(kDt);
        }
        allocs.Report();
    }
    BackgroundWriter::Shared().Flush();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BoostedMowingFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
