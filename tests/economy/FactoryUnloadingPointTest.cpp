/*
 * Runs the factory's unloading point inside a simulated mowing field. A loaded vehicle under the
 * player's control enters the trigger, the point switches the input off and drives it to the
 * parking spot, hands the trailer's map to the manager and starts the unloading animation. The end
 * event of that animation makes the sale, which empties the trailer and fills the wallet, and the
 * input comes back. Some tests drive into the trigger with the joystick, others call
 * OnTriggerEnter directly to choose the exact moment. All of them go through FactoryField, which
 * sets up global state and restores it when it is destroyed.
 */
#include "economy/FactoryUnloadingPoint.h"

#include "economy/CoinsManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnloadHandler.h"
#include "economy/GrassCostInfo.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "mower/PlayerMove.h"
#include "platform/Animation.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrameLimit = 600; // ten seconds: far more than any drive, parking or unloading here takes

// The mowing field with the factory on it, woken, one frame run (the trailer has its capacity) and the
// level's prices sent. The factory's trigger stands across the vehicle's way north from its start; the
// parking point is its centre. Its unloading animation plays for half a second after "Collect", and its
// end event finishes the unloading, as the scene builder authors it.
struct FactoryField {
    TempDir data, prefs;
    // Read by the initialiser, before the constructor body changes the path, so the destructor can
    // put the old one back.
    std::string previousDataPath = Files::PersistentDataPath();
    Log::Sink previousSink;
    GrassCostInfo prices; // authored data outlives the scene
    std::unique_ptr<MowingScene> field;
    // These pointers refer to components owned by the scene and end with the field.
    FactoryUnloadingPoint* point = nullptr;
    FactoryManager* manager = nullptr;
    Animator* animator = nullptr;
    CoinsManager* wallet = nullptr;
    int entered = 0;

    FactoryField() {
        Files::SetPersistentDataPath(data.Path());
        // EXPECT is used because a fatal ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(Preferences::Open(prefs.Path()));
        previousSink = Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
        field = std::make_unique<MowingScene>();
        BuildFactory();
        wallet = &field->scene.CreateObject("Wallet").Add<CoinsManager>();
        field->Wake();
        prices.levelName = "Meadow";
        prices.grassPrice.Set(GrassLevel::LVL_1, 0.25f);
        prices.grassPrice.Set(GrassLevel::LVL_2, 1.5f);
        // Sent only after Wake, when the manager is listening; an earlier list would be missed.
        LevelManager::OnGrassCostInfoEvent.Raise(prices);
        FactoryUnloadingPoint::OnUnloadingPointEntered.Subscribe<&FactoryField::OnEntered>(this);
        field->Step();
    }
    ~FactoryField() {
        FactoryUnloadingPoint::OnUnloadingPointEntered.Unsubscribe<&FactoryField::OnEntered>(this);
        // The joystick axes are global, so a stick left pushed would drive the vehicle in the next
        // test.
        Joystick::SetAxes(0, 0);
        // The scene is destroyed before the sink, the preferences and the path are restored, so
        // its objects never run with those of another test.
        field.reset();
        Log::SetSink(previousSink);
        Preferences::Close();
        Files::SetPersistentDataPath(previousDataPath);
    }

    void BuildFactory() {
        SceneObject& factory = field->scene.CreateObject("Factory");
        factory.GetTransform().SetPosition({-6.5f, 0.0f, -2.5f});
        BoxCollider& trigger = factory.Add<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {2.0f, 1.0f, 2.0f};
        SceneObject& parking = field->scene.CreateObject("Parking", &factory);

        animator = &factory.Add<Animator>();
        const int idle = animator->AddState("Idle", 0.0f);
        const int unloading = animator->AddState("Unloading", 0.5f);
        // The trigger that the unload handler sets leads from Idle to Unloading, and the exit
        // transition returns to Idle after half a second. Unloading() therefore reads true only
        // while the animation plays.
        animator->AddTriggerTransition(idle, unloading, FactoryUnloadHandler::COLLECT_TRIGGER);
        animator->AddExitTransition(unloading, idle);
        FactoryUnloadHandler& handler = factory.Add<FactoryUnloadHandler>();
        handler._animator = animator;
        // The handler is captured by reference. It sits on the same object as the animator that
        // holds this callback, so the two belong to the same scene.
        animator->AddEndEvent(unloading, [&handler] { handler.UnloadFinished(); });
        manager = &factory.Add<FactoryManager>();
        point = &factory.Add<FactoryUnloadingPoint>();
        point->_targetPoint = &parking.GetTransform();
    }

    void OnEntered() { ++entered; }
    PlayerMove& Move() const { return *field->move; }
    PlayerTrailer& Trailer() const { return *field->trailer; }
    Collider& VehicleCollider() const { return *field->vehicle->Get<SphereCollider>(); }
    void Load(GrassLevel kind, int units) {
        // Grass goes in one unit at a time through the trailer's own method, so the trailer keeps
        // its own account of it.
        for (int i = 0; i < units; ++i) Trailer().AddGrass(kind, Color::White());
    }
    // Steps until `done` holds; false after the frame limit.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each step and once more at the end, so it must have no
        // side effects. If it already holds, no frame is run.
        for (int i = 0; i < kFrameLimit && !done(); ++i) field->Step();
        return done();
    }
    bool Unloading() const { return animator->IsInState("Unloading"); }
};

void StartAnotherDrive(FactoryField& f) {
    // A new drive replaces the one the unloading point began, which is one way of losing a
    // parking.
    f.Move().MoveToPoint({6, 0, 6});
}
void GiveControlBack(FactoryField& f) {
    f.field->EnableInput();
}

} // namespace

TEST(FactoryUnloadingPointTest, ALoadedVehicleIsParkedUnloadedAndPaidAndGetsItsControlBack) {
    FactoryField f;
    f.Load(GrassLevel::LVL_1, 11); // 2.75 coins
    f.Load(GrassLevel::LVL_2, 3);  // 4.5 coins
    f.field->EnableInput();
    Joystick::SetAxes(0, 1);
    ASSERT_TRUE(f.StepUntil([&] { return f.point->IsBusy(); })) << "the vehicle drives into the trigger";
    // The stick is released so that it does not push the vehicle once the input is given back.
    Joystick::SetAxes(0, 0);
    EXPECT_EQ(f.entered, 1);
    EXPECT_FALSE(f.Move().IsInputEnabled()) << "the factory has taken control";

    ASSERT_TRUE(f.StepUntil([&] { return f.Unloading(); })) << "parked, the unloading plays";
    // Busy covers only the drive to the parking spot; it ends when the animation starts, not when
    // the load is paid.
    EXPECT_FALSE(f.point->IsBusy());
    EXPECT_EQ(&f.manager->CollectedGrass(), &f.Trailer().GrassTypes()) << "the trailer's own map";
    EXPECT_LT((f.field->physicsBody->Position() - f.point->_targetPoint->Position()).Magnitude(), 0.71f);
    EXPECT_TRUE(f.Trailer().HasGrass()) << "sold only when the animation ends";

    ASSERT_TRUE(f.StepUntil([&] { return !f.Unloading(); }));
    // The empty trailer, the returned input and the coins are all in place by the frame in which
    // the animation is seen to end.
    EXPECT_FALSE(f.Trailer().HasGrass());
    EXPECT_TRUE(f.Move().IsInputEnabled());
    EXPECT_EQ(f.wallet->CoinsCount(), 8) << "7.25 rounded up";
    // The sum is in the saved progress too, not only in the wallet component.
    EXPECT_EQ(ProgressStore::CoinsCount(), 8);
    EXPECT_EQ(f.entered, 1);
}

TEST(FactoryUnloadingPointTest, IgnoresWhatItShouldNotUnload) {
    struct Case {
        const char* name;
        bool vehicle, grass, input;
    };
    // Each case turns off exactly one of the three conditions, so a failure points at the check
    // that is missing.
    const Case cases[] = {
        {"a collider without a vehicle", false, true, true},
        {"an empty trailer", true, false, true},
        {"a vehicle someone else is driving (input off)", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactoryField f;
        if (c.grass) f.Load(GrassLevel::LVL_1, 5);
        if (c.input) f.field->EnableInput();
        // The number changes with each drive started, so an equal value afterwards proves that
        // none was, even a short one.
        const uint32_t drive = f.Move().DriveGeneration();

        // The entry is reported by hand, without driving. The gather zone's box serves as a
        // collider that is not the vehicle's.
        f.point->OnTriggerEnter(c.vehicle ? f.VehicleCollider() : *f.field->gatherZone->Get<BoxCollider>());
        f.field->Step(5);
        EXPECT_FALSE(f.point->IsBusy());
        EXPECT_EQ(f.entered, 0);
        EXPECT_EQ(f.Move().DriveGeneration(), drive) << "no drive started";
        // The input must be left as it was found; an ignored entry neither takes control nor gives
        // it.
        EXPECT_EQ(f.Move().IsInputEnabled(), c.input);
    }
}

TEST(FactoryUnloadingPointTest, AnEntryWhileBusyIsIgnored) {
    FactoryField f;
    f.Load(GrassLevel::LVL_1, 5);
    f.field->EnableInput();
    f.point->OnTriggerEnter(f.VehicleCollider());
    ASSERT_TRUE(f.point->IsBusy());

    // The player's hand comes back in the same frame and the vehicle enters again before the point has
    // looked: that entry must neither start a second parking nor listen twice.
    f.field->EnableInput();
    const uint32_t drive = f.Move().DriveGeneration();
    f.point->OnTriggerEnter(f.VehicleCollider());
    EXPECT_EQ(f.entered, 1);
    EXPECT_EQ(f.Move().DriveGeneration(), drive);
    // A second parking would have switched the input off again, so this shows that the player
    // keeps control.
    EXPECT_TRUE(f.Move().IsInputEnabled());
}

TEST(FactoryUnloadingPointTest, AParkingTakenOverFreesThePointAndUnloadsNothing) {
    struct Case {
        const char* name;
        void (*takeOver)(FactoryField&);
    };
    const Case cases[] = {
        {"another drive starts", StartAnotherDrive},
        {"the player gets control back", GiveControlBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactoryField f;
        f.Load(GrassLevel::LVL_1, 5);
        f.field->EnableInput();
        f.point->OnTriggerEnter(f.VehicleCollider());
        // One frame lets the parking get under way, so the takeover interrupts a drive and not
        // just the entry.
        f.field->Step();
        ASSERT_TRUE(f.point->IsBusy());

        c.takeOver(f);
        // One frame is enough for the point to notice that the vehicle is no longer its own.
        f.field->Step();
        EXPECT_FALSE(f.point->IsBusy());
        f.field->Step(kFrameLimit);
        EXPECT_FALSE(f.Unloading());
        // After 600 frames a half-second unloading would be over and the animator back in Idle.
        // The map that was not handed over and the grass still aboard show that none took place in
        // between.
        EXPECT_NE(&f.manager->CollectedGrass(), &f.Trailer().GrassTypes());
        EXPECT_TRUE(f.Trailer().HasGrass());

        // An entry with the input off is ignored, so control must be with the player before the
        // point can serve the vehicle again.
        f.field->EnableInput();
        f.point->OnTriggerEnter(f.VehicleCollider());
        EXPECT_TRUE(f.point->IsBusy()) << "a later entry is served again";
        // The abandoned parking counts as an entry too, so the second one makes 2.
        EXPECT_EQ(f.entered, 2);
    }
}
