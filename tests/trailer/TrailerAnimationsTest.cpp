/*
 * Exercises the trailer's clip-driven poses and its full-load state machine. The clip tests turn a
 * frame number into a node height, so one reading shows both which frame was chosen and whether it
 * was sampled. Growth advances a fractional running position, whereas the upgrade pose is set by
 * frame number, and both stay within the clip. The components find their clip when the scene
 * wakes, so the animation pointer is assigned before that call.
 */
#include "platform/Animation.h"
#include "platform/Runtime.h"
#include "trailer/TrailerGrassAnimationHandler.h"
#include "trailer/TrailerSheafAnimation.h"
#include "trailer/TrailerUpgradeAnimation.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A model whose child "Node" rises by one world unit per frame of each clip.
struct Model {
    Scene scene;
    SceneObject& object = scene.CreateObject("Trailer");
    SceneObject& node = scene.CreateObject("Node", &object);
    AnimationPlayer& player = object.Add<AnimationPlayer>();

    Model(const char* state, float seconds, float frameRate) {
        // Linear keys from 0 to the frame count make height equal frame number: 1 s at 10 fps
        // rises 10 units, so frame 3, at 0.3 s, stands at height 3.
        AnimationClip clip(state, seconds, frameRate);
        const float frames = seconds * frameRate;
        clip.AddTrack("Node").PositionKey(0.0f, {0, 0, 0}).PositionKey(seconds, {0, frames, 0});
        player.AddClip(std::move(clip));
    }
    float Height() const { return node.GetTransform().LocalPosition().y; }
};

} // namespace

TEST(TrailerAnimationsTest, FrameCountRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float seconds, frameRate;
        int frames;
    } cases[] = {{1.0f, 30.0f, 30}, {0.25f, 10.0f, 2}, {0.75f, 10.0f, 8}, {1.25f, 2.0f, 2}, {0.3f, 10.0f, 3}};
    // 0.25 s at 10 fps is 2.5 frames and gives 2, while 0.75 s gives 7.5 and 8. Rounding halves
    // upwards would turn the first into 3.
    for (const Case& c : cases) {
        Model model(TrailerUpgradeAnimation::NAME.data(), c.seconds, c.frameRate);
        TrailerUpgradeAnimation& upgrade = model.object.Add<TrailerUpgradeAnimation>();
        upgrade._animation = &model.player;
        model.scene.Wake();
        EXPECT_EQ(upgrade.TotalFrames(), c.frames) << c.seconds << " s at " << c.frameRate << " fps";
    }
}

TEST(TrailerAnimationsTest, SheafAtQuarterSpeedGrowsOneFrameEveryFourUnitsAndStopsAtTheEnd) {
    Model model("SheafBody", 1.0f, 10.0f);
    TrailerGrassAnimationHandler& sheaf = model.object.Add<TrailerGrassAnimationHandler>();
    sheaf._animation = &model.player;
    model.scene.Wake();
    sheaf.SetSpeed(0.25f);

    // Eight calls at 0.25 bring the running position to 2.0. Quarters are exact in binary floating
    // point, so no rounding error can shift a frame boundary.
    for (int unit = 1; unit <= 8; ++unit) sheaf.PlayAnimationForward();
    ASSERT_EQ(sheaf.CurrentFrame(), 2);
    // Backwards moves the frame only; the running position (2 frames) is where forward goes on.
    sheaf.PlayAnimationBackward();
    EXPECT_EQ(sheaf.CurrentFrame(), 1);
    EXPECT_FLOAT_EQ(model.Height(), 1.0f);
    // The position goes from 2 to 2.25, which still shows frame 2. Going on from the displayed
    // frame 1 would give 1.25 and leave frame 1 showing.
    sheaf.PlayAnimationForward();
    EXPECT_EQ(sheaf.CurrentFrame(), 2);

    // Unit 9 was the call just above, so counting resumes at 10. Integer division mirrors the
    // dropped fraction: unit 39 shows frame 9, unit 40 reaches frame 10, and the remaining calls
    // stay there.
    for (int unit = 10; unit <= 60; ++unit) {
        sheaf.PlayAnimationForward();
        const int expected = unit / 4 < 10 ? unit / 4 : 10;
        ASSERT_EQ(sheaf.CurrentFrame(), expected) << "unit " << unit;
        ASSERT_FLOAT_EQ(model.Height(), static_cast<float>(expected)) << "unit " << unit;
    }
    sheaf.ResetAnimation();
    EXPECT_EQ(sheaf.CurrentFrame(), 0);
    EXPECT_FLOAT_EQ(model.Height(), 0.0f);
    for (int unit = 0; unit < 4; ++unit) sheaf.PlayAnimationForward();
    EXPECT_EQ(sheaf.CurrentFrame(), 1) << "the running position restarted from 0";
}

TEST(TrailerAnimationsTest, SettingTheFrameItHoldsDoesNotSampleAndOthersAreClamped) {
    Model model("TrailerUpgrade", 1.0f, 4.0f);
    TrailerUpgradeAnimation& upgrade = model.object.Add<TrailerUpgradeAnimation>();
    upgrade._animation = &model.player;
    model.node.GetTransform().SetLocalPosition({0, -5, 0}); // the authored pose, not a frame of the clip
    model.scene.Wake();

    upgrade.SetUpgradeFrame(0);
    EXPECT_EQ(model.Height(), -5.0f) << "a fresh trailer at frame 0 keeps its unsampled pose";

    // The clip has 4 frames, so 9 is held to 4 and -2 to 0. Neighbouring cases must end on
    // different frames, because a repeat would skip sampling and the height check would read a
    // stale pose.
    struct Case {
        int value, frame;
    } cases[] = {{3, 3}, {9, 4}, {-2, 0}, {2, 2}};
    for (const Case& c : cases) {
        upgrade.SetUpgradeFrame(c.value);
        EXPECT_EQ(upgrade.UpgradeFrame(), c.frame) << "set to " << c.value;
        EXPECT_FLOAT_EQ(model.Height(), static_cast<float>(c.frame)) << "set to " << c.value;
    }
    // Displacing the node makes a resample visible: it would put the height back to 2.
    model.node.GetTransform().SetLocalPosition({0, -5, 0});
    upgrade.SetUpgradeFrame(2);
    EXPECT_EQ(model.Height(), -5.0f) << "the same frame again is not sampled";
}

TEST(TrailerAnimationsTest, PlayerWithoutTheStateIsAnAuthoringFailure) {
    // The clip's name is not the "SheafBody" the growth handler looks up, so the lookup fails at
    // waking rather than at the first unit of grass.
    Model model("Other", 1.0f, 10.0f);
    TrailerGrassAnimationHandler& sheaf = model.object.Add<TrailerGrassAnimationHandler>();
    sheaf._animation = &model.player;
    EXPECT_THROW(model.scene.Wake(), std::out_of_range);
}

TEST(TrailerAnimationsTest, FullAnimationSetsAndClearsIsFull) {
    Scene scene;
    SceneObject& model = scene.CreateObject("Trailer");
    Animator& animator = model.Add<Animator>();
    const int idle = animator.AddState("Idle", 0.0f);
    const int full = animator.AddState("Full", 0.0f);
    // The bool keeps its value between steps, so the way back to Idle needs its own transition on
    // false. The component changes the bool, and the following scene step lets the animator act on
    // it.
    animator.AddBoolTransition(idle, full, "IsFull", true);
    animator.AddBoolTransition(full, idle, "IsFull", false);
    TrailerSheafAnimation& sheaf = model.Add<TrailerSheafAnimation>();
    sheaf._animator = &animator;
    scene.Wake();

    sheaf.PlayFullAnimation();
    scene.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Full"));
    sheaf.StopPlayingFullAnimation();
    scene.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}
