/*
 * Checks that the cheat actions write balances and level unlocks straight to the progress store.
 * Each test sets up a small scene, wakes it, calls the actions and reads the store back; the
 * fixture empties the store around each test.
 */
#include "levels/CheatManager.h"

#include "foundation/ProgressStore.h"
#include "levels/LevelRig.h"
#include "levels/LevelsManager.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

class CheatManagerTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }
};

} // namespace

TEST_F(CheatManagerTest, BalancesAreWrittenToTheStoreAndUnlockingWithoutARosterDoesNothing) {
    Scene scene;
    CheatManager& cheat = scene.CreateObject("Cheats").Add<CheatManager>();
    cheat._coinsCount = 1234;
    cheat._crystalsCount = 56;
    scene.Wake();

    cheat.SaveCoins();
    EXPECT_EQ(ProgressStore::CoinsCount(), 1234);
    // Saving coins must leave the crystals alone, although their cheat value is already set to 56.
    EXPECT_EQ(ProgressStore::CrystalsCount(), 0);
    cheat.SaveCrystals();
    EXPECT_EQ(ProgressStore::CrystalsCount(), 56);
    // Passes if the call simply returns.
    cheat.UnlockLevels(); // no roster in this scene
}

// The roster switches every level but the current one off; the unlock reaches them all the same, and the
// roster's records show it only at their next refresh.
TEST_F(CheatManagerTest, UnlockLevelsReachesEveryLevelOfTheRosterAndRefreshesNothing) {
    // Declared before the scene because the levels point into this data until they are destroyed.
    std::array<LevelData, 3> data{LevelData("L0"), LevelData("L1"), LevelData("L2")};
    Scene scene;
    LevelsManager* roster = nullptr;
    {
        std::vector<SceneObject*> levels;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "L" + std::to_string(i);
            levels.push_back(&AddLevel(scene, name, data[static_cast<size_t>(i)], 0.0f).Object());
        }
        roster = &scene.CreateObject("Roster").Add<LevelsManager>();
        // The roster needs its list before the scene wakes, as waking is when it switches levels
        // off.
        roster->_levels = levels;
    }
    CheatManager& cheat = scene.CreateObject("Cheats").Add<CheatManager>();
    scene.Wake();
    // Makes sure level 2 really is inactive, or the unlock below would prove nothing about
    // inactive levels.
    ASSERT_FALSE(roster->Levels()[2]->ActiveSelf());

    cheat.UnlockLevels();
    EXPECT_TRUE(ProgressStore::IsLevelUnlocked("L1"));
    EXPECT_TRUE(ProgressStore::IsLevelUnlocked("L2"));
    // The store already says unlocked, but the roster's record still holds its earlier value.
    EXPECT_FALSE(roster->LevelsInfo().at(2).isUnlocked);
}
