#include "services/AnalyticsManager.h"

#include "levels/LevelRig.h"
#include "platform/Preferences.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Runtime.h"
#include "ui/UILevelInfo.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The real roster of five levels over a store saved on level index 2 with index 4 unlocked, and the
// manager created before it, as the scene builder orders listeners before announcers.
class AnalyticsManagerTest : public testing::Test {
protected:
    static constexpr int kLevels = 5;

    void SetUp() override {
        Preferences::Close();
        _previous = Analytics::SetService(&recorded);
        for (int i = 0; i < kLevels; ++i) data[static_cast<size_t>(i)] = std::make_unique<LevelData>(Name(i));
        ProgressStore::UnlockLevel(Name(2));
        ProgressStore::UnlockLevel(Name(4));
        ProgressStore::SaveCurrentLevelIndex(2);
    }
    void TearDown() override {
        Analytics::SetService(_previous);
        Preferences::Close();
    }

    // Woken and through the roster's first frame, which starts the saved level.
    void Start(Scene& scene) {
        manager = &scene.CreateObject("Analytics").Add<AnalyticsManager>();
        std::vector<SceneObject*> levels;
        for (int i = 0; i < kLevels; ++i)
            levels.push_back(&AddLevel(scene, Name(i), *data[static_cast<size_t>(i)], 0.0f).Object());
        scene.CreateObject("Roster").Add<LevelsManager>()._levels = levels;
        scene.Wake();
        scene.Step(1.0f / 60.0f);
    }

    static std::string Name(int i) { return "L" + std::to_string(i); }
    static void Choose(int i) { UILevelInfo::OnLevelSelected.Raise(i); }

    RecordingAnalytics recorded;
    std::array<std::unique_ptr<LevelData>, kLevels> data;
    AnalyticsManager* manager = nullptr;

private:
    AnalyticsService* _previous = nullptr;
};

} // namespace

TEST_F(AnalyticsManagerTest, StartOnTheSavedLevelThenASwitchReportsTheLevelLeftAndTheNewOneEachSent) {
    Scene scene;
    Start(scene);
    EXPECT_EQ(recorded.Calls(), (Lines{"level_start(level_name=2)", "send"}));

    recorded.Clear();
    Choose(4);
    EXPECT_EQ(recorded.Calls(), (Lines{"level_finish(level_name=2, result=\"win\")", "send",
                                       "level_start(level_name=4)", "send"}));

    // Back again: the same maps, overwritten, keys still in their order.
    recorded.Clear();
    Choose(2);
    EXPECT_EQ(recorded.Calls(), (Lines{"level_finish(level_name=4, result=\"win\")", "send",
                                       "level_start(level_name=2)", "send"}));
}

TEST_F(AnalyticsManagerTest, ChoosingTheCurrentLevelOrReportingWhileDisabledSendsNothing) {
    Scene scene;
    Start(scene);
    recorded.Clear();
    Choose(2);
    EXPECT_TRUE(recorded.Calls().empty());

    manager->SetEnabled(false);
    Choose(4);
    EXPECT_TRUE(recorded.Calls().empty());
}
