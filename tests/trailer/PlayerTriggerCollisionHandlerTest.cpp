/*
 * Checks how crossing a tagged trigger zone drives the cutter and the static gather-zone event.
 * The first three tests call OnTriggerEnter and OnTriggerExit directly, while the last lets a
 * physics step find the overlap. A recorder subscribed for the test's duration keeps the event
 * payloads in order, so both the cutter speed and what was announced can be compared.
 */
#include "trailer/PlayerTriggerCollisionHandler.h"

#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "trailer/TrailerRig.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The event is static and holds this object's address, so the destructor must unsubscribe before
// that address goes stale.
struct GatherEvents {
    std::vector<bool> payloads;
    GatherEvents() {
        PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.Subscribe<&GatherEvents::On>(this);
    }
    ~GatherEvents() {
        PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone.Unsubscribe<&GatherEvents::On>(this);
    }
    void On(bool entered) { payloads.push_back(entered); }
};

class PlayerTriggerCollisionHandlerTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }

    // Five units fill this trailer. The rig is built before SetUp runs, so it has already read the
    // saved level by then.
    TrailerRig rig{MakeCapacityTable({{5, 0}}), MakeSheafTable({{40, 10, 1.0f, 1.0f}})};
    // Must stay below rig: members initialise in declaration order and MakeZone creates the object
    // in rig.scene.
    BoxCollider& zone = MakeZone("GatherZone");

    BoxCollider& MakeZone(const char* tag) {
        SceneObject& object = rig.scene.CreateObject(tag);
        object.SetTag(tag);
        BoxCollider& collider = object.Add<BoxCollider>();
        collider.isTrigger = true;
        return collider;
    }
};

} // namespace

TEST_F(PlayerTriggerCollisionHandlerTest, ZoneStartsAndStopsTheCutterOfATrailerWithRoom) {
    GatherEvents events;
    rig.gather->OnTriggerEnter(zone);
    // No Step is needed here: the rig's 0.01 s ramp is shorter than its 0.25 s frame, so the first
    // ramp step reaches 10.
    EXPECT_EQ(rig.CutterSpeed(), 10.0f);
    rig.gather->OnTriggerExit(zone);
    EXPECT_EQ(rig.CutterSpeed(), 0.0f);
    EXPECT_EQ(events.payloads, (std::vector<bool>{true, false}));
}

TEST_F(PlayerTriggerCollisionHandlerTest, FullTrailerLeavesTheCutterAloneButStillAnnounces) {
    GatherEvents events;
    rig.Pass(5);
    ASSERT_TRUE(rig.trailer->IsFull());
    rig.gather->OnTriggerEnter(zone);
    EXPECT_EQ(rig.CutterSpeed(), 0.0f) << "a full trailer does not start the cutter";

    rig.rotator->StartRotating(); // spinning for whatever reason: leaving must not be what stops it
    rig.gather->OnTriggerExit(zone);
    EXPECT_EQ(rig.CutterSpeed(), 10.0f);
    EXPECT_EQ(events.payloads, (std::vector<bool>{true, false}));
}

TEST_F(PlayerTriggerCollisionHandlerTest, OtherTagsAreIgnored) {
    GatherEvents events;
    BoxCollider& factory = MakeZone("Factory");
    rig.gather->OnTriggerEnter(factory);
    rig.gather->OnTriggerExit(factory);
    EXPECT_EQ(rig.CutterSpeed(), 0.0f);
    EXPECT_TRUE(events.payloads.empty());
}

TEST_F(PlayerTriggerCollisionHandlerTest, DrivingIntoTheZoneThroughPhysicsStartsTheCutter) {
    GatherEvents events;
    rig.vehicle.Add<PhysicsBody>();
    SphereCollider& body = rig.vehicle.Add<SphereCollider>();
    body.radius = 0.5f;
    zone.Object().GetTransform().SetPosition({10, 0, 0});
    zone.size = {4, 1, 4};
    // The rig woke its scene before the body and collider were added, hence the second Wake. The
    // step after it runs with the vehicle still away from the zone, which shows that the later
    // event comes from the move.
    rig.scene.Wake();
    rig.scene.Step(TrailerRig::kStep);
    ASSERT_TRUE(events.payloads.empty());

    rig.vehicle.Get<PhysicsBody>()->MovePosition({10, 0, 0});
    rig.scene.Step(TrailerRig::kStep);
    EXPECT_EQ(events.payloads, std::vector<bool>{true});
    EXPECT_GT(rig.CutterSpeed(), 0.0f);
}
