/*
 * Checks a label that counts from its current value to a target along a curve, with the scene
 * advanced in fixed half-second frames. Counter builds the label and its counter in a scene of
 * their own, and ShownOver samples the text frame by frame. BeginAnimation already shows the first
 * step, and one closing frame after the curve's end settles on the exact target. The count runs as
 * a routine of the scene, so a live count of zero shows that it has finished.
 */
#include "ui/UIAnimatedText.h"

#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "ui/UIAnimatedTextInfo.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.5f; // seconds: a two-second count takes four frames

struct Counter {
    Scene scene;
    SceneObject& object = scene.CreateObject("Counter");
    Text& text = object.Add<Text>();
    UIAnimatedText& counter = object.Add<UIAnimatedText>();

    Counter() {
        text.SetText("authored");
        scene.Wake();
        // This is why BeginAnimation(100) shows 25 at once: 0.5 of 2 seconds is a quarter of the
        // way.
        scene.Step(kStep); // calls between frames see this frame's step
    }
    std::string Shown() const { return std::string(text.GetText()); }
    // What the label shows after the call and after each of `frames` further frames.
    std::vector<std::string> ShownOver(int frames) {
        // The first sample is taken before any step, so the result has frames + 1 entries.
        std::vector<std::string> shown{Shown()};
        for (int i = 0; i < frames; ++i) {
            scene.Step(kStep);
            shown.push_back(Shown());
        }
        return shown;
    }
};

using Shown = std::vector<std::string>;

TEST(UIAnimatedTextTest, CountsAlongTheCurveAndSettlesOnTheTargetOneFrameLater) {
    Counter c;
    c.counter.BeginAnimation(100);
    EXPECT_EQ(c.ShownOver(3), (Shown{"25", "50", "75", "100"}));
    c.text.SetText("untouched");
    c.scene.Step(kStep); // shows 100 again: the label is left as it is
    EXPECT_EQ(c.Shown(), "untouched");
    EXPECT_EQ(c.counter.CurrentValue(), 100);
    EXPECT_EQ(c.scene.Routines().LiveCount(), 0);
}

TEST(UIAnimatedTextTest, TheCurveShapesTheCountAndTheTargetWinsAtTheEnd) {
    // Progress runs 0.25, 0.5, 0.75, 1. The first curve reaches 1 halfway and stays there. The
    // second ends at 0.5, giving 12.5 shown as 13, then 25, 37.5 as 38 and 50, until the closing
    // frame puts the target 100. Counting down from 10 gives 7.5, shown as 8, then 5, 2.5 as 3,
    // and 0.
    struct Case {
        const char* name;
        Curve curve;
        int from, to;
        Shown expected;
    } cases[] = {
        {"fast start", Curve::Linear(0, 0, 0.5f, 1), 0, 100, {"50", "100", "100", "100", "100"}},
        {"ends short", Curve::Linear(0, 0, 1, 0.5f), 0, 100, {"13", "25", "38", "50", "100"}},
        {"down, rounded up", Curve::Linear(0, 0, 1, 1), 10, 0, {"8", "5", "3", "0", "0"}},
    };
    for (Case& k : cases) {
        Counter c;
        c.counter._animationCurve = k.curve;
        c.counter.SetCurrentValue(k.from);
        c.counter.BeginAnimation(k.to);
        EXPECT_EQ(c.ShownOver(4), k.expected) << k.name;
    }
}

// The counter starts at 0, so a target of 0 changes no value and the label is not written, neither
// by the call nor in the five frames after it.
TEST(UIAnimatedTextTest, NothingToCountLeavesTheAuthoredText) {
    Counter c;
    c.counter.BeginAnimation(0);
    EXPECT_EQ(c.ShownOver(5), (Shown(6, "authored")));
}

TEST(UIAnimatedTextTest, NoDurationShowsTheTargetAtOnce) {
    Counter c;
    c.counter._animationDuration = 0.0f;
    c.counter.BeginAnimation(40);
    EXPECT_EQ(c.Shown(), "40");
    EXPECT_EQ(c.scene.Routines().LiveCount(), 0);
}

// The second count starts at 50, where the first had got to. Six frames outlast both, so a first
// count still running would have overwritten the 20.
TEST(UIAnimatedTextTest, ANewTargetDuringACountIsWhereItEnds) {
    Counter c;
    c.counter.BeginAnimation(100);
    c.scene.Step(kStep);
    c.counter.BeginAnimation(20);
    for (int i = 0; i < 6; ++i) c.scene.Step(kStep);
    EXPECT_EQ(c.Shown(), "20");
    EXPECT_EQ(c.scene.Routines().LiveCount(), 0);
}

TEST(UIAnimatedTextTest, ExtremeValuesCountWithoutOverflowAndEndExactly) {
    // The span from INT_MIN to INT_MAX does not fit in an int, and 16777217 is the first whole
    // number a float cannot hold, so the end value must be the target itself and not an
    // interpolated one.
    struct Case {
        int from, to;
    } cases[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {0, 16777217}};
    for (const Case& k : cases) {
        Counter c;
        c.counter.SetCurrentValue(k.from);
        c.counter.BeginAnimation(k.to);
        for (int i = 0; i < 5; ++i) c.scene.Step(kStep);
        EXPECT_EQ(c.counter.CurrentValue(), k.to);
        EXPECT_EQ(c.Shown(), std::to_string(k.to));
    }
}

TEST(UIAnimatedTextTest, HiddenCounterStopsWhereItIsAndCountsOnFromThere) {
    Counter c;
    c.counter.BeginAnimation(100);
    c.scene.Step(kStep); // 50
    c.object.SetActive(false);
    c.scene.Step(kStep);
    c.object.SetActive(true);
    EXPECT_EQ(c.Shown(), "50");
    // A quarter of the way from 50 to 150 is 75, which shows that the value survived the hiding.
    c.counter.BeginAnimation(150);
    EXPECT_EQ(c.Shown(), "75");
}

TEST(UIAnimatedTextInfoTest, EachValueStartsACount) {
    Counter c;
    UIAnimatedTextInfo& info = c.scene.CreateObject("Info").Add<UIAnimatedTextInfo>();
    info._animatedText = &c.counter;
    // Counter woke the scene before this object existed, so it is woken again for the new
    // component.
    c.scene.Wake();
    info.UpdateText(100);
    EXPECT_EQ(c.ShownOver(4), (Shown{"25", "50", "75", "100", "100"}));
}

} // namespace
