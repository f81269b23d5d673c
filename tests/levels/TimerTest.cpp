/*
 * Steps a scene with one clock by chosen frame times and reads back its label. Elapsed time is
 * summed over the frames and rounded up to whole seconds, and the label is rewritten only when
 * that number changes. The formatter is also called on its own, at both ends of its range.
 */
#include "levels/Timer.h"

#include "platform/Runtime.h"
#include "platform/Text.h"

#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A clock whose label reads "--:--" as authored, woken; no frame has run.
struct Clock {
    Scene scene;
    Text* label = nullptr;
    Timer* timer = nullptr;

    Clock() {
        SceneObject& object = scene.CreateObject("Clock");
        label = &object.Add<Text>();
        label->SetText("--:--");
        timer = &object.Add<Timer>();
        timer->_timerText = label;
        scene.Wake();
    }
    std::string Shown() const { return std::string(label->GetText()); }
};

} // namespace

// 151 frames of 0.5 s make 75.5 s, rounded up to 76, which is 01:16. Seven frames of 1000 s would
// be 116:40 and stay at 99:59. A frame of no time leaves the whole second at 0, so the authored
// text remains.
TEST(TimerTest, LabelShowsTheElapsedTimeRoundedUpToWholeSeconds) {
    struct Case {
        const char* name;
        std::vector<float> steps; // seconds per frame
        std::string shown;
    } cases[] = {
        {"a frame of no time", {0.0f}, "--:--"},
        {"the first counted frame", {0.016f}, "00:01"},
        {"exactly one second", {1.0f}, "00:01"},
        {"just past one second", {1.0f, 0.001f}, "00:02"},
        {"75.5 s", std::vector<float>(151, 0.5f), "01:16"},
        {"past 99:59", std::vector<float>(7, 1000.0f), "99:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        for (float dt : c.steps) clock.scene.Step(dt);
        EXPECT_EQ(clock.Shown(), c.shown);
    }
}

TEST(TimerTest, LabelIsWrittenOnlyWhenTheWholeSecondChanges) {
    Clock clock;
    clock.scene.Step(0.25f);
    // The mark survives the frame ending at 0.75 s, still second 1, and is overwritten at 1.25 s,
    // which rounds up to 2.
    clock.label->SetText("mark");
    clock.scene.Step(0.5f);
    EXPECT_EQ(clock.Shown(), "mark") << "still in the first second";
    clock.scene.Step(0.5f);
    EXPECT_EQ(clock.Shown(), "00:02");
    EXPECT_EQ(clock.timer->CurrentTime(), 2);
}

TEST(TimerTest, SecondsToCharArrayWritesMinutesAndSecondsWithinTwoDigitsOfMinutes) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},    {59, "00:59"},   {60, "01:00"},      {754, "12:34"},
                 {5999, "99:59"}, {6000, "99:59"}, {INT_MAX, "99:59"}, {-1, "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        std::array<char, 5> text;
        // Filled beforehand so that a character left unwritten shows up in the comparison. The
        // text has no terminator, hence the explicit size below.
        text.fill('x');
        Timer::SecondsToCharArray(c.seconds, text);
        EXPECT_EQ(std::string(text.data(), text.size()), c.text);
    }
}
