/*
 * Drives a PlayerTrailer through filling, upgrading and emptying, and checks its load, readouts,
 * events and cutter. Capacity comes from the level in ProgressStore, looked up when the trailer
 * starts and again when the upgrade event is raised. The store and the events are shared by all
 * tests in the process, so the fixture closes Preferences before and after each test, and the
 * event recorder unsubscribes when it goes.
 */
#include "trailer/PlayerTrailer.h"

#include "foundation/ProgressStore.h"
#include "platform/Preferences.h"
#include "trailer/TrailerRig.h"
#include "upgrades/TrailerCapacityUpgradableItem.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Records what the trailer announces while alive.
struct TrailerEvents {
    std::vector<int> capacities;
    int fulls = 0;
    TrailerEvents() {
        PlayerTrailer::OnTrailerCapacityChanged.Subscribe<&TrailerEvents::OnCapacity>(this);
        PlayerTrailer::OnTrailerIsFull.Subscribe<&TrailerEvents::OnFull>(this);
    }
    // The events are static and outlive this object, so leaving it subscribed would let a later
    // trailer call into a dead recorder.
    ~TrailerEvents() {
        PlayerTrailer::OnTrailerCapacityChanged.Unsubscribe<&TrailerEvents::OnCapacity>(this);
        PlayerTrailer::OnTrailerIsFull.Unsubscribe<&TrailerEvents::OnFull>(this);
    }
    void OnCapacity(int tenths) { capacities.push_back(tenths); }
    void OnFull() { ++fulls; }
};

// Capacities per level: 50, 505, 19 and 0 units, posed at upgrade frames 0, 2, 4 and 1.
const std::vector<TrailerCapacity::TrailerInfo> kCapacities = {{50, 0}, {505, 2}, {19, 4}, {0, 1}};
// One look per capacity row: at most 40 load particles, paint rows of 10 units, and half a growth
// frame per unit.
const std::vector<Sheaf::SheafInfo> kLooks(4, Sheaf::SheafInfo{40, 10, 1.0f, 0.5f});

class PlayerTrailerTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); } // a fresh, in-memory store: level 0
    void TearDown() override { Preferences::Close(); }

    static TrailerRig MakeRig() { return TrailerRig(MakeCapacityTable(kCapacities), MakeSheafTable(kLooks)); }
};

} // namespace

TEST_F(PlayerTrailerTest, CapacitySetUpFollowsTheSavedLevelAndAnnouncesTenthsTruncated) {
    // Made before the rig, because the trailer already announces its capacity while the rig is
    // being built.
    TrailerEvents events;
    TrailerRig rig(MakeCapacityTable(kCapacities), MakeSheafTable(kLooks));
    EXPECT_EQ(rig.trailer->TrailerCapacity(), 50);

    struct Case {
        int level, capacity, tenths;
        float width; // upgrade frame / 4 + 1
    } cases[] = {{1, 505, 50, 1.5f}, {2, 19, 1, 2.0f}, {0, 50, 5, 1.0f}};
    for (const Case& c : cases) {
        // The level is read when the event arrives, so it has to be saved first.
        ProgressStore::SaveTrailerCapacityLvl(c.level);
        TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Raise();
        EXPECT_EQ(rig.trailer->TrailerCapacity(), c.capacity) << "level " << c.level;
        EXPECT_EQ(events.capacities.back(), c.tenths) << "level " << c.level;
        EXPECT_FLOAT_EQ(rig.ModelWidth(), c.width) << "level " << c.level;
    }
    // The leading 5 is the start at level 0. Tenths are cut, not rounded: 505 gives 50 and 19
    // gives 1.
    EXPECT_EQ(events.capacities, (std::vector<int>{5, 50, 1, 5}));
}

// A damaged store can hold any level: the trailer takes the nearest row, so it never ends with no capacity
// (which would read as full for good).
TEST_F(PlayerTrailerTest, SavedLevelOutsideTheTableTakesTheNearestRow) {
    // Only rows 0 and 1 exist here, so level 2 is the first one past the end and -1 the first
    // before the start.
    TrailerEvents events;
    TrailerRig rig(MakeCapacityTable({{50, 0}, {505, 2}}), MakeSheafTable(kLooks));
    struct Case {
        int level, capacity, frame;
    } cases[] = {{999, 505, 2}, {-1, 50, 0}, {2, 505, 2}};
    for (const Case& c : cases) {
        ProgressStore::SaveTrailerCapacityLvl(c.level);
        TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Raise();
        EXPECT_EQ(rig.trailer->TrailerCapacity(), c.capacity) << "level " << c.level;
        EXPECT_EQ(rig.upgrade->UpgradeFrame(), c.frame) << "level " << c.level;
    }
    EXPECT_EQ(events.capacities.size(), 4u) << "the start and every set-up announce";
}

TEST_F(PlayerTrailerTest, UnitThatFillsTheTrailerStopsTheCutterAndAnnouncesItOnce) {
    TrailerRig rig = MakeRig();
    // One unit short of the capacity of 50, so the single AddGrass() below is the one that fills
    // it.
    rig.Pass(49, GrassLevel::LVL_2);
    rig.rotator->StartRotating();
    ASSERT_EQ(rig.CutterSpeed(), 10.0f);
    TrailerEvents events;

    rig.trailer->AddGrass(GrassLevel::LVL_5, Color(1, 0, 0));
    EXPECT_EQ(rig.trailer->TotalGrassCount(), 50);
    EXPECT_TRUE(rig.trailer->IsFull());
    EXPECT_EQ(rig.trailer->GrassTypes()[GrassLevel::LVL_5], 1);
    EXPECT_EQ(rig.CutterSpeed(), 0.0f);
    EXPECT_TRUE(rig.FullAnimationOn());
    EXPECT_EQ(events.fulls, 1);
    EXPECT_EQ(rig.sheafParticles->CurrentParticlesCount(), 40) << "the particle cap";
    EXPECT_EQ(rig.colors->PixelPosX(), 0);
    // Fifty units fill five rows; with three rows the position wraps, and 5 mod 3 is 2.
    EXPECT_EQ(rig.colors->PixelPosY(), 2) << "50 units in rows of 10, three rows";

    // Full already: nothing fits, yet the stop, the animation and the event come again.
    rig.rotator->StartRotating();
    // Switched off by hand, so that finding it on again proves the second call set it.
    rig.animator->SetBool("IsFull", false);
    rig.trailer->AddGrass(GrassLevel::LVL_6, Color(0, 1, 0));
    EXPECT_EQ(rig.trailer->TotalGrassCount(), 50);
    EXPECT_FALSE(rig.trailer->GrassTypes().ContainsKey(GrassLevel::LVL_6));
    // Only LVL_2 from the pass and LVL_5 from the filling unit; the refused LVL_6 leaves no entry.
    EXPECT_EQ(rig.trailer->GrassTypes().Count(), 2);
    EXPECT_EQ(rig.colors->PixelPosX(), 0) << "nothing painted";
    EXPECT_EQ(rig.CutterSpeed(), 0.0f);
    EXPECT_TRUE(rig.FullAnimationOn());
    EXPECT_EQ(events.fulls, 2);
}

TEST_F(PlayerTrailerTest, PassCuttingMoreThanFitsFillsTheTrailerAndClampsTheCounter) {
    TrailerRig rig = MakeRig();
    rig.Pass(38);
    ASSERT_EQ(rig.trailer->GrassCountForUI(), 38);
    EXPECT_EQ(rig.counterLabel->GetText(), "3");
    const uint64_t uploads = rig.colors->GrassColorTexture().Version();

    TrailerEvents events;
    // Only 12 of these 30 units fit. The counter would reach 38 + 30 = 68 and is held at 50, which
    // shows as 5.
    rig.Pass(30);
    EXPECT_EQ(rig.trailer->TotalGrassCount(), 50);
    EXPECT_EQ(rig.trailer->GrassTypes()[GrassLevel::LVL_1], 50);
    EXPECT_EQ(rig.trailer->GrassCountForUI(), 50);
    EXPECT_EQ(rig.counterLabel->GetText(), "5");
    EXPECT_EQ(rig.slider->Value(), 1.0f);
    EXPECT_EQ(events.fulls, 1);
    EXPECT_EQ(rig.colors->GrassColorTexture().Version(), uploads + 1) << "one upload per pass";
}

// The load goes to 9 and then 19 of 50, a fill of 0.18 and 0.38, and 19 shows as 1. Taking 25 from
// the counter's 19 would give -6, which is held at 0, while the slider stays at 0.38 because it
// follows the load and not the counter.
TEST_F(PlayerTrailerTest, CounterShowsTruncatedTenthsAndSliderTheFill) {
    TrailerRig rig = MakeRig();
    struct Case {
        int pass;
        const char* shown;
        float fill;
    } cases[] = {{9, "0", 0.18f}, {10, "1", 0.38f}, {0, "1", 0.38f}, {-25, "0", 0.38f}};
    for (const Case& c : cases) {
        // Only positive numbers mow a pass; 0 and -25 go straight to the readout update and leave
        // the load as it is.
        if (c.pass > 0)
            rig.Pass(c.pass);
        else
            rig.trailer->UpdateGrassCounterAndSliderUI(c.pass);
        EXPECT_EQ(rig.counterLabel->GetText(), c.shown) << "after a pass of " << c.pass;
        EXPECT_FLOAT_EQ(rig.slider->Value(), c.fill) << "after a pass of " << c.pass;
    }
    EXPECT_EQ(rig.trailer->GrassCountForUI(), 0) << "the counter never drops below 0";
}

TEST_F(PlayerTrailerTest, ResetEmptiesTheSameMapAndEveryReadout) {
    TrailerRig rig = MakeRig();
    rig.Pass(20, GrassLevel::LVL_3);
    rig.Pass(30, GrassLevel::LVL_1);
    ASSERT_TRUE(rig.trailer->IsFull());
    // The address is kept to show that a reset clears the map in place, so references taken
    // earlier stay valid.
    const GrassTypeCounts* map = &rig.trailer->GrassTypes();
    ASSERT_EQ(rig.SheafHeight(), 10.0f) << "50 units at half a frame each, held at the last of 10 frames";

    rig.trailer->ResetTrailer();
    EXPECT_FALSE(rig.trailer->HasGrass());
    EXPECT_FALSE(rig.trailer->IsFull());
    EXPECT_EQ(&rig.trailer->GrassTypes(), map);
    EXPECT_TRUE(map->Empty());
    EXPECT_EQ(rig.counterLabel->GetText(), "0");
    EXPECT_EQ(rig.slider->Value(), 0.0f);
    EXPECT_FALSE(rig.FullAnimationOn());
    EXPECT_EQ(rig.sheafParticles->CurrentParticlesCount(), 0);
    EXPECT_EQ(rig.particles->ParticleCount(), 0);
    EXPECT_EQ(rig.SheafHeight(), 0.0f);
    EXPECT_EQ(rig.CutterSpeed(), 0.0f) << "the cutter waits for the next gather zone";

    rig.Pass(1, GrassLevel::LVL_4);
    // The first unit after the reset lands on pixel (0, 0), so the paint position started over as
    // well.
    EXPECT_EQ(rig.colors->GrassColorTexture().GetPixel(0, 0), Color::FromBytes(0, 128, 64));
    EXPECT_EQ(map->Count(), 1);
    EXPECT_EQ(rig.trailer->GrassCountForUI(), 1);
}

// Level 1 holds 505 units, so the 50 on board no longer fill the trailer. The upgrade lifts the
// limit but does not restart the cutter or end the full animation.
TEST_F(PlayerTrailerTest, CapacityUpgradeWhileFullKeepsTheLoadAndLetsMowingGoOn) {
    TrailerRig rig = MakeRig();
    rig.Pass(60);
    ASSERT_TRUE(rig.trailer->IsFull());

    ProgressStore::SaveTrailerCapacityLvl(1);
    TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Raise();
    EXPECT_EQ(rig.trailer->TotalGrassCount(), 50);
    EXPECT_FALSE(rig.trailer->IsFull());
    EXPECT_TRUE(rig.FullAnimationOn()) << "stays on until the trailer is emptied";
    EXPECT_EQ(rig.CutterSpeed(), 0.0f);

    // The new units add to the kept load, 50 + 5, and the fill is measured against the new
    // capacity.
    rig.Pass(5);
    EXPECT_EQ(rig.trailer->TotalGrassCount(), 55);
    EXPECT_EQ(rig.trailer->GrassCountForUI(), 55);
    EXPECT_FLOAT_EQ(rig.slider->Value(), 55.0f / 505.0f);
}

TEST_F(PlayerTrailerTest, TrailerOfNoCapacityIsFullWithoutDividingByZero) {
    // Row 3 has capacity 0; it is saved before the rig is built so that the trailer starts with
    // it.
    ProgressStore::SaveTrailerCapacityLvl(3);
    TrailerEvents events;
    TrailerRig rig = MakeRig();
    EXPECT_EQ(events.capacities, std::vector<int>{0});
    EXPECT_TRUE(rig.trailer->IsFull());
    // A load of 0 out of 0 is defined as 1, in line with IsFull().
    EXPECT_EQ(rig.trailer->TrailerLoad(), 1.0f);

    rig.trailer->AddGrass(GrassLevel::LVL_1, Color(1, 1, 1));
    // The 7 units are held to the capacity of 0, so the counter still shows "0".
    rig.trailer->UpdateGrassCounterAndSliderUI(7);
    EXPECT_EQ(rig.trailer->TotalGrassCount(), 0);
    EXPECT_TRUE(rig.trailer->GrassTypes().Empty());
    // The refused unit announces the full trailer even though nothing was ever loaded.
    EXPECT_EQ(events.fulls, 1);
    EXPECT_EQ(rig.counterLabel->GetText(), "0");
    EXPECT_EQ(rig.slider->Value(), 1.0f);
    rig.trailer->ResetTrailer();
    // Emptying changes nothing here, as a trailer without capacity still counts as full.
    EXPECT_EQ(rig.slider->Value(), 1.0f);
}
