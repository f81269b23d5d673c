// The first half of the loop on the shipped scene, played the way --autoplay plays it: mow until the trailer
// is full, drive into the factory, sell, drive to the station, buy what the coins pay for, close the panel,
// mow on. Then the first stripe of a fresh field is mown at the bought levels and at the starting levels:
// the upgraded vehicle cuts more grass per frame.

#include "app/AutoplayPlan.h"
#include "app/SalesTally.h"
#include "economy/CoinsManager.h"
#include "foundation/ProgressStore.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "mower/PlayerMove.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/UIUpgradeView.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

class SellAndUpgradeScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        Preferences::Close(); // a fresh store in memory: a new player
        _previousData = Files::PersistentDataPath();
        _content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    }
    void TearDown() override {
        Joystick::SetAxes(0, 0);
        BackgroundWriter::Shared().Flush();
        Files::SetPersistentDataPath(_previousData);
        Preferences::Close();
    }

    // Grass units the vehicle loads in `frames` frames of mowing the first stripe of the first level, on a
    // field of its own (no saved masks), at the saved upgrade levels: the plan rides there and drives in.
    int CutOnFreshGrass(int frames) {
        TempDir masks;
        Files::SetPersistentDataPath(masks.Path());
        Scene scene;
        SceneBuilder builder(scene, *_content);
        builder.Build();
        AutoplayPlan plan(builder, *_content);
        for (int i = 0; i < 3000 && plan.CurrentPhase() != AutoplayPlan::Phase::Mow; ++i) {
            plan.Step();
            scene.Step(kDt);
        }
        for (int i = 0; i < 30; ++i) { // the cutter spins up
            plan.Step();
            scene.Step(kDt);
        }
        const PlayerTrailer& trailer = *builder.Vehicle().playerTrailer;
        const int before = trailer.TotalGrassCount();
        for (int i = 0; i < frames; ++i) {
            plan.Step();
            scene.Step(kDt);
        }
        Joystick::SetAxes(0, 0);
        const int cut = trailer.TotalGrassCount() - before;
        BackgroundWriter::Shared().Flush();
        return cut;
    }

    std::unique_ptr<FieldContentPack> _content;
    std::string _previousData;
};

TEST_F(SellAndUpgradeScenarioTest, SellsAFullTrailerBuysUpgradesAndCutsMoreForThem) {
    const int cutAtStart = CutOnFreshGrass(120);
    ASSERT_GT(cutAtStart, 0);

    TempDir data;
    Files::SetPersistentDataPath(data.Path());
    SalesTally sales;
    {
        Scene scene;
        SceneBuilder builder(scene, *_content);
        builder.Build();
        AutoplayPlan plan(builder, *_content);
        const PlayerTrailer& trailer = *builder.Vehicle().playerTrailer;
        int capacity = 0;
        bool sawFullTrailer = false, sawPanel = false;
        int frame = 0;
        for (; frame < 20'000; ++frame) {
            plan.Step();
            scene.Step(kDt);
            if (trailer.IsFull() && trailer.TrailerCapacity() > 0) {
                sawFullTrailer = true;
                capacity = trailer.TrailerCapacity();
            }
            sawPanel = sawPanel || builder.UpgradePanel().upgradeView->IsOpen();
            if (sawPanel && plan.CurrentPhase() == AutoplayPlan::Phase::Mow) break;
        }
        ASSERT_LT(frame, 20'000) << "one round of mowing, selling and shopping takes well under six minutes";
        EXPECT_TRUE(sawFullTrailer);
        EXPECT_EQ(sales.Sales(), 1);
        EXPECT_EQ(sales.UnitsSold(), capacity) << "the whole load was sold";
        EXPECT_GT(sales.CoinsEarned(), 0);
        EXPECT_LT(trailer.TotalGrassCount(), capacity / 10) << "emptied by the sale, mowing again since";
        EXPECT_GE(plan.Purchases(), 1) << "the first sale pays for at least one upgrade";
        // What the wallet holds is what the sale paid less what the purchases cost, and it is saved.
        EXPECT_EQ(builder.Coins()->CoinsCount(), ProgressStore::CoinsCount());
        EXPECT_LT(builder.Coins()->CoinsCount(), sales.CoinsEarned());
        EXPECT_TRUE(builder.Vehicle().move->IsInputEnabled()) << "the panel's close gave the wheel back";
        EXPECT_FALSE(builder.UpgradePanel().upgradeView->IsOpen());
    }
    const int levels = ProgressStore::PlayerSpeedLvl() + ProgressStore::KnifeSizeLvl();
    ASSERT_GE(levels, 1) << "speed or cutter size was among the purchases";

    const int cutUpgraded = CutOnFreshGrass(120);
    EXPECT_GT(cutUpgraded, cutAtStart * 21 / 20) << "at least 5% more grass per frame";
}

} // namespace
