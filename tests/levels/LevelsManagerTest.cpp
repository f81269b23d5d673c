#include "levels/LevelsManager.h"

#include "economy/FactoryManager.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelRig.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "ui/UILevelInfo.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Three levels "L0", "L1", "L2" whose counts catch up at once, and the roster, created last as the scene
// builder does. Saved progress is the in-memory store, fresh for every test.
class LevelsManagerTest : public testing::Test {
protected:
    static constexpr int kLevels = 3;

    void SetUp() override { Preferences::Close(); }
    void TearDown() override {
        scene.reset();
        Preferences::Close();
    }

    // Woken over what the store holds now; the roster's first frame has not run.
    void Build() {
        scene.reset();
        scene = std::make_unique<Scene>();
        for (size_t i = 0; i < kLevels; ++i) {
            managers[i] = &AddLevel(*scene, Name(static_cast<int>(i)), data[i], 0.0f);
            levels[i] = &managers[i]->Object();
        }
        roster = &scene->CreateObject("Roster").Add<LevelsManager>();
        roster->_levels.assign(levels.begin(), levels.end());
        scene->Wake();
    }
    // Built and through the first frame: the current level is placed.
    void Start() {
        Build();
        scene->Step(1.0f / 60.0f);
    }

    static std::string Name(int i) { return "L" + std::to_string(i); }
    static void Choose(int i) { UILevelInfo::OnLevelSelected.Raise(i); }
    static void Arrive() { PlatformMoveBetweenLevels::OnPlatformArrived.Raise(); }
    static void Sell(int units) { FactoryManager::OnGrassCollected.Raise(units); }
    std::vector<int> ActiveLevels() const {
        std::vector<int> active;
        for (int i = 0; i < kLevels; ++i)
            if (levels[static_cast<size_t>(i)]->ActiveSelf()) active.push_back(i);
        return active;
    }

    std::array<LevelData, kLevels> data{LevelData("L0"), LevelData("L1"), LevelData("L2")};
    std::unique_ptr<Scene> scene;
    std::array<LevelManager*, kLevels> managers{};
    std::array<SceneObject*, kLevels> levels{};
    LevelsManager* roster = nullptr;
};

} // namespace

TEST_F(LevelsManagerTest, FreshInstallUnlocksTheFirstLevelAndPlacesItOneSlotRight) {
    RosterEvents events;
    Build();
    EXPECT_TRUE(ProgressStore::IsLevelUnlocked("L0"));
    EXPECT_EQ(events.log, (Lines{"records U*0 L0 L0"}));
    EXPECT_EQ(ActiveLevels(), (std::vector<int>{0}));
    EXPECT_FALSE(managers[1]->IsActiveAndEnabled());

    scene->Step(1.0f / 60.0f);
    EXPECT_EQ(events.log, (Lines{"records U*0 L0 L0", "records U*0 L0 L0", "placed 51.2", "selected 0"}));
    EXPECT_TRUE(levels[0]->GetTransform().Position() == Vector3(51.2f, 0, 0));
    EXPECT_TRUE(events.placements.at(0) == Vector3(51.2f, 0, 0));
    EXPECT_EQ(roster->CurrentLevel(), levels[0]);
}

// Every level object is active when the roster looks for the managers; left on, each would count every
// sale and the last one woken would set the tables.
TEST_F(LevelsManagerTest, OnlyTheCurrentLevelCountsSalesAndSetsTheTables) {
    ProgressStore::UnlockLevel("L1");
    ProgressStore::SaveCurrentLevelIndex(1);
    LevelEvents events("L1");
    Start();
    Lines prices;
    for (const std::string& entry : events.log)
        if (entry.starts_with("prices")) prices.push_back(entry);
    EXPECT_EQ(prices, (Lines{"prices L1"}));

    Sell(100);
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("L1"), 100);
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("L0"), 0);
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("L2"), 0);
}

TEST_F(LevelsManagerTest, SavedLevelOutsideTheRosterStartsTheFirstLevelAndKeepsAllProgress) {
    for (int saved : {-1, 3, 1000}) {
        SCOPED_TRACE(saved);
        Preferences::Close();
        ProgressStore::SaveCurrentLevelIndex(saved);
        ProgressStore::SaveCollectedStar("L1", 0);
        ProgressStore::SaveCollectedGrassCount("L1", 400);
        Warnings warnings;
        RosterEvents events;

        Start();
        EXPECT_EQ(roster->CurrentLevelIndex(), 0);
        EXPECT_EQ(roster->CurrentLevel(), levels[0]);
        EXPECT_EQ(ActiveLevels(), (std::vector<int>{0}));
        EXPECT_EQ(events.log.back(), "selected 0");
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_TRUE(ProgressStore::IsStarCollectedInLevel("L1", 0));
        EXPECT_EQ(ProgressStore::GetCollectedGrassCount("L1"), 400);
    }
}

TEST_F(LevelsManagerTest, ChoosingLevelTwoThenOnePlacesEachOneSlotBeyondTheLastAndArrivalLeavesOnlyItOn) {
    ProgressStore::UnlockLevel("L1");
    ProgressStore::UnlockLevel("L2");
    Start();
    RosterEvents events;

    Choose(2);
    EXPECT_EQ(events.log, (Lines{"left 0", "placed 102.4", "selected 2", "records U0 U0 U*0"}));
    EXPECT_EQ(ProgressStore::CurrentLevelIndex(), 2);
    EXPECT_TRUE(levels[2]->GetTransform().Position() == Vector3(102.4f, 0, 0));
    EXPECT_EQ(ActiveLevels(), (std::vector<int>{0, 2})) << "both on during the journey";
    EXPECT_EQ(roster->CurrentLevel(), levels[0]);
    Arrive();
    EXPECT_EQ(ActiveLevels(), (std::vector<int>{2}));
    EXPECT_FALSE(managers[0]->IsActiveAndEnabled());
    EXPECT_EQ(roster->CurrentLevel(), levels[2]);

    events.log.clear();
    Choose(1);
    EXPECT_EQ(events.log, (Lines{"left 2", "placed 51.2", "selected 1", "records U0 U*0 U0"}));
    EXPECT_TRUE(levels[1]->GetTransform().Position() == Vector3(51.2f, 0, 0)) << "one slot left of level 2";
    Arrive();
    EXPECT_EQ(ActiveLevels(), (std::vector<int>{1}));
}

// A choice made while the platform still travels replaces the journey: the level it was heading for goes
// off at the arrival too.
TEST_F(LevelsManagerTest, ArrivalAfterAReplacedJourneyLeavesOnlyTheLastChoiceOn) {
    ProgressStore::UnlockLevel("L1");
    ProgressStore::UnlockLevel("L2");
    Start();
    Choose(2);
    Choose(1);
    Arrive();
    EXPECT_EQ(ActiveLevels(), (std::vector<int>{1}));
    EXPECT_EQ(roster->CurrentLevel(), levels[1]);
}

// The selector has already closed itself when the roster hears a choice, and the vehicle has no input: a
// choice that starts no journey must give it back, or the vehicle stays stopped for good.
TEST_F(LevelsManagerTest, ChoiceThatStartsNoJourneyChangesNothingAndClosesTheSelector) {
    struct Case {
        const char* name;
        std::function<void(LevelsManager&)> choose;
        size_t warnings;
        bool closesSelector;
    } cases[] = {
        {"the current level", [](LevelsManager&) { Choose(0); }, 0, true},
        {"a locked level", [](LevelsManager&) { Choose(1); }, 1, true},
        {"past the roster", [](LevelsManager&) { Choose(3); }, 1, true},
        {"before the roster", [](LevelsManager&) { Choose(-1); }, 1, true},
        {"the debug jump right, on a short roster", [](LevelsManager& r) { r.MoveRight(); }, 1, false},
        {"the debug jump left, on a short roster", [](LevelsManager& r) { r.MoveLeft(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::Close();
        ProgressStore::UnlockLevel("L2");
        Start();
        Warnings warnings;
        RosterEvents events;

        c.choose(*roster);
        EXPECT_EQ(events.log, c.closesSelector ? Lines{"selector closed"} : Lines{});
        EXPECT_EQ(warnings.lines.size(), c.warnings);
        EXPECT_EQ(roster->CurrentLevelIndex(), 0);
        EXPECT_EQ(ProgressStore::CurrentLevelIndex(), 0);
        EXPECT_EQ(ActiveLevels(), (std::vector<int>{0}));
    }
}

TEST_F(LevelsManagerTest, FinishingALevelUnlocksTheNextAndRewardsRefreshTheRecords) {
    struct Case {
        const char* name;
        int current;
        int sale;
        bool unlocksL1;
        Lines records;
    } cases[] = {
        {"the first level", 0, 600, true, {"records U*1 U0 U0", "records U*2 U0 U0"}},
        {"the last level", 2, 300, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::Close();
        ProgressStore::UnlockLevel("L2");
        ProgressStore::SaveCurrentLevelIndex(c.current);
        Start();
        RosterEvents events;

        Sell(c.sale);
        EXPECT_EQ(ProgressStore::IsLevelUnlocked("L1"), c.unlocksL1);
        EXPECT_EQ(events.log, c.records);
    }
}

// The level left still counts until the platform arrives; its first star unlocks the level after it, not
// the one after the level travelled to.
TEST_F(LevelsManagerTest, LevelLeftThatFinishesDuringTheJourneyUnlocksTheLevelAfterIt) {
    ProgressStore::UnlockLevel("L2");
    Start();
    Choose(2);
    RosterEvents events;

    Sell(300);
    EXPECT_TRUE(ProgressStore::IsLevelUnlocked("L1"));
    EXPECT_TRUE(roster->LevelsInfo().at(1).isUnlocked);
    EXPECT_EQ(events.log.back(), "records U1 U0 U*0");
}
