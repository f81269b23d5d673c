/*
 * Checks the waveform played by the static Vibrate() call, a 0 ms wait followed by one pulse, and
 * how tuning a manager by a percentage changes the pulse's length. Each test wires managers into a
 * scene, wakes it and compares what Haptics recorded. The length is shared by all managers, so the
 * one woken or tuned last decides it.
 */
#include "services/VibrationManager.h"

#include "platform/Haptics.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "services/UIVibrationTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Played {
    std::vector<long> timings;
    std::vector<int> amplitudes;
    int repeat;
    bool operator==(const Played&) const = default;
};

// The one waveform played by a Vibrate() call.
Played VibrateOnce() {
    // Recordings pile up between calls, so without this an earlier pulse would break the count of
    // one.
    Haptics::ClearRecorded();
    VibrationManager::Vibrate();
    const std::vector<Haptics::Waveform> recorded = Haptics::Recorded();
    EXPECT_EQ(recorded.size(), 1u);
    // EXPECT_EQ does not leave the function, so this keeps recorded[0] in range; the empty result
    // then fails the caller's comparison too.
    if (recorded.size() != 1) return {};
    const Haptics::Waveform& w = recorded[0];
    return {
        {w.Timings().begin(), w.Timings().end()}, {w.Amplitudes().begin(), w.Amplitudes().end()}, w.repeat};
}

struct Tuner {
    Scene scene;
    SceneObject& object = scene.CreateObject("Vibration");
    Text& text = object.Add<Text>();
    UIVibrationTest& readout = object.Add<UIVibrationTest>();
    VibrationManager& manager = object.Add<VibrationManager>();
    Tuner() {
        // Both references must be in place before the scene wakes.
        readout._percentageText = &text;
        manager._uiVibrationTest = &readout;
        scene.Wake();
    }
};

TEST(VibrationManagerTest, PlaysOneLightPulseOfTheBaseLength) {
    Tuner t;
    EXPECT_EQ(VibrateOnce(), (Played{{0, 20}, {0, 40}, -1}));
    EXPECT_EQ(t.manager.Percentage(), 100);
}

// The change is cut to whole milliseconds: -7% of 20 is -1.4, so 30 becomes 29, and 3% is 0.6,
// which adds nothing.
TEST(VibrationManagerTest, TuningStepsByWholeMillisecondsOfTheBase) {
    Tuner t;
    struct Step {
        int percentage;
        long length; // ms
        const char* shown;
    } steps[] = {
        {50, 30, "150%"}, {-7, 29, "145%"}, {3, 29, "145%"},   {-145, 0, "0%"},
        {-10, 0, "0%"},   {5, 1, "5%"},     {100, 21, "104%"}, // 21 of 20 is just below 105 in floats
    };
    for (const Step& s : steps) {
        // Shows that the readout is rewritten even by a step that leaves the length alone.
        t.text.SetText("stale");
        t.manager.AddDuration(s.percentage);
        EXPECT_EQ(t.manager.CurrentDuration(), s.length) << s.percentage;
        EXPECT_EQ(t.text.GetText(), s.shown) << s.percentage;
        EXPECT_EQ(VibrateOnce(), (Played{{0, s.length}, {0, 40}, -1})) << s.percentage;
    }
}

TEST(VibrationManagerTest, TheLatestCreatedOrTunedManagerDecidesThePulse) {
    Tuner first;
    {
        Tuner second;
        EXPECT_EQ(VibrateOnce().timings, (std::vector<long>{0, 20}));
        second.manager.AddDuration(50); // 20 + 10
        EXPECT_EQ(VibrateOnce().timings, (std::vector<long>{0, 30}));
        // The first manager still holds its own 20 ms, so the result is 10 and not 30 - 10.
        first.manager.AddDuration(-50); // 20 - 10
        EXPECT_EQ(VibrateOnce().timings, (std::vector<long>{0, 10}));
    }
    // Creating a manager again starts over from its base length.
    Scene scene;
    VibrationManager& again = scene.CreateObject("Vibration").Add<VibrationManager>();
    again._lightDuration = 35;
    scene.Wake();
    EXPECT_EQ(VibrateOnce().timings, (std::vector<long>{0, 35}));
}

TEST(VibrationManagerTest, TuningWithoutAReadoutStillChangesThePulse) {
    Scene scene;
    VibrationManager& manager = scene.CreateObject("Vibration").Add<VibrationManager>();
    scene.Wake();
    manager.AddDuration(50);
    EXPECT_EQ(VibrateOnce().timings, (std::vector<long>{0, 30}));

    manager._lightDuration = 0; // not a valid base: no percentage to speak of
    EXPECT_EQ(manager.Percentage(), 0);
}

} // namespace
