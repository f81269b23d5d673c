/*
 * Steps a vehicle through a mowing scene and checks how it picks its direction and speed, from the
 * stick, from drives to a point and from parking at the factory. The fixture builds and wakes the
 * field on temporary storage; tests then set the joystick, raise game events or start a drive,
 * step frames and read the direction, speed and body position. Input starts switched off, so tests
 * of the stick must enable it first. A drive switches input off, and enabling input again ends the
 * drive. Joystick axes, shader globals, log sink and stored levels are shared by the whole
 * process.
 */
#include "mower/PlayerMove.h"

#include "economy/FactoryManager.h"
#include "foundation/ProgressStore.h"
#include "levels/BridgeHandler.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "mower/KnifeBlades.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "platform/Shader.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "ui/UILevelSelectorView.h"
#include "upgrades/KnifePowerUpgradableItem.h"
#include "upgrades/PlayerSpeedUpgradableItem.h"
#include "upgrades/UIUpgradeView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float kDt = MowingScene::kStep;
constexpr float kBlend = 5.0f * kDt; // turn and smoothing rates of 5 per second, over one frame

// Counts parked events for as long as it lives. Declared inside a test body, it unsubscribes
// before TearDown() destroys the field, which the stored reference to the vehicle requires.
struct ParkedListener {
    PlayerMove& move;
    int raised = 0;
    explicit ParkedListener(PlayerMove& m) : move(m) {
        move.OnPlayerParked.Subscribe<&ParkedListener::OnParked>(this);
    }
    ~ParkedListener() { move.OnPlayerParked.Unsubscribe<&ParkedListener::OnParked>(this); }
    void OnParked() { ++raised; }
};

// The vehicle on the field's -x/-z corner, the field woken, no frame run yet. Without a level table the
// vehicle drives without cutting, so the grass never changes its speed unless a test hands the table over.
class PlayerMoveTest : public testing::Test {
protected:
    void SetUp() override {
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        ASSERT_TRUE(Preferences::Open(_prefs.Path()));
        // Swallows log output of any level; the tests here make no claims about messages.
        _previousSink = Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
        field = std::make_unique<MowingScene>();
        field->Wake();
        move = field->move;
    }
    void TearDown() override {
        // The axes are global, so a stick left pushed would steer the next test's vehicle.
        Joystick::SetAxes(0, 0);
        field.reset();
        Log::SetSink(_previousSink);
        Preferences::Close();
        Files::SetPersistentDataPath(_previousDataPath);
    }

    Vector3 Position() const { return field->physicsBody->Position(); }
    // Steps until the drive direction is zero; returns the frames it took, or -1 after `limit`.
    int StepUntilStopped(int limit) {
        for (int i = 1; i <= limit; ++i) {
            field->Step();
            if (move->Direction().SqrMagnitude() == 0.0f) return i;
        }
        return -1;
    }

    std::unique_ptr<MowingScene> field;
    PlayerMove* move = nullptr;

private:
    TempDir _data, _prefs;
    std::string _previousDataPath;
    Log::Sink _previousSink;
};

TEST_F(PlayerMoveTest, StartsAtTheConstructionSpeedAndEasesTowardsItsLevel) {
    const Vector3 start = field->options.vehicleStart;
    // Holds before any frame has run, so waking alone publishes the position.
    EXPECT_EQ(Shader::GetGlobalVector(PropertyId("_PlayerPos")), Vector4(start.x, start.y, start.z, 0));
    EXPECT_FALSE(move->IsInputEnabled());
    EXPECT_EQ(move->CurrentSpeed(), 10.0f) << "whatever the table says";
    EXPECT_EQ(move->Speed(), 6.0f);
    EXPECT_EQ(move->PlayerPower(), 2.0f);
    EXPECT_EQ(field->blades->CurrentBladeIndex(), 0);

    field->Step();
    EXPECT_FLOAT_EQ(move->CurrentSpeed(), 10.0f + (6.0f - 10.0f) * kBlend) << "also while standing";
    // A frame closes the same fraction of the remaining gap, so the speed nears 6 without having
    // to hit it exactly; hence the tolerance.
    field->Step(300);
    EXPECT_NEAR(move->CurrentSpeed(), 6.0f, 1e-4f);
}

TEST_F(PlayerMoveTest, TheStickOnlyChoosesTheDirection) {
    struct Case {
        float h, v;
        Vector3 direction;
    };
    // (0.3, 0.4) has length 0.5 and is scaled up to (0.6, 0.8). The last pair has length of about
    // 7e-6, below the limit, although it is deflected on both axes.
    const Case cases[] = {
        {1, 0, {1, 0, 0}},         {0, -1, {0, 0, -1}}, {0.3f, 0.4f, {0.6f, 0, 0.8f}},
        {2e-5f, 0, {1, 0, 0}},     // a touch drives at full speed
        {5e-6f, 5e-6f, {0, 0, 0}}, // below 1e-5 is no deflection at all
    };
    field->EnableInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ", " + std::to_string(c.v));
        Joystick::SetAxes(c.h, c.v);
        field->Step();
        EXPECT_EQ(move->Direction(), c.direction);
        EXPECT_EQ(field->physicsBody->Velocity(), c.direction * move->CurrentSpeed());
    }
}

TEST_F(PlayerMoveTest, ReleasingTheStickStopsAtOnceAndPushingAgainResumesAtSpeed) {
    field->EnableInput();
    Joystick::SetAxes(1, 0);
    // Gives the speed time to ease from its initial 10 down to about 6, the value expected again
    // after the stop.
    field->Step(120);
    Joystick::SetAxes(0, 0);
    field->Step();
    EXPECT_EQ(field->physicsBody->Velocity(), Vector3::Zero());
    const Vector3 stopped = Position();
    field->Step(10);
    EXPECT_EQ(Position(), stopped);

    Joystick::SetAxes(0, 1);
    field->Step();
    EXPECT_NEAR(field->physicsBody->Velocity().z, 6.0f, 1e-3f) << "no ramp from rest";
}

TEST_F(PlayerMoveTest, GrassResistingBeyondTheCutterPowerSlowsTheVehicle) {
    struct Case {
        float power, resistance, speed;
    };
    // The speed loses what the resistance has beyond the power: 5 against 2 leaves 6 - 3 = 3,
    // while 2 against 2 costs nothing. In the last case the excess is 200 but the loss stops at
    // 100, which gives -94.
    const Case cases[] = {{2, 0, 6}, {2, 2, 6}, {2, 5, 3}, {0, 200, 6 - 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.power) + " against " + std::to_string(c.resistance));
        move->SetPlayerPower(c.power);
        move->SetGrassResistance(c.resistance);
        // The cases share one vehicle, so the speed eases from where the previous case left it and
        // needs many frames to settle.
        field->Step(400);
        EXPECT_NEAR(move->CurrentSpeed(), c.speed, 1e-3f);
    }
    // A negative speed pushes the vehicle against its drive.
    field->EnableInput();
    Joystick::SetAxes(1, 0);
    field->Step();
    EXPECT_LT(field->physicsBody->Velocity().x, -90.0f);
}

TEST_F(PlayerMoveTest, BodyTurnsTowardsTheDriveAndTheTrailerTowardsTheBody) {
    field->EnableInput();
    Joystick::SetAxes(1, 0);
    field->Step();
    const Vector3 body = (Vector3(0, 0, 1) + (Vector3(1, 0, 0) - Vector3(0, 0, 1)) * kBlend).Normalized();
    EXPECT_EQ(field->body->Forward(), body);
    // The trailer eases towards the direction the body has already turned to in this same frame,
    // not towards the stick. Turning the trailer before the body would break this value.
    const Vector3 trailer = (Vector3(0, 0, 1) + (body - Vector3(0, 0, 1)) * kBlend).Normalized();
    EXPECT_EQ(field->trailerNode->Forward(), trailer);

    field->Step(200);
    EXPECT_EQ(field->body->Forward(), Vector3(1, 0, 0));
}

TEST_F(PlayerMoveTest, InputFollowsTheGameEvents) {
    struct Case {
        const char* event;
        void (*raise)();
        bool enabled;
    };
    // The platform event comes between the enabling ones, so that each of those starts with input
    // off and has something to change.
    const Case cases[] = {
        {"bridge raised", [] { BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Raise(); }, true},
        {"platform leaves", [] { PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise(); }, false},
        {"upgrade panel closed", [] { UIUpgradeView::OnUpgradeWindowDisabled.Raise(); }, true},
        {"platform leaves", [] { PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise(); }, false},
        {"level selector closed", [] { UILevelSelectorView::OnLevelSelectorDisabled.Raise(); }, true},
    };
    // The stick stays pushed throughout, so the direction depends only on whether input is
    // enabled.
    Joystick::SetAxes(0, 1);
    field->Step();
    EXPECT_EQ(move->Direction(), Vector3::Zero()) << "input starts off";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        c.raise();
        EXPECT_EQ(move->IsInputEnabled(), c.enabled);
        // Switching off clears the direction within the event itself, while switching on shows
        // only after the next frame has read the stick.
        if (!c.enabled) {
            EXPECT_EQ(move->Direction(), Vector3::Zero()) << "stops at once";
        }
        field->Step();
        EXPECT_EQ(move->Direction(), c.enabled ? Vector3(0, 0, 1) : Vector3::Zero());
    }

    PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise();
    // Puts something in the trailer, so that finding it empty afterwards proves the unload event
    // emptied it as well as giving input back.
    field->trailer->AddGrass(GrassLevel::LVL_2, Color::White());
    FactoryManager::OnTrailerUnloaded.Raise();
    EXPECT_TRUE(move->IsInputEnabled());
    EXPECT_FALSE(field->trailer->HasGrass());
}

TEST_F(PlayerMoveTest, UpgradesReloadSpeedAndPowerAndEndAPowerBooster) {
    struct Step {
        const char* what;
        void (*act)(PlayerMove&);
        float speed, power;
        int blade;
    };
    // The rows build on each other. The speed upgrade drops power from the booster's 6 to the
    // saved level's 2, although power was not what was upgraded. The later booster returns to 3,
    // the level saved in between, and the blade follows the power throughout.
    const Step steps[] = {
        {"booster", [](PlayerMove& m) { m.StartBooster(); }, 6, 6, 2},
        {"speed upgrade",
         [](PlayerMove&) {
             // Saved first, because the handler reloads the level from the store when the event is
             // raised.
             ProgressStore::SavePlayerSpeedLvl(1);
             PlayerSpeedUpgradableItem::OnPlayerSpeedChanged.Raise();
         },
         8, 2, 0},
        {"power upgrade",
         [](PlayerMove&) {
             ProgressStore::SaveKnifePowerLvl(1);
             KnifePowerUpgradableItem::OnKnifePowerChanged.Raise();
         },
         8, 3, 1},
        {"booster", [](PlayerMove& m) { m.StartBooster(); }, 8, 6, 2},
        {"booster ends", [](PlayerMove& m) { m.StopBooster(); }, 8, 3, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*move);
        EXPECT_EQ(move->Speed(), step.speed);
        EXPECT_EQ(move->PlayerPower(), step.power);
        EXPECT_EQ(field->blades->CurrentBladeIndex(), step.blade);
    }
}

TEST_F(PlayerMoveTest, DrivesItselfToAPointMowingOnTheWay) {
    field->HandOverGrassTable();
    field->EnableInput();
    Joystick::SetAxes(0, 1); // ignored while the drive has the vehicle
    const int grassBefore = field->CountNonGrass();
    const Vector3 target = field->options.vehicleStart + Vector3(4, 0, 3);

    move->MoveToPoint(target);
    EXPECT_FALSE(move->IsInputEnabled());
    // The offset (4, 0, 3) has length 5, so the unit direction is (0.8, 0, 0.6).
    EXPECT_EQ(move->Direction(), Vector3(0.8f, 0, 0.6f));
    ASSERT_GT(StepUntilStopped(200), 0);
    EXPECT_LE((target - Position()).SqrMagnitude(), 0.5f);
    EXPECT_GT(field->CountNonGrass(), grassBefore);

    field->Step(); // the velocity of the arriving frame still carries it one step
    const Vector3 arrived = Position();
    field->Step(20);
    EXPECT_EQ(Position(), arrived);
    EXPECT_FALSE(move->IsInputEnabled()) << "input comes back only through an event";

    // The squared distance is 0.25 + 0.04 = 0.29, within the 0.5 that counts as arrived.
    move->MoveToPoint(arrived + Vector3(0.5f, 0, 0.2f)); // already there: ends within the call
    EXPECT_EQ(move->Direction(), Vector3::Zero());
}

TEST_F(PlayerMoveTest, ADriveNotYetArrivedGivesWayToThePlayerAndToTheNextDrive) {
    const Vector3 start = field->options.vehicleStart;
    {
        SCOPED_TRACE("the stick takes over, and drives on through the old target");
        move->MoveToPoint(start + Vector3(3, 0, 0));
        field->Step(5);
        // Ends the drive after five frames. Were it still running, it would clear the direction on
        // reaching start.x + 3, and the check inside the loop would fail on that frame.
        field->EnableInput();
        Joystick::SetAxes(1, 0);
        for (int i = 0; i < 60; ++i) {
            field->Step();
            ASSERT_EQ(move->Direction(), Vector3(1, 0, 0)) << "frame " << i;
        }
        EXPECT_GT(Position().x, start.x + 4.0f);
    }
    {
        SCOPED_TRACE("a second drive passes through the first one's target");
        Joystick::SetAxes(0, 0);
        const Vector3 from = Position();
        move->MoveToPoint(from + Vector3(0, 0, 2));
        // The first target lies on the way to the second, so a first drive left running would stop
        // the vehicle about three units short.
        move->MoveToPoint(from + Vector3(0, 0, 5));
        ASSERT_GT(StepUntilStopped(200), 0);
        EXPECT_LE((from + Vector3(0, 0, 5) - Position()).SqrMagnitude(), 0.5f);
    }
}

TEST_F(PlayerMoveTest, ParksAtTheFactoryAndSaysSoOnceTheTrailerFacesMinusX) {
    ParkedListener parked(*move);
    // Without the table nothing could be mown, and the unchanged grass count below would prove
    // nothing.
    field->HandOverGrassTable();
    const Vector3 target = field->options.vehicleStart + Vector3(0, 0, 3);
    move->MoveToFactoryPoint(target);
    EXPECT_EQ(parked.raised, 0) << "never during the call";

    ASSERT_GT(StepUntilStopped(200), 0);
    EXPECT_LE((target - Position()).SqrMagnitude(), 0.5f);
    const int grass = field->CountNonGrass();
    int frames = 0;
    // The frame limit ends the loop if the event never comes; the count checked after it then
    // fails.
    while (parked.raised == 0 && frames++ < 200) {
        ASSERT_EQ(move->Direction(), Vector3::Zero()) << "the vehicle stands while the trailer turns";
        field->Step();
    }
    EXPECT_EQ(parked.raised, 1);
    EXPECT_EQ(field->trailerNode->Forward(), Vector3(-1, 0, 0));
    EXPECT_EQ(field->CountNonGrass(), grass) << "no mowing while parking";
    field->Step(30);
    EXPECT_EQ(parked.raised, 1);

    // With neither a way to drive nor a turn to make, the event still waits for the next frame, so
    // callers can count on it never arriving inside their own call.
    move->MoveToFactoryPoint(Position()); // there already, facing -x already
    EXPECT_EQ(parked.raised, 1) << "still never during the call";
    field->Step();
    EXPECT_EQ(parked.raised, 2);
}

TEST_F(PlayerMoveTest, ATrailerFacingPlusXStillSwingsRoundToPark) {
    ParkedListener parked(*move);
    field->Step();
    // Exactly opposite to the parking direction, where blending and normalising alone gets stuck:
    // with a blend of 0.1, x goes from 1 to 1 - 0.2 = 0.8 and normalises back to 1. The trailer
    // needs a sideways push to come round.
    field->trailerNode->LookAlong({1, 0, 0});
    move->MoveToFactoryPoint(Position());
    int frames = 0;
    while (parked.raised == 0 && frames++ < 120) field->Step();
    EXPECT_EQ(parked.raised, 1);
    EXPECT_EQ(field->trailerNode->Forward(), Vector3(-1, 0, 0));
}

TEST_F(PlayerMoveTest, AFactoryDriveThePlayerTookOverNeverParks) {
    ParkedListener parked(*move);
    move->MoveToFactoryPoint(field->options.vehicleStart + Vector3(3, 0, 0));
    field->Step(5);
    field->EnableInput();
    Joystick::SetAxes(1, 0);
    field->Step(60); // on through the factory point
    EXPECT_EQ(move->Direction(), Vector3(1, 0, 0));
    Joystick::SetAxes(0, 0);
    // Standing still again must not revive the abandoned parking. 200 frames is also the limit
    // within which a real parking has to finish.
    field->Step(200);
    EXPECT_EQ(parked.raised, 0);
}

TEST_F(PlayerMoveTest, PublishesItsPositionOnlyWhileItDrives) {
    const PropertyId playerPos("_PlayerPos");
    field->EnableInput();
    // A marker value the vehicle would overwrite if it published while standing with input
    // enabled.
    Shader::SetGlobalVector(playerPos, Vector4(7, 7, 7, 7));
    field->Step(3);
    EXPECT_EQ(Shader::GetGlobalVector(playerPos), Vector4(7, 7, 7, 7));

    Joystick::SetAxes(0, 1);
    field->Step(3);
    // Compares with the transform's position, read after the last frame; the fourth component is
    // published as 0.
    const Vector3 p = field->vehicle->GetTransform().Position();
    EXPECT_EQ(Shader::GetGlobalVector(playerPos), Vector4(p.x, p.y, p.z, 0));
}

} // namespace
