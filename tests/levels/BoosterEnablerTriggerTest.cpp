/*
 * Drives booster enablers by calling their trigger handler directly, with no physics step, and
 * checks what is revealed, announced and saved. Build makes the scene from whatever the progress
 * store holds, so calling it a second time in a test stands for a restart of the game. The store
 * is closed before and after each test, which keeps progress from leaking between them.
 */
#include "levels/BoosterEnablerTrigger.h"

#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "levels/LevelRig.h"
#include "mower/PlayerMove.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts one enabler's announcements. It unsubscribes through its pointer when destroyed, so it
// must go before the enabler does; as a local of the test body it ends before TearDown drops the
// scene.
struct FiredCount {
    BoosterEnablerTrigger* enabler;
    int count = 0;
    explicit FiredCount(BoosterEnablerTrigger& e) : enabler(&e) {
        enabler->OnBoosterActivated.Subscribe<&FiredCount::On>(this);
    }
    ~FiredCount() { enabler->OnBoosterActivated.Unsubscribe<&FiredCount::On>(this); }
    // An event that names a different enabler is not counted, so the count also checks the
    // argument.
    void On(BoosterEnablerTrigger& fired) { count += &fired == enabler ? 1 : 0; }
};

// The level "Meadow" with two enablers, each revealing its own pickup, and two colliders to drive in: the
// vehicle's (its object carries a PlayerMove) and a crate's. Neither object is ever woken: the enablers only
// look at what the entering object carries.
class BoosterEnablerTriggerTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override {
        scene.reset();
        Preferences::Close();
    }

    void Build() {
        // Destroys the old scene before the new one is created; assignment alone would let both
        // exist for a moment.
        scene.reset();
        scene = std::make_unique<Scene>();
        level = &AddLevel(*scene, "Meadow", data, 0.0f);
        for (size_t i = 0; i < enablers.size(); ++i) {
            SceneObject& object = scene->CreateObject("Enabler", &level->Object());
            object.Add<BoxCollider>().isTrigger = true;
            enablers[i] = &object.Add<BoosterEnablerTrigger>();
            pickups[i] = &scene->CreateObject("Pickup", &level->Object());
            pickups[i]->SetActive(false);
            enablers[i]->_boosterObject = pickups[i];
            // The position in this list is the index under which the booster is saved: the second
            // enabler is booster 1 of "Meadow".
            level->_boosters.push_back(enablers[i]);
        }
        SceneObject& vehicleObject = scene->CreateObject("Vehicle");
        vehicleObject.Add<PlayerMove>();
        vehicle = &vehicleObject.Add<BoxCollider>();
        vehicleObject.SetActive(false);
        SceneObject& crateObject = scene->CreateObject("Crate");
        crate = &crateObject.Add<BoxCollider>();
        crateObject.SetActive(false);
        // Waking comes last, when the enablers have their pickups and the level has its list.
        scene->Wake();
    }
    Collider& TriggerOf(int i) const { return *enablers[static_cast<size_t>(i)]->Get<Collider>(); }

    // Declared before the scene so that it is destroyed after it, since the level keeps pointers
    // into this data.
    LevelData data{"Meadow"};
    std::unique_ptr<Scene> scene;
    LevelManager* level = nullptr;
    std::array<BoosterEnablerTrigger*, 2> enablers{};
    std::array<SceneObject*, 2> pickups{};
    Collider* vehicle = nullptr;
    Collider* crate = nullptr;
};

} // namespace

TEST_F(BoosterEnablerTriggerTest, VehicleRevealsThePickupOnceAndOtherCollidersAreIgnored) {
    Build();
    FiredCount fired(*enablers[1]);

    enablers[1]->OnTriggerEnter(*crate);
    EXPECT_EQ(fired.count, 0);
    EXPECT_FALSE(pickups[1]->ActiveSelf());

    enablers[1]->OnTriggerEnter(*vehicle);
    // The handler is called again although the first entry disabled the trigger, so the enabler
    // itself must ignore the repeat.
    enablers[1]->OnTriggerEnter(*vehicle);
    EXPECT_EQ(fired.count, 1);
    EXPECT_TRUE(pickups[1]->ActiveSelf());
    EXPECT_FALSE(TriggerOf(1).IsEnabled());
    EXPECT_TRUE(ProgressStore::IsBoosterActivated("Meadow", 1));
    EXPECT_FALSE(ProgressStore::IsBoosterActivated("Meadow", 0));
    EXPECT_FALSE(pickups[0]->ActiveSelf());
}

TEST_F(BoosterEnablerTriggerTest, FiringOnALaterVisitIsRecordedAndSpentEnablersStayOffAfterARestart) {
    Build();
    // Switching the level off and on goes through its enabling again without rebuilding anything.
    level->Object().SetActive(false);
    level->Object().SetActive(true); // a second visit
    enablers[0]->OnTriggerEnter(*vehicle);
    EXPECT_TRUE(ProgressStore::IsBoosterActivated("Meadow", 0));

    Build(); // the next start, from the same saved progress
    EXPECT_FALSE(enablers[0]->Object().ActiveSelf()) << "fired: created switched off";
    EXPECT_TRUE(enablers[1]->Object().ActiveSelf());
    // The saved record switches off the enabler but does not bring back the pickup it had
    // revealed.
    EXPECT_FALSE(pickups[0]->ActiveSelf());
}
