#include "boosters/BoosterBase.h"

#include "boosters/IBoostable.h"
#include "boosters/UITimerView.h"
#include "game/PanelWidgets.h"
#include "platform/Animator.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "support/LifecycleProbe.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 0.5f; // seconds per frame: exact in binary, so frame counts are exact

struct RecordingBoostable : IBoostable {
    int starts = 0, stops = 0;
    void StartBooster() override { ++starts; }
    void StopBooster() override { ++stops; }
};

class TestBooster : public BoosterBase {
public:
    RecordingBoostable* target = nullptr;
    void OnEnable() override { SetBoostable(target); }
};

// A booster lifting a recorder, two timers (icon, label, the panels' half-second hide animation) and a probe
// whose late update runs after the frame's routine steps and before its end-of-frame waits. Woken.
struct CountdownRig {
    RecordingBoostable target;
    std::vector<std::string> log; // outlives the scene, whose end the probe records
    Scene scene;
    TestBooster* booster = nullptr;
    LifecycleProbe* probe = nullptr;
    std::array<UITimerView*, 2> timers{};

    CountdownRig() {
        SceneObject& object = scene.CreateObject("Booster");
        booster = &object.Add<TestBooster>();
        booster->target = &target;
        probe = &object.Add<LifecycleProbe>(log, "probe");
        probe->recordUpdates = false;
        for (UITimerView*& timer : timers) {
            SceneObject& root = scene.CreateObject("Timer");
            timer = &root.Add<UITimerView>();
            timer->_boosterIcon = &scene.CreateObject("Icon", &root).Add<Image>();
            timer->_timerText = &scene.CreateObject("Time", &root).Add<Text>();
            PanelWidgets::AddHideAnimation(root, 0.5f);
        }
        scene.Wake();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(kDt);
    }
    std::string Label(int timer = 0) const { return std::string(timers[timer]->_timerText->GetText()); }
    bool HideSet(int timer = 0) const { return timers[timer]->Get<Animator>()->IsTriggerSet("Hide"); }
};

std::string Clock(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

TEST(BoosterBaseTest, ThirtySecondsFromTheTakingFrameToTheHiddenTimer) {
    CountdownRig rig;
    struct {
        int starts = -1, stops = -1;
        bool hideSet = true;
    } late; // as seen after the frame's routine steps, before its end
    rig.probe->onLateUpdate = [&](LifecycleProbe&) {
        late = {rig.target.starts, rig.target.stops, rig.HideSet()};
    };

    rig.booster->OnBoosterSelected(30.0f, *rig.timers[0]);
    EXPECT_EQ(rig.booster->CurrentDuration(), 30.0f);
    EXPECT_TRUE(rig.booster->IsRunning());

    rig.Step(); // the frame of the take
    EXPECT_EQ(late.starts, 0) << "the boost waits for the end of the frame";
    EXPECT_EQ(rig.target.starts, 1);
    EXPECT_EQ(rig.booster->CurrentDuration(), 29.5f) << "the taking frame already counts";
    EXPECT_EQ(rig.Label(), "00:30");

    for (int frame = 2; frame <= 60; ++frame) {
        rig.Step();
        ASSERT_EQ(rig.Label(), Clock(static_cast<int>(std::ceil(30.0f - kDt * frame)))) << "frame " << frame;
    }
    EXPECT_EQ(rig.Label(), "00:00");
    EXPECT_EQ(rig.target.stops, 0) << "the frame that reaches 0 still boosts";

    rig.Step(); // the first frame that finds no time left
    EXPECT_EQ(late.stops, 1) << "removed in that frame's routine step";
    EXPECT_FALSE(late.hideSet) << "the timer hides one end of frame later";
    EXPECT_TRUE(rig.HideSet());
    EXPECT_FALSE(rig.booster->IsRunning());
    EXPECT_EQ(rig.booster->CurrentDuration(), 0.0f);
    EXPECT_EQ(rig.target.starts, 1);
    EXPECT_EQ(rig.Label(), "00:00");
}

TEST(BoosterBaseTest, ATakeWhileRunningExtendsTheTimeWithoutRestartingTheBoost) {
    CountdownRig rig;
    rig.booster->OnBoosterSelected(30.0f, *rig.timers[0]);
    rig.Step(40);
    ASSERT_EQ(rig.booster->CurrentDuration(), 10.0f);

    rig.booster->OnBoosterSelected(30.0f, *rig.timers[1]);
    EXPECT_EQ(rig.booster->CurrentDuration(), 40.0f);
    rig.Step();
    EXPECT_EQ(rig.Label(0), "00:40") << "the first timer keeps counting";
    EXPECT_EQ(rig.Label(1), "") << "the second take's timer is never used";

    rig.Step(79);
    EXPECT_EQ(rig.target.stops, 0);
    rig.Step();
    EXPECT_EQ(rig.target.starts, 1);
    EXPECT_EQ(rig.target.stops, 1);
    EXPECT_TRUE(rig.HideSet(0));
    EXPECT_FALSE(rig.HideSet(1));
}

TEST(BoosterBaseTest, TheLabelRoundsUpToWholeSecondsAndStopsAt9959) {
    struct Case {
        float duration; // taken at an idle booster; the label after the taking frame
        const char* label;
    };
    const Case cases[] = {
        {0.51f, "00:01"}, // 0.01 s left
        {65.5f, "01:05"},
        {600.5f, "10:00"},
        {6000.5f, "99:59"}, // 100 minutes would need a third digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        CountdownRig rig;
        rig.booster->OnBoosterSelected(c.duration, *rig.timers[0]);
        rig.Step();
        EXPECT_EQ(rig.Label(), c.label);
    }

    struct Seconds {
        int seconds;
        const char* text;
    };
    const Seconds texts[] = {{0, "00:00"},    {59, "00:59"},   {65, "01:05"}, {600, "10:00"},
                             {5999, "99:59"}, {6000, "99:59"}, {-4, "00:00"}};
    for (const Seconds& s : texts) {
        std::array<char, MinutesSecondsText::kLength> text{};
        BoosterBase::SecondsToCharArray(s.seconds, text);
        EXPECT_EQ(std::string(text.data(), text.size()), s.text) << s.seconds;
    }
}

// A take that lands between the routine step that removed the boost and the end-of-frame wait that follows
// it (a press handled while the frame draws) boosts again instead of being swallowed.
TEST(BoosterBaseTest, ATakeAfterTheBoostWasRemovedButBeforeTheTimerHidesStartsItAgain) {
    CountdownRig rig;
    rig.booster->OnBoosterSelected(1.0f, *rig.timers[0]);
    bool retaken = false;
    rig.probe->onLateUpdate = [&](LifecycleProbe&) {
        if (rig.target.stops != 1 || retaken) return;
        retaken = true;
        rig.booster->OnBoosterSelected(2.0f, *rig.timers[1]);
    };

    rig.Step(3); // 0.5 s left, 0 left, then the boost is removed and taken again
    ASSERT_TRUE(retaken);
    EXPECT_EQ(rig.target.starts, 2) << "boosted again at the end of the frame";
    EXPECT_FALSE(rig.HideSet(0));
    EXPECT_EQ(rig.Label(0), "00:02") << "on the timer the countdown began with";
    EXPECT_TRUE(rig.booster->IsRunning());

    rig.Step(4);
    EXPECT_EQ(rig.target.stops, 2);
    EXPECT_TRUE(rig.HideSet(0));
    EXPECT_FALSE(rig.booster->IsRunning());
}

} // namespace
