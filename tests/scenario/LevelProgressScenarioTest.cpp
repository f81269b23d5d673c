// Levels over a restart, on the shipped scene played the way --autoplay plays it: the first sale finishes
// the first level (its target is lowered to one load here), which opens the second; the driver drives onto
// the map, chooses the second level and rides there. Then the process "restarts" (scene and store closed and
// opened again on the same data folder): the game starts on the second level, with the first level's star.

#include "app/AutoplayPlan.h"
#include "economy/CoinsManager.h"
#include "foundation/ProgressStore.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "levels/LevelsManager.h"
#include "mower/PlayerMove.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;

class LevelProgressScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        _previousData = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        Preferences::Close();
        Preferences::Open(_data.Path());
        _content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
        _content->levels[0].field.grassInfo._levelGrassCount = _content->upgrades.trailerCapacities[0].trailerCapacity;
    }
    void TearDown() override {
        Joystick::SetAxes(0, 0);
        BackgroundWriter::Shared().Flush();
        Preferences::Close();
        Files::SetPersistentDataPath(_previousData);
    }

    TempDir _data;
    std::string _previousData;
    std::unique_ptr<FieldContentPack> _content;
};

TEST_F(LevelProgressScenarioTest, FinishTheFirstLevelSailToTheSecondAndResumeThereAfterARestart) {
    const std::string first = _content->levels[0].field.level, second = _content->levels[1].field.level;
    int coins = 0;
    {
        Scene scene;
        SceneBuilder builder(scene, *_content);
        builder.Build();
        AutoplayPlan plan(builder, *_content);
        int frame = 0;
        for (; frame < 20'000; ++frame) {
            plan.Step();
            scene.Step(kDt);
            if (plan.Journeys() == 1 && builder.Vehicle().move->IsInputEnabled()) break;
        }
        ASSERT_LT(frame, 20'000) << "the first level finished and the journey to the second took under six minutes";
        EXPECT_EQ(builder.Roster()->CurrentLevelIndex(), 1);
        EXPECT_TRUE(builder.Levels()[1].level->ActiveSelf());
        EXPECT_FALSE(builder.Levels()[0].level->ActiveSelf()) << "the level left is hidden on arrival";
        EXPECT_NEAR(builder.Base().base->GetTransform().Position().x,
                    builder.Levels()[1].level->GetTransform().Position().x, 1e-3f)
            << "the base docked at the second level";
        coins = builder.Coins()->CoinsCount();
    }
    BackgroundWriter::Shared().Flush();
    Preferences::Close(); // the process ends...
    Preferences::Open(_data.Path()); // ...and starts again on the same data folder

    EXPECT_TRUE(ProgressStore::IsStarCollectedInLevel(first, 0));
    EXPECT_TRUE(ProgressStore::IsLevelUnlocked(second));
    EXPECT_EQ(ProgressStore::CurrentLevelIndex(), 1);
    Scene scene;
    SceneBuilder builder(scene, *_content);
    builder.Build();
    EXPECT_EQ(builder.Coins()->CoinsCount(), coins);
    for (int i = 0; i < 600 && !builder.Vehicle().move->IsInputEnabled(); ++i) scene.Step(kDt);
    ASSERT_TRUE(builder.Vehicle().move->IsInputEnabled()) << "the start's journey ended";
    EXPECT_EQ(builder.Roster()->CurrentLevelIndex(), 1);
    EXPECT_TRUE(builder.Levels()[1].level->ActiveSelf());
    EXPECT_FALSE(builder.Levels()[0].level->ActiveSelf());
    const std::map<int, LevelInfo>& records = builder.Roster()->LevelsInfo();
    EXPECT_GE(records.at(0).starsCount, 1);
    EXPECT_EQ(records.at(0).starsCount, ProgressStore::CountCollectedStarsInLevel(first));
    EXPECT_TRUE(records.at(1).isSelected);
    EXPECT_TRUE(records.at(1).isUnlocked);
    EXPECT_FALSE(records.at(2).isUnlocked);
}

} // namespace
