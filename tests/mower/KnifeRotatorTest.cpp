#include "mower/KnifeRotator.h"

#include "mower/KnifeBladeColor.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kStep = 0.25f; // seconds: a one-second ramp takes four frames

// The cutter node with its rotator and fade, and a blade sprite authored fully transparent.
struct CutterHead {
    Scene scene;
    SceneObject& node = scene.CreateObject("Cutter");
    KnifeRotator& rotator = node.Add<KnifeRotator>();
    KnifeBladeColor& color = node.Add<KnifeBladeColor>();
    SpriteRenderer& sprite = scene.CreateObject("Wind", &node).Add<SpriteRenderer>();

    CutterHead() {
        sprite.SetColor(Color(0.2f, 0.4f, 0.6f, 0.0f));
        scene.Wake();
        color.SetBladeSprite(&sprite);
        scene.Step(kStep); // so calls between frames see this frame's step, as trigger callbacks do
    }

    // Steps one frame and returns the speed and sprite alpha after its routines ran.
    std::pair<float, float> Frame() {
        scene.Step(kStep);
        return {rotator.CurrentSpeed(), sprite.GetColor().a};
    }
};

TEST(KnifeRotatorTest, StopHalfwayThroughStartRampsDownFromReachedSpeedOverFullDuration) {
    CutterHead head;

    head.rotator.StartRotating(); // the first step runs at once
    EXPECT_FLOAT_EQ(head.rotator.CurrentSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(head.sprite.GetColor().a, 0.13f);
    auto [speed, alpha] = head.Frame();
    EXPECT_FLOAT_EQ(speed, 5.0f);
    EXPECT_FLOAT_EQ(alpha, 0.26f);

    head.rotator.StopRotating();
    const std::vector<std::pair<float, float>> expected = {
        {3.75f, 0.195f}, {2.5f, 0.13f}, {1.25f, 0.065f}, {0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(head.rotator.CurrentSpeed(), expected[0].first);
    EXPECT_FLOAT_EQ(head.sprite.GetColor().a, expected[0].second);
    for (size_t i = 1; i < expected.size(); ++i) {
        auto [s, a] = head.Frame();
        EXPECT_FLOAT_EQ(s, expected[i].first) << "frame " << i;
        EXPECT_NEAR(a, expected[i].second, 1e-6f) << "frame " << i;
    }
    // The fade touches only alpha: the sprite keeps the colour it was assigned with.
    EXPECT_EQ(head.sprite.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST(KnifeRotatorTest, NewRampReplacesTheRunningOneInsteadOfRacingIt) {
    CutterHead head;
    head.rotator.StartRotating();
    head.rotator.StopRotating();  // from 2.5 back down
    head.rotator.StartRotating(); // from 1.875 up again
    EXPECT_FLOAT_EQ(head.rotator.CurrentSpeed(), 1.875f + (10.0f - 1.875f) * 0.25f);
    EXPECT_EQ(head.scene.Routines().LiveCount(), 1);
    for (int i = 0; i < 3; ++i) head.Frame();
    EXPECT_FLOAT_EQ(head.rotator.CurrentSpeed(), 10.0f);
    EXPECT_NEAR(head.sprite.GetColor().a, 0.52f, 1e-6f);
    EXPECT_EQ(head.scene.Routines().LiveCount(), 1) << "the ramp ends one frame after reaching its target";
    head.Frame();
    EXPECT_EQ(head.scene.Routines().LiveCount(), 0);
    EXPECT_FLOAT_EQ(head.rotator.CurrentSpeed(), 10.0f);
}

TEST(KnifeRotatorTest, SpinsByItsSpeedInDegreesPerFrameWhateverTheStep) {
    CutterHead head;
    head.rotator._changeSpeedDuration = 0.01f; // reaches full speed in the first step
    head.rotator.StartRotatingRoutine(30.0f);
    ASSERT_FLOAT_EQ(head.rotator.CurrentSpeed(), 30.0f);
    const Quaternion before = head.node.GetTransform().LocalRotation();
    head.scene.Step(0.5f);
    head.scene.Step(0.001f);
    const Quaternion expected = before * Quaternion::AngleAxis(60.0f, Vector3::Up());
    EXPECT_EQ(head.node.GetTransform().LocalRotation(), expected);
    // The ramp without the fade leaves the sprite alone.
    EXPECT_FLOAT_EQ(head.sprite.GetColor().a, 0.0f);
}

TEST(KnifeRotatorTest, ZeroDurationRampEndsAtOnceWithTheSpeedUnchanged) {
    CutterHead head;
    head.rotator._changeSpeedDuration = 0.0f;
    head.rotator.StartRotating();
    head.Frame();
    EXPECT_EQ(head.rotator.CurrentSpeed(), 0.0f);
    EXPECT_EQ(head.node.GetTransform().LocalRotation(), Quaternion::Identity());
}

} // namespace
