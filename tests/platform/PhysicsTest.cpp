/*
 * Tests trigger callbacks, body movement and sphere casts on small scenes advanced by hand. Car
 * and Box attach a TriggerLog to each object, and these append to one shared log, so a test can
 * compare the exact order of events across objects. In a frame the bodies move first, then
 * overlaps are reported, then OnUpdate runs, so a velocity set by Driver acts from the next step.
 * SphereCastTest needs no steps: it wakes a fixed set of tiles and queries them directly.
 */
#include "platform/Physics.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// One frame at 60 per second, so a speed of 6 moves a body 0.1 a step.
constexpr float kDt = 1.0f / 60.0f;

// Records "Receiver<Other enter" / "Receiver<Other exit" and, on request, each frame's update, so a test
// sees both sides of every overlap and where in the frame it was reported.
class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : _log(log) {}
    bool logUpdates = false;
    bool disableOwnColliderOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        _log.push_back(Object().Name() + "<" + other.Object().Name() + " enter");
        // Removes the collider while the enter callbacks are still being delivered.
        if (disableOwnColliderOnEnter) Get<Collider>()->SetEnabled(false);
    }
    void OnTriggerExit(Collider& other) override {
        _log.push_back(Object().Name() + "<" + other.Object().Name() + " exit");
    }
    void OnUpdate() override {
        if (logUpdates) _log.push_back(Object().Name() + " update");
    }

private:
    // Held by reference so that several objects write into one list and their relative order is
    // kept.
    std::vector<std::string>& _log;
};

// Sets its body's velocity every frame, as the vehicle's driving does.
class Driver : public Component {
public:
    Vector3 velocity;
    // Runs after the frame's physics step, so the first step still uses the body's initial
    // velocity.
    void OnUpdate() override { Get<PhysicsBody>()->SetVelocity(velocity); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Callers may still add components or change the body before waking the scene. The radius of
    // 0.5 is what the contact distances in the tests are built on.
    SceneObject& Car(Vector3 position) {
        SceneObject& car = scene.CreateObject("Car");
        car.GetTransform().SetPosition(position);
        car.Add<PhysicsBody>();
        car.Add<SphereCollider>().radius = 0.5f;
        car.Add<TriggerLog>(log);
        return car;
    }
    SceneObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger,
                     SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        // Local to the parent when there is one, otherwise the same as the world position.
        o.GetTransform().SetLocalPosition(position);
        BoxCollider& box = o.Add<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        o.Add<TriggerLog>(log);
        return o;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kDt);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    Scene scene;
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsOnceAfterTheStep) {
    SceneObject& car = Car({-3, 0, 0});
    car.Add<Driver>().velocity = {6, 0, 0};
    SceneObject& zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    zone.Get<TriggerLog>()->logUpdates = true;
    // Lies outside the range checked at the end, so the test fails if no enter is ever seen.
    float carXAtEnter = 100.0f;
    scene.Wake();

    // 90 frames carry the car about 9 units from x = -3, well past the far side of the zone.
    for (int frame = 0; frame < 90; ++frame) {
        // Marks where this frame's entries begin, since the log is not cleared between frames.
        size_t before = log.size();
        scene.Step(kDt);
        for (size_t i = before; i < log.size(); ++i) {
            if (log[i] != "Car<Zone enter") continue;
            carXAtEnter = car.GetTransform().Position().x;
            // Reported after the step, before this frame's updates.
            ASSERT_LT(i + 2, log.size());
            EXPECT_EQ(log[i + 1], "Zone<Car enter");
            EXPECT_EQ(log[i + 2], "Zone update");
        }
    }
    // The update lines served only to show the order within a frame; without them the overlap
    // events can be compared exactly.
    std::erase(log, std::string("Zone update"));
    EXPECT_EQ(log, (std::vector<std::string>{"Car<Zone enter", "Zone<Car enter", "Car<Zone exit",
                                             "Zone<Car exit"}));
    // Judged where the step left the car (touching at x -1.01, moving 0.1 a step), not where it began it.
    EXPECT_GT(carXAtEnter, -1.01f);
    EXPECT_LT(carXAtEnter, -0.95f);
}

TEST_F(PhysicsTest, EndingAnOverlapByDisablingSendsNoExitAndReEnablingEntersAtTheNextStep) {
    struct Case {
        const char* how;
        // Called with false to end the overlap and with true to restore it. The lambdas capture
        // nothing, so they convert to this plain pointer.
        void (*disable)(SceneObject& zone, bool enabled);
    };
    const Case cases[] = {
        {"collider", [](SceneObject& zone, bool on) { zone.Get<BoxCollider>()->SetEnabled(on); }},
        {"object", [](SceneObject& zone, bool on) { zone.SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh scene and log per case, so the first case's objects cannot overlap with the
        // second's.
        Scene local;
        std::vector<std::string> seen;
        SceneObject& car = local.CreateObject("Car");
        car.Add<PhysicsBody>();
        car.Add<SphereCollider>();
        car.Add<TriggerLog>(seen);
        SceneObject& zone = local.CreateObject("Zone");
        zone.Add<BoxCollider>().isTrigger = true;
        zone.Add<TriggerLog>(seen);
        local.Wake();
        local.Step(kDt);
        ASSERT_EQ(seen, (std::vector<std::string>{"Car<Zone enter", "Zone<Car enter"}));

        c.disable(zone, false);
        // Several steps, so an exit that came late would be noticed too.
        for (int i = 0; i < 5; ++i) local.Step(kDt);
        EXPECT_EQ(seen.size(), 2u) << "no exit when the overlap is ended by disabling";

        c.disable(zone, true);
        EXPECT_EQ(seen.size(), 2u) << "nothing before the step";
        local.Step(kDt);
        EXPECT_EQ(seen, (std::vector<std::string>{"Car<Zone enter", "Zone<Car enter", "Car<Zone enter",
                                                  "Zone<Car enter"}));
    }
}

TEST_F(PhysicsTest, ATriggerMayDisableItsOwnColliderInItsEnterCallback) {
    Car({0, 0, 0});
    SceneObject& pickup = Box("Pickup", {0, 0, 0}, {1, 1, 1}, true);
    pickup.Get<TriggerLog>()->disableOwnColliderOnEnter = true;
    // A second trigger around the same spot shows that removing the pickup during delivery does
    // not lose the other overlap's enter.
    Box("Field", {0, 0, 0}, {8, 1, 8}, true);
    scene.Wake();
    Steps(5);
    // The pickup's overlap began in the step, so both sides heard of it; then it ended without an exit.
    EXPECT_EQ(Count("Pickup<Car enter"), 1);
    EXPECT_EQ(Count("Car<Pickup enter"), 1);
    // Disabling ends an overlap silently, unlike moving apart.
    EXPECT_EQ(Count("Car<Pickup exit"), 0);
    EXPECT_EQ(Count("Car<Field enter"), 1);
    EXPECT_FALSE(pickup.Get<BoxCollider>()->IsInWorld());
}

TEST_F(PhysicsTest, LeavingOneZoneAndEnteringTheNextInOneStepReportsTheExitFirst) {
    SceneObject& car = Car({-1, 0, 0});
    Box("A", {-1, 0, 0}, {1, 1, 1}, true);
    Box("B", {3, 0, 0}, {1, 1, 1}, true);
    scene.Wake();
    scene.Step(kDt);
    // Drops the enter for A, so only the events of the jump are compared.
    log.clear();
    // A jump of 4 units ends one overlap and begins the other within a single step.
    car.GetTransform().SetPosition({3, 0, 0}); // moved by code, as the platform carries the vehicle
    scene.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"Car<A exit", "A<Car exit", "Car<B enter", "B<Car enter"}));
}

TEST_F(PhysicsTest, ADynamicBodyDrivenIntoAFenceSlidesAlongIt) {
    SceneObject& car = Car({0, 0.3f, 0});
    // The diagonal push has a part into the fence, which must be stopped, and a part along it,
    // which must survive. The upward part checks that height is left alone.
    car.Add<Driver>().velocity = {3, 2, 3};
    Box("Fence", {0, 0, 2}, {40, 1, 1}, false); // its near face at z = 1.5
    scene.Wake();
    // Two seconds at 3 per second would give x near 6 when unhindered, so the bound of 5.5 below
    // allows little loss from sliding.
    Steps(120);

    Vector3 p = car.GetTransform().Position();
    // The near face at 1.5 less the radius 0.5 leaves the centre at 1.0, with 0.02 allowed for
    // contact tolerance.
    EXPECT_LE(p.z, 1.0f + 0.02f) << "stopped at the fence less its radius";
    EXPECT_GT(p.z, 0.9f);
    EXPECT_GT(p.x, 5.5f) << "kept sliding along it";
    EXPECT_FLOAT_EQ(p.y, 0.3f) << "the simulation never moves the height";
    PhysicsBody& body = *car.Get<PhysicsBody>();
    // The velocity keeps its vertical part although the height does not follow it.
    EXPECT_FLOAT_EQ(body.Velocity().y, 2.0f);
    EXPECT_EQ(body.Position(), p);
    EXPECT_FLOAT_EQ(car.GetTransform().Rotation().Yaw(), 0.0f) << "collisions do not turn a frozen body";
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsVelocityThroughSolidColliders) {
    SceneObject& platform = Car({0, 0, 0});
    platform.Get<PhysicsBody>()->SetKinematic(true);
    // Set once and without a Driver, so the body must keep its velocity by itself.
    platform.Get<PhysicsBody>()->SetVelocity({0, 0, 3});
    Box("Fence", {0, 0, 2}, {40, 1, 1}, false);
    scene.Wake();
    Steps(60);
    // 60 steps of 0.05 reach z = 3, beyond the fence that fills z from 1.5 to 2.5.
    EXPECT_NEAR(platform.GetTransform().Position().z, 3.0f, 0.01f);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsWhenCodeMovesThem) {
    Car({0, 0, 0});
    SceneObject& level = scene.CreateObject("Level");
    level.GetTransform().SetPosition({10, 0, 0});
    Box("Zone", {10, 0, 0}, {1, 1, 1}, true, &level); // world (20, 0, 0): far from the car
    scene.Wake();
    Steps(2);
    EXPECT_TRUE(log.empty());

    // Only the parent moves: -10 plus the local 10 puts the zone at x = 0. The collider has to
    // take up its world position from the whole chain of parents.
    level.GetTransform().SetPosition({-10, 0, 0}); // the zone now sits on the car
    scene.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"Car<Zone enter", "Zone<Car enter"}));

    // The zone is now at x = 10. An overlap ended by movement does send an exit.
    level.GetTransform().SetPosition({0, 0, 0});
    scene.Step(kDt);
    EXPECT_EQ(Count("Car<Zone exit"), 1);
}

TEST_F(PhysicsTest, AFlatBoxIsLoggedAndStillBuilt) {
    std::vector<std::string> warnings;
    Log::Sink previous =
        Log::SetSink([&warnings](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Warning) warnings.emplace_back(message);
        });
    Car({0, 0, 0});
    // A depth of 0 gives the box no volume, yet it must still act as a trigger.
    SceneObject& strip = Box("Strip", {0, 0, 0}, {4, 1, 0}, true);
    scene.Wake();
    scene.Step(kDt);
    // Restored before the ASSERT, which may return early and would leave a sink referring to a
    // destroyed local.
    Log::SetSink(std::move(previous));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Strip"), std::string::npos);
    EXPECT_TRUE(strip.Get<BoxCollider>()->IsInWorld());
    EXPECT_EQ(Count("Car<Strip enter"), 1);
}

// Two field tiles side by side with a gap between them, as the mowing cast meets them.
class SphereCastTest : public ::testing::Test {
protected:
    static constexpr int kTiles = 8;
    static constexpr int kOther = 9;

    void SetUp() override {
        Tile("West", {-2.25f, 0, 0}, 3.5f, kTiles); // x from -4 to -0.5
        Tile("East", {1.1f, 0, 0}, 1.8f, kTiles);   // x from 0.2 to 2
        Tile("Road", {0, 0, 5}, 1.8f, kOther);      // x from -0.9 to 0.9, z from 4.1 to 5.9
        scene.Wake();
    }
    SceneObject& Tile(const char* name, Vector3 position, float width, int layer) {
        SceneObject& o = scene.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        BoxCollider& box = o.Add<BoxCollider>();
        box.isTrigger = true;
        // The height of 0.1 puts the top face at y = 0.05, the level that the expected points and
        // distances use.
        box.size = {width, 0.1f, 1.8f};
        return o;
    }
    // Casts straight down and returns the name of the object hit, or "none". A miss must also
    // leave the hit without a collider.
    const char* Cast(Vector3 origin, float radius, float maxDistance, LayerMask mask) {
        RaycastHit hit;
        if (!Physics::SphereCast(scene, origin, radius, {0, -1, 0}, hit, maxDistance, mask)) {
            EXPECT_EQ(hit.collider, nullptr);
            return "none";
        }
        return hit.Object()->Name().c_str();
    }

    Scene scene;
};

// A tile that contains the cast's centre wins, even when another tile's middle is closer. At x =
// -0.55 West's middle is 1.7 away and East's 1.65, yet West is chosen. Otherwise the nearest
// middle decides: at x = -0.3 West's edge is 0.2 away and East's 0.5, but East's middle is closer
// by 1.4 to 1.95.
TEST_F(SphereCastTest, PicksTheColliderUnderTheCentreElseTheNearestOnTheMaskWithinReach) {
    const LayerMask tiles = LayerMask::GetMask({kTiles});
    struct Case {
        Vector3 origin;
        // Reach is measured from the origin to the tile's top, without taking off the radius. From
        // y = 5 the top is 4.95 away, so 4.9 misses and 4.96 hits.
        float radius, maxDistance;
        LayerMask mask;
        const char* expected;
    } cases[] = {
        {{-0.55f, 1, 0}, 1, 10, tiles, "West"},  // West holds the centre, East's is nearer
        {{0.3f, 1, 0}, 1, 10, tiles, "East"},    // spans both; East holds the centre
        {{-0.3f, 1, 0}, 1, 10, tiles, "East"},   // in the gap: West's edge is nearer, East's centre
        {{0.0f, 1, 0}, 0.1f, 10, tiles, "none"}, // a small disc in the gap touches neither
        {{0.3f, 1, 0}, 1, 10, LayerMask::GetMask({kOther}), "none"},
        {{0.0f, 1, 4.5f}, 1, 10, LayerMask::Everything(), "Road"},
        {{0.0f, 1, 4.5f}, 1, 10, tiles, "none"}, // Road is on another layer
        {{0.3f, 5, 0}, 1, 4.9f, tiles, "none"},  // the tiles' tops (0.05) lie beyond reach
        {{0.3f, 5, 0}, 1, 4.96f, tiles, "East"},
        {{0.3f, -1, 0}, 1, 10, tiles, "none"}, // the tiles lie above the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "origin x " << c.origin.x << " y " << c.origin.y << " z " << c.origin.z << " radius "
                     << c.radius << " reach " << c.maxDistance);
        EXPECT_STREQ(Cast(c.origin, c.radius, c.maxDistance, c.mask), c.expected);
    }
}

TEST_F(SphereCastTest, ReportsThePointAndDistanceAndSeesTilesMovedSinceTheStep) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(scene, {-1, 3, 0.5f}, 1, {0, -1, 0}, hit, 10, LayerMask::Everything()));
    EXPECT_EQ(hit.Object()->Name(), "West");
    // The origin is above West, so the point lies straight below it and the distance is 3 - 0.05 =
    // 2.95.
    EXPECT_EQ(hit.point, (Vector3{-1, 0.05f, 0.5f}));
    EXPECT_FLOAT_EQ(hit.distance, 2.95f);

    ASSERT_TRUE(Physics::SphereCast(scene, {0, 3, 0}, 1, {0, -1, 0}, hit, 10, LayerMask::GetMask({kTiles})));
    EXPECT_EQ(hit.Object()->Name(), "East");
    // x = 0 falls in the gap, so the point is moved to East's edge at 0.2.
    EXPECT_EQ(hit.point, (Vector3{0.2f, 0.05f, 0})) << "the nearest point of a tile not under the centre";

    // No step follows, so the cast has to pick up the new position itself.
    scene.FindObject("West")->GetTransform().SetPosition({-1.25f, 0, 20});
    ASSERT_TRUE(Physics::SphereCast(scene, {-1, 3, 20}, 0.5f, {0, -1, 0}, hit, 10, LayerMask::Everything()));
    EXPECT_EQ(hit.Object()->Name(), "West");
}

TEST(LayerMaskTest, GetMaskSetsTheLayersBitsAndLeavesOutNumbersThatNameNoLayer) {
    // Discards messages while numbers outside the layer range are passed in.
    Log::Sink previous = Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
    LayerMask mask = LayerMask::GetMask({0, 8, 31, 32, -1});
    Log::SetSink(std::move(previous));
    // Only 0, 8 and 31 leave a bit; 32 and -1 are left out.
    EXPECT_EQ(mask.value, (1u << 0) | (1u << 8) | (1u << 31));
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(9));
    // Shifting a 32-bit value by 32 or by -1 is undefined in C++, so Contains has to answer these
    // without shifting.
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_FALSE(mask.Contains(-1));
}
} // namespace
