#include "mower/CameraFollow.h"

#include "platform/Runtime.h"

#include <gtest/gtest.h>

namespace {

struct Rig {
    Scene scene;
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    SceneObject& rigObject = scene.CreateObject("Rig");
    CameraFollow& follow = rigObject.Add<CameraFollow>();
    Rig() {
        follow._target = &vehicle.GetTransform();
        vehicle.GetTransform().SetPosition({10, 0, -20});
    }
};

TEST(CameraFollowTest, ClosesTheGapByFollowSpeedTimesStepAndSnapsOnLongFrames) {
    struct Case {
        float dt;
        Vector3 expected;
    } cases[] = {
        {0.05f, {5, 0, -10}}, // half the gap at 10 per second
        {0.1f, {10, 0, -20}}, // exactly all of it
        {0.5f, {10, 0, -20}}, // more than all of it: clamped, no overshoot
        {0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.scene.Wake();
        rig.scene.Step(c.dt);
        EXPECT_EQ(rig.rigObject.GetTransform().Position(), c.expected) << "dt " << c.dt;
    }
}

TEST(CameraFollowTest, WithoutATargetTheRigStays) {
    Rig rig;
    rig.follow._target = nullptr;
    rig.rigObject.GetTransform().SetPosition({1, 2, 3});
    rig.scene.Wake();
    rig.scene.Step(1.0f);
    EXPECT_EQ(rig.rigObject.GetTransform().Position(), Vector3(1, 2, 3));
}

TEST(CameraFollowTest, FollowsAfterTheFrameUpdatesAndFixesTheFrameRate) {
    Time::SetTargetFrameRate(30);
    Rig rig;
    // A mover that runs in OnUpdate: the rig must see where it went this frame.
    struct Mover : Component {
        void OnUpdate() override { GetTransform().SetPosition({0, 0, 4}); }
    };
    rig.vehicle.Add<Mover>();
    rig.scene.Wake();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    rig.scene.Step(1.0f);
    EXPECT_EQ(rig.rigObject.GetTransform().Position(), Vector3(0, 0, 4));
}

} // namespace
