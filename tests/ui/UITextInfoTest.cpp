/*
 * Checks the text and slider readouts by wiring each one to a widget in a small scene and reading
 * back what the widget shows. Values arrive either through a direct call or through the static
 * capacity event, which a capacity readout hears once the scene is awake and until it is disabled.
 * Integers, character ranges and strings all end in the same label.
 */
#include "ui/UITextInfo.h"

#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "trailer/PlayerTrailer.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerCapacityText.h"
#include "ui/UITrailerLoadSlider.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Label {
    Scene scene;
    SceneObject& object = scene.CreateObject("Label");
    Text& text = object.Add<Text>();
    Label() { text.SetText("authored"); }
    // The label is assigned before the scene wakes, so a test may raise events as soon as this
    // returns.
    template <class Readout> Readout& With() {
        Readout& readout = object.Add<Readout>();
        readout._text = &text;
        scene.Wake();
        return readout;
    }
};

struct IntCase {
    int value;
    const char* plain;
    const char* capacity;
};
// INT_MIN has no positive counterpart, so a conversion that negates first would overflow on it.
const IntCase kInts[] = {
    {0, "0", "/0"},
    {25, "25", "/25"},
    {-305, "-305", "/-305"},
    {INT_MAX, "2147483647", "/2147483647"},
    {INT_MIN, "-2147483648", "/-2147483648"},
};

TEST(UITextInfoTest, IntegersShowAsPlainDigitsInTheSameBuffer) {
    Label label;
    UICollectedGrassText& readout = label.With<UICollectedGrassText>();
    readout.UpdateText(1);
    // The address is taken after a first write. The 11 characters of INT_MIN must then still fit
    // in the storage that held "1".
    const char* buffer = label.text.GetText().data();
    for (const IntCase& c : kInts) {
        readout.UpdateText(c.value);
        EXPECT_EQ(label.text.GetText(), c.plain);
        EXPECT_EQ(label.text.GetText().data(), buffer) << "a new text was made for " << c.value;
    }
}

TEST(UITextInfoTest, CharactersAndStringsShowAsGiven) {
    Label label;
    UITextInfo& readout = label.With<UITextInfo>();
    // The count of 3 ends the text, not a terminator: the 'x' must not show.
    char numbers[] = {'0', '4', '2', 'x'};
    readout.UpdateText(numbers, 3);
    numbers[0] = '9'; // the label holds its own copy
    EXPECT_EQ(label.text.GetText(), "042");
    readout.UpdateText(std::string("12 / 30"));
    EXPECT_EQ(label.text.GetText(), "12 / 30");
}

TEST(UITrailerCapacityTextTest, ShowsEveryAnnouncedCapacityAfterASlash) {
    Label label;
    label.With<UITrailerCapacityText>();
    for (const IntCase& c : kInts) {
        PlayerTrailer::OnTrailerCapacityChanged.Raise(c.value);
        EXPECT_EQ(label.text.GetText(), c.capacity);
    }
}

// The subscription goes through the overridable operation, so a derived readout formats for itself.
class BracketedCapacityText : public UITrailerCapacityText {
public:
    void UpdateText(int value) override { UITextInfo::UpdateText("[" + std::to_string(value) + "]"); }
};

TEST(UITrailerCapacityTextTest, AnnouncementReachesAnOverrideAndStopsWhenDisabled) {
    Label label;
    BracketedCapacityText& readout = label.With<BracketedCapacityText>();
    PlayerTrailer::OnTrailerCapacityChanged.Raise(50);
    EXPECT_EQ(label.text.GetText(), "[50]");

    readout.SetEnabled(false);
    PlayerTrailer::OnTrailerCapacityChanged.Raise(60);
    EXPECT_EQ(label.text.GetText(), "[50]");
    // The event is static, so a subscriber left behind by an earlier test would fail this too.
    EXPECT_TRUE(PlayerTrailer::OnTrailerCapacityChanged.IsEmpty());
}

TEST(UISliderInfoTest, TrailerLoadSliderSetsTheSliderWithinItsRange) {
    Scene scene;
    SceneObject& object = scene.CreateObject("Slider");
    Slider& slider = object.Add<Slider>();
    UITrailerLoadSlider& readout = object.Add<UITrailerLoadSlider>();
    readout._slider = &slider;
    scene.Wake();
    readout.ChangeSliderValue(0.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    // 1.2 lies above the range and must stop at 1.
    readout.ChangeSliderValue(1.2f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

} // namespace
