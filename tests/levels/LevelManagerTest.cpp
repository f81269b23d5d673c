/*
 * Follows a level's collected grass from a sale to the saved count, the shown count and the star
 * rewards. Sell raises the static event the level listens to, Step advances the counting routine,
 * and LevelEvents records the announcements in order with the number of stars saved at that
 * moment. Where the log is created matters: before MakeLevel it also hears the level being
 * enabled, after it only what the sales cause.
 */
#include "levels/LevelManager.h"

#include "economy/FactoryManager.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelRig.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr float kStep = 0.125f; // seconds; a quarter of the counting time below, exact in float

class LevelManagerTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); } // a fresh install in memory
    void TearDown() override {
        scene.reset();
        Preferences::Close();
    }

    // The level "Meadow" over what the store holds now, woken.
    LevelManager& MakeLevel(float lerpSeconds) {
        // The old scene goes first, so two levels named "Meadow" never listen for sales at the
        // same time.
        scene.reset();
        scene = std::make_unique<Scene>();
        LevelManager& manager = AddLevel(*scene, "Meadow", data, lerpSeconds);
        scene->Wake();
        return manager;
    }
    static void Sell(int units) { FactoryManager::OnGrassCollected.Raise(units); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Step(kStep);
    }

    // Must outlive the scene, which points into it; members are destroyed in reverse order.
    LevelData data{"Meadow"};
    std::unique_ptr<Scene> scene;
};

} // namespace

TEST_F(LevelManagerTest, EnablingAnnouncesInOrderAndASavedCountEarnsItsStarOnlyAtTheNextChange) {
    ProgressStore::SaveCollectedGrassCount("Meadow", 650); // past star 1's 600, which was never earned
    ProgressStore::SaveCollectedStar("Meadow", 0);
    LevelEvents events("Meadow");

    LevelManager& level = MakeLevel(0.0f);
    EXPECT_EQ(events.log, (Lines{"stars 100", "progress 0.65", "prices Meadow", "resistances"}));
    EXPECT_EQ(events.lastResistances, &data.resistance);
    EXPECT_EQ(level.ShownGrassCount(), 650);

    // The count becomes 651, or 0.651 of the target of 1000. Star 1 is then found to be passed and
    // pays its 50 coins.
    Sell(1);
    EXPECT_EQ(events.log, (Lines{"stars 100", "progress 0.65", "prices Meadow", "resistances",
                                 "progress 0.651", "coins 50 (saved 2)", "stars 110"}));
}

TEST_F(LevelManagerTest, StarIsEarnedAtExactlyItsThreshold) {
    // The first star needs 0.3 of 1000, so 299 is one unit short and 300 just enough.
    for (int units : {299, 300}) {
        SCOPED_TRACE(units);
        Preferences::Close();
        LevelManager& level = MakeLevel(0.0f);
        LevelEvents events("Meadow");
        Sell(units);
        const bool earned = units >= 300;
        EXPECT_EQ(level.CollectedStars().at(0), earned);
        EXPECT_EQ(ProgressStore::IsStarCollectedInLevel("Meadow", 0), earned);
        EXPECT_EQ(events.log.size(), earned ? 3u : 2u) << "progress, [finished,] stars";
    }
}

// A count that jumps past two thresholds at once (no counting time) earns both in one change.
TEST_F(LevelManagerTest, StarsPassedInOneChangeAreEarnedInIndexOrderEachSavedBeforeItsReward) {
    // A counting time of zero and a negative one must both finish at once, with no division by the
    // duration getting in the way.
    for (float lerpSeconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(lerpSeconds);
        Preferences::Close();
        LevelManager& level = MakeLevel(lerpSeconds);
        LevelEvents events("Meadow");

        Sell(600); // no frame runs: the routine's first step does it all
        // The saved counts of 1 and then 2 show that each star is stored before its own reward and
        // that the second is not stored early.
        EXPECT_EQ(events.log,
                  (Lines{"progress 0.6", "finished (saved 1)", "coins 50 (saved 2)", "stars 110"}));
        EXPECT_EQ(level.ShownGrassCount(), 600);
        EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), 600);
    }
}

TEST_F(LevelManagerTest, SavedStarIsNeverPaidAgain) {
    ProgressStore::SaveCollectedStar("Meadow", 0);
    ProgressStore::SaveCollectedStar("Meadow", 1);
    MakeLevel(0.0f);
    LevelEvents events("Meadow");

    // The total of 2000 passes all three thresholds, but only the last star is unpaid, so only
    // crystals are given. The next sale makes 7000 and pays nothing.
    Sell(2000);
    Sell(5000);
    EXPECT_EQ(events.log,
              (Lines{"progress 2", "crystals 5 (saved 3)", "stars 111", "progress 7", "stars 111"}));
}

TEST_F(LevelManagerTest, ShownCountRunsUpOverTheCountingTimeAndAnnouncesTheStarsAStepLater) {
    ProgressStore::SaveCollectedGrassCount("Meadow", 100);
    LevelManager& level = MakeLevel(0.5f);
    Step(); // the sale's first step sees this frame's time step
    LevelEvents events("Meadow");

    Sell(200);
    // One step is 0.125 of 0.5 seconds, a quarter of the way from 100 to 300, which gives 150.
    EXPECT_EQ(level.ShownGrassCount(), 150) << "the first step runs inside the sale";
    EXPECT_EQ(level.TargetGrassCount(), 300);
    // The full total is saved at the sale, while the shown count is still on its way.
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), 300);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        Step();
        shown.push_back(level.ShownGrassCount());
    }
    EXPECT_EQ(shown, (std::vector<int>{200, 250, 300}));
    EXPECT_EQ(events.log.back(), "finished (saved 1)");
    Step();
    EXPECT_EQ(events.log.back(), "stars 100");
}

TEST_F(LevelManagerTest, TwoQuickSalesEndAtTheirSumAndAreSavedAtOnce) {
    ProgressStore::SaveCollectedGrassCount("Meadow", 100);
    LevelManager& level = MakeLevel(0.5f);
    Step();
    LevelEvents events("Meadow");

    // Shown goes to 150 here and to 200 after the step, so the second sale arrives in mid-count
    // and raises the target from 300 to 600.
    Sell(200);
    Step();
    Sell(300); // the first routine is still counting
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), 600);
    // Eight steps make one second, twice the counting time, so both routines are finished.
    Step(8);
    EXPECT_EQ(level.ShownGrassCount(), 600);
    EXPECT_EQ(events.log.back(), "stars 110");
    int coins = 0;
    // Star 1 is passed while the two routines overlap, and its coins must still be paid only once.
    for (const std::string& entry : events.log) coins += entry.starts_with("coins") ? 1 : 0;
    EXPECT_EQ(coins, 1);
}

TEST_F(LevelManagerTest, CountStopsAtTheLargestIntInsteadOfWrapping) {
    ProgressStore::SaveCollectedGrassCount("Meadow", INT_MAX - 10);
    LevelManager& level = MakeLevel(0.5f);
    Step();

    // The plain sum would be 90 above INT_MAX.
    Sell(100);
    EXPECT_EQ(level.TargetGrassCount(), INT_MAX);
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), INT_MAX);
    // Five steps are 0.625 seconds, just beyond the counting time.
    Step(5);
    EXPECT_EQ(level.ShownGrassCount(), INT_MAX);
}
