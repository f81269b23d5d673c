// The platform's journeys, the bridge, the water tiles and the riders on the deck.
#include "levels/BridgeHandler.h"
#include "levels/BridgeRaiseState.h"
#include "levels/LevelsManager.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "levels/PlatformRiders.h"
#include "levels/WaterTiles.h"
#include "platform/Animator.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

constexpr float kStep = 0.25f; // seconds: a two-second journey takes eight steps, then one to arrive
constexpr Vector3 kBaseStart{10.0f, 1.5f, -3.0f};

struct JourneyCounts {
    int started = 0, arrived = 0;
    JourneyCounts() {
        PlatformMoveBetweenLevels::OnPlatformStartMoving.Subscribe<&JourneyCounts::OnStarted>(this);
        PlatformMoveBetweenLevels::OnPlatformArrived.Subscribe<&JourneyCounts::OnArrived>(this);
    }
    ~JourneyCounts() {
        PlatformMoveBetweenLevels::OnPlatformStartMoving.Unsubscribe<&JourneyCounts::OnStarted>(this);
        PlatformMoveBetweenLevels::OnPlatformArrived.Unsubscribe<&JourneyCounts::OnArrived>(this);
    }
    void OnStarted() { ++started; }
    void OnArrived() { ++arrived; }
};

// The base at kBaseStart with its platform; woken by the test once the rest is built.
struct Platform {
    Scene scene;
    SceneObject& base = scene.CreateObject("Base");
    PlatformMoveBetweenLevels& platform = base.Add<PlatformMoveBetweenLevels>();
    JourneyCounts counts;

    explicit Platform(Curve curve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {
        platform._moveCurve = std::move(curve);
        base.GetTransform().SetPosition(kBaseStart);
    }
    // A level placed at x; its y and z are the level's, not the platform's.
    static void Place(float x) { LevelsManager::OnNewLevelSelected.Raise({x, 40.0f, 77.0f}); }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) scene.Step(kStep);
    }
    Vector3 Position() const { return base.GetTransform().Position(); }
    // Steps until the next arrival; false if none came within ten seconds.
    bool RunToArrival() {
        const int before = counts.arrived;
        for (int i = 0; i < 40 && counts.arrived == before; ++i) scene.Step(kStep);
        return counts.arrived > before;
    }
};

struct RaisedCount {
    int count = 0;
    RaisedCount() { BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Subscribe<&RaisedCount::On>(this); }
    ~RaisedCount() { BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Unsubscribe<&RaisedCount::On>(this); }
    void On() { ++count; }
};

// The base with its bridge, authored as the game's: folded until "Raise" unfolds it, open until "Lower" folds
// it again, half a second each way; the unfolding state carries the BridgeRaiseState. Woken.
struct Bridge : Platform {
    SceneObject& bridge = scene.CreateObject("Bridge", &base);
    Animator& animator = bridge.Add<Animator>();
    BridgeHandler& handler = bridge.Add<BridgeHandler>();
    RaisedCount raised;

    Bridge() {
        const int folded = animator.AddState("Folded", 0.0f);
        const int raising = animator.AddState("Raising", 0.5f);
        const int open = animator.AddState("Open", 0.0f);
        const int lowering = animator.AddState("Lowering", 0.5f);
        animator.AddTriggerTransition(folded, raising, BridgeHandler::RAISE_TRIGGER);
        animator.AddExitTransition(raising, open);
        animator.AddTriggerTransition(open, lowering, BridgeHandler::LOWER_TRIGGER);
        animator.AddExitTransition(lowering, folded);
        animator.AddBehaviour<BridgeRaiseState>(raising);
        scene.Wake();
    }
    // Steps for three seconds after an arrival; the notice must come exactly as the unfolding ends.
    void RunThroughTheRaise() {
        bool unfolding = false;
        const int before = raised.count;
        for (int i = 0; i < 12; ++i) {
            scene.Step(kStep);
            if (raised.count == before) {
                unfolding = unfolding || animator.IsInState("Raising");
            } else {
                EXPECT_TRUE(unfolding && !animator.IsInState("Raising"))
                    << "noticed once the unfolding is over";
            }
        }
    }
};

// Within float rounding of positions some hundred units from the origin.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(TravelTest, AJourneyFollowsTheCurveOnlyAlongXAndArrivesTheStepAfterItsDuration) {
    Platform p;
    p.scene.Wake();
    Platform::Place(30.0f); // before any frame, so the first step, inside the placement, adds no time
    EXPECT_EQ(p.counts.started, 1);
    EXPECT_TRUE(p.platform.IsMoving());

    p.Run(4); // 1 s
    EXPECT_FLOAT_EQ(p.Position().x, 20.0f) << "half-way";
    EXPECT_FLOAT_EQ(p.Position().y, kBaseStart.y);
    EXPECT_FLOAT_EQ(p.Position().z, kBaseStart.z);

    p.Run(4); // 2 s
    EXPECT_FLOAT_EQ(p.Position().x, 30.0f);
    EXPECT_EQ(p.counts.arrived, 0);
    EXPECT_TRUE(p.platform.IsMoving());

    p.Run(1);
    EXPECT_EQ(p.counts.arrived, 1);
    EXPECT_FALSE(p.platform.IsMoving());
    EXPECT_EQ(p.Position(), Vector3(30.0f, kBaseStart.y, kBaseStart.z));
    p.Run(8);
    EXPECT_EQ(p.counts.arrived, 1);
    EXPECT_EQ(p.counts.started, 1);
}

TEST(TravelTest, ACurveOutsideZeroToOneNeverCarriesThePlatformBeyondItsEnds) {
    const struct {
        const char* name;
        Curve curve;
        float targetX;
    } cases[] = {
        {"overshoots, heading right", Curve({{0, 0}, {0.5f, 1.6f}, {1, 1}}), 30.0f},
        {"dips below 0, heading right", Curve({{0, 0}, {0.5f, -0.7f}, {1, 1}}), 30.0f},
        {"overshoots, heading left", Curve({{0, 0}, {0.5f, 1.6f}, {1, 1}}), -10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform p(c.curve);
        p.scene.Wake();
        Platform::Place(c.targetX);
        const float low = std::min(kBaseStart.x, c.targetX), high = std::max(kBaseStart.x, c.targetX);
        float lowest = kBaseStart.x, highest = kBaseStart.x;
        for (int i = 0; i < 9; ++i) {
            p.Run(1);
            lowest = std::min(lowest, p.Position().x);
            highest = std::max(highest, p.Position().x);
        }
        EXPECT_EQ(p.counts.arrived, 1);
        EXPECT_GE(lowest, low);
        EXPECT_LE(highest, high);
        EXPECT_FLOAT_EQ(p.Position().x, c.targetX);
    }
}

TEST(TravelTest, APlacementDuringAJourneyReplacesItWithoutAnEarlyArrival) {
    Platform p;
    p.scene.Wake();
    Platform::Place(30.0f);
    p.Run(4); // half-way, at 20
    Platform::Place(60.0f);
    EXPECT_EQ(p.counts.started, 2);

    p.Run(5); // when the first journey would have arrived
    EXPECT_EQ(p.counts.arrived, 0);
    EXPECT_TRUE(p.platform.IsMoving());
    EXPECT_LT(p.Position().x, 60.0f);
    EXPECT_GT(p.Position().x, 20.0f) << "on from where it stood";

    p.Run(4); // the second journey's whole duration and the step after
    EXPECT_EQ(p.counts.arrived, 1);
    EXPECT_FLOAT_EQ(p.Position().x, 60.0f);
    p.Run(8);
    EXPECT_EQ(p.counts.arrived, 1);
}

TEST(TravelTest, WaterTilesTakeTurnsUnderThePlacedLevels) {
    Scene scene;
    SceneObject& first = scene.CreateObject("Water 1");
    SceneObject& second = scene.CreateObject("Water 2");
    first.GetTransform().SetPosition({0.0f, -0.1f, 5.0f});
    second.GetTransform().SetPosition({0.0f, -0.2f, 5.0f});
    WaterTiles& tiles = scene.CreateObject("Water").Add<WaterTiles>();
    tiles._firstTile = &first;
    tiles._secondTile = &second;
    scene.Wake();

    const struct {
        float x;
        SceneObject* moved;
        SceneObject* resting;
    } placements[] = {{51.2f, &second, &first}, {102.4f, &first, &second}, {153.6f, &second, &first}};
    float restingX = 0.0f;
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.x);
        LevelsManager::OnNewLevelSelected.Raise({placement.x, 3.0f, 12.0f});
        const Vector3 moved = placement.moved->GetTransform().Position();
        EXPECT_FLOAT_EQ(moved.x, placement.x);
        EXPECT_FLOAT_EQ(moved.z, 12.0f);
        EXPECT_FLOAT_EQ(moved.y, placement.moved == &first ? -0.1f : -0.2f) << "keeps its own height";
        EXPECT_FLOAT_EQ(placement.resting->GetTransform().Position().x, restingX) << "under the level left";
        restingX = placement.x;
    }
}

// The vehicle (with its physics body) and the trailer stand on the deck but are roots of their own. The
// curve stops short of the target, so the arrival's final snap has to be carried over too.
TEST(TravelTest, RidersKeepTheirPlaceOnTheDeckAndArriveWhereTheyStood) {
    Platform p(Curve::Linear(0.0f, 0.0f, 1.0f, 0.8f));
    SceneObject& vehicle = p.scene.CreateObject("Vehicle");
    vehicle.GetTransform().SetPosition(kBaseStart + Vector3(2.0f, 0.0f, 1.0f));
    PhysicsBody& body = vehicle.Add<PhysicsBody>();
    vehicle.Add<SphereCollider>().radius = 0.5f;
    SceneObject& trailer = p.scene.CreateObject("Trailer");
    trailer.GetTransform().SetPosition(kBaseStart + Vector3(-1.0f, 0.0f, 1.0f));
    PlatformRiders& riders = p.base.Add<PlatformRiders>();
    riders._riders = {&vehicle.GetTransform(), &trailer.GetTransform()};
    p.scene.Wake();
    p.Run(1);

    auto expectOnDeck = [&](const char* when) {
        SCOPED_TRACE(when);
        const Vector3 deck = p.Position();
        ExpectNear(vehicle.GetTransform().Position(), deck + Vector3(2.0f, 0.0f, 1.0f));
        ExpectNear(trailer.GetTransform().Position(), deck + Vector3(-1.0f, 0.0f, 1.0f));
    };
    Platform::Place(51.2f);
    for (int i = 0; i < 4; ++i) {
        p.Run(1);
        expectOnDeck("on the way");
    }
    Platform::Place(102.4f); // a new choice on the way
    p.Run(9);
    ASSERT_EQ(p.counts.arrived, 1);
    EXPECT_FLOAT_EQ(p.Position().x, 102.4f);
    expectOnDeck("on arrival");
    p.Run(2);
    expectOnDeck("after the physics has stepped");
    ExpectNear(body.Position(), p.Position() + Vector3(2.0f, 0.0f, 1.0f)); // the body went along
}

TEST(TravelTest, TheFirstJourneyLowersNothingAndEveryArrivalGivesOneNoticeOnceTheBridgeIsUp) {
    Bridge b;
    EXPECT_FALSE(b.animator.IsEnabled()) << "holds its authored pose";
    Platform::Place(51.2f);
    EXPECT_FALSE(b.animator.IsTriggerSet(BridgeHandler::LOWER_TRIGGER));
    ASSERT_TRUE(b.RunToArrival());
    EXPECT_TRUE(b.animator.IsEnabled());
    EXPECT_EQ(b.raised.count, 0);
    b.RunThroughTheRaise();
    EXPECT_EQ(b.raised.count, 1);
    EXPECT_TRUE(b.animator.IsInState("Open"));

    Platform::Place(102.4f);
    EXPECT_TRUE(b.animator.IsTriggerSet(BridgeHandler::LOWER_TRIGGER));
    ASSERT_TRUE(b.RunToArrival());
    EXPECT_EQ(b.raised.count, 1);
    b.RunThroughTheRaise();
    EXPECT_EQ(b.raised.count, 2);
    EXPECT_TRUE(b.animator.IsInState("Open"));
}

// A journey that starts while the bridge still unfolds: the unfolding ends during the journey, which must
// not hand the vehicle back; the next arrival does.
TEST(TravelTest, AJourneyStartedWhileTheBridgeRisesCancelsThatNotice) {
    Bridge b;
    Platform::Place(51.2f);
    ASSERT_TRUE(b.RunToArrival());
    b.scene.Step(kStep);
    ASSERT_TRUE(b.animator.IsInState("Raising"));
    Platform::Place(102.4f);
    ASSERT_TRUE(b.RunToArrival());
    EXPECT_EQ(b.raised.count, 0);
    b.RunThroughTheRaise();
    EXPECT_EQ(b.raised.count, 1);
    EXPECT_TRUE(b.animator.IsInState("Open"));
}

// A second "Lower" while the bridge folds would wait in the folded state and fold it again right after the
// next raise, under the vehicle's wheels.
TEST(TravelTest, AReplacedJourneyLeavesTheBridgeUpAfterItsArrival) {
    Bridge b;
    Platform::Place(51.2f);
    ASSERT_TRUE(b.RunToArrival());
    b.RunThroughTheRaise();
    Platform::Place(102.4f);
    b.scene.Step(kStep);
    b.scene.Step(kStep);
    ASSERT_TRUE(b.animator.IsInState("Lowering"));
    Platform::Place(153.6f);
    ASSERT_TRUE(b.RunToArrival());
    b.RunThroughTheRaise();
    EXPECT_EQ(b.raised.count, 2);
    EXPECT_TRUE(b.animator.IsInState("Open"));
    EXPECT_FALSE(b.animator.IsTriggerSet(BridgeHandler::LOWER_TRIGGER));
}
