/*
 * Pins down the widget components and the integer formatter as a caller sees them: text storage,
 * listener calls, clamped amounts, anchor layout and visibility. The component tests share a
 * fixture that gives each of them a fresh scene with one object to carry the widgets. Where a
 * table of cases is run through a single widget, the rows are applied in order, so a row can
 * depend on the state that the row before it left.
 */
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

TEST(IntTextTest, WritesPlainDecimalDigitsFromTheBufferStartAndNothingBeyond) {
    // The table takes in both ends of int. INT_MIN has no positive counterpart in int, so its
    // digits cannot be had by simply negating the value, and its 11 characters are the longest
    // text here.
    struct Case {
        int value;
        const char* expected;
    } cases[] = {
        {0, "0"},       {7, "7"},         {-1, "-1"},         {10, "10"},           {-305, "-305"},
        {1000000, "1000000"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        std::array<char, IntText::kMaxLength + 2> guarded; // a guard byte on each side of the buffer
        guarded.fill('#');
        std::span<char> buffer(guarded.data() + 1, IntText::kMaxLength);
        std::string_view written = IntText::Format(c.value, buffer);
        EXPECT_EQ(written, c.expected);
        EXPECT_EQ(written.data(), buffer.data()) << c.value;
        EXPECT_EQ(guarded.front(), '#') << c.value;
        // Starts at the first byte after the text: for "-305" that is index 1 + 4 = 5. Everything
        // from there through the rear guard must still be '#', so a terminating zero or leftover
        // scratch digits would fail.
        for (size_t i = 1 + written.size(); i < guarded.size(); ++i) EXPECT_EQ(guarded[i], '#') << c.value;
    }
}

namespace {
class WidgetsTest : public ::testing::Test {
protected:
    Scene scene;
    // Initialised from scene, which must therefore stay declared above it: members are initialised
    // in declaration order.
    SceneObject& object = scene.CreateObject("Widget");
};
} // namespace

TEST_F(WidgetsTest, TextCopiesACharacterRangeIntoItsOwnReusedBuffer) {
    Text& label = object.Add<Text>();
    char digits[] = {'1', '2', '3', '4'};
    // The array has no terminating zero, so the length alone ends the text: 3 of its 4 characters
    // are taken.
    label.SetText(digits, 3);
    digits[0] = '9'; // the caller's characters change afterwards
    EXPECT_EQ(label.GetText(), "123");
    // Taken once the label has its first text and compared after each later one: an unchanged
    // address shows that the storage was not replaced.
    const char* storage = label.GetText().data();
    IntText::Buffer buffer;
    for (int value : {-2147483647, 0, 55, 1234567890}) {
        std::string_view digitsOf = IntText::Format(value, buffer);
        label.SetText(digitsOf.data(), digitsOf.size());
        EXPECT_EQ(label.GetText(), digitsOf);
        EXPECT_EQ(label.GetText().data(), storage) << "the same buffer serves every text: nothing allocated";
    }
    label.SetText(std::string(Text::kReservedLength, 'x'));
    EXPECT_EQ(label.GetText().data(), storage) << "the reserved length fits without allocating";
    label.SetText("");
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(WidgetsTest, ButtonCallsItsListenersOnlyWhenInteractableAndShown) {
    Button& button = object.Add<Button>();
    scene.Wake();
    std::vector<std::string> calls;
    button.AddListener([&] { calls.push_back("a"); });
    ListenerId b = button.AddListener([&] { calls.push_back("b"); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    button.interactable = false;
    EXPECT_FALSE(button.Click());
    button.interactable = true;
    object.SetActive(false);
    EXPECT_FALSE(button.Click()) << "a hidden button cannot be pressed";
    object.SetActive(true);
    // Checked after the object is shown again, so this also proves that neither refused press was
    // kept and delivered later.
    EXPECT_TRUE(calls.empty());

    button.RemoveListener(b);
    button.RemoveListener(b); // twice is harmless
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    button.RemoveAllListeners();
    EXPECT_EQ(button.ListenerCount(), 0u);
}

TEST_F(WidgetsTest, ListenersChangingTheListDuringAClickAreSafe) {
    Button& button = object.Add<Button>();
    std::vector<std::string> calls;
    // The first listener takes the offer: it removes every listener and arms a new one for the next press.
    button.AddListener([&] {
        calls.push_back("take");
        // This also drops the listener that is running now, which still uses its captures on the
        // next line, so the button has to keep the callable alive until it returns.
        button.RemoveAllListeners();
        button.AddListener([&] { calls.push_back("next"); });
    });
    button.AddListener([&] { calls.push_back("removed before its turn"); });
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"take"}));
    EXPECT_EQ(button.ListenerCount(), 1u);
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"take", "next"}));
}

TEST_F(WidgetsTest, SliderClampsIntoItsRangeAndTellsListenersOfChangesOnly) {
    Slider& slider = object.Add<Slider>();
    std::vector<float> told;
    slider.AddListener([&](float v) { told.push_back(v); });
    // The rows run in order on one slider. A listener is told only when the stored value moves:
    // 0.4, then 1.7 clamped to 1, -3 to 0 and infinity to 1. The next 1 is a repeat and NaN leaves
    // the 1 in place, so six calls give four entries.
    struct Case {
        float set;
        float value;
    } cases[] = {{0.4f, 0.4f}, {1.7f, 1.0f}, {-3.0f, 0.0f}, {INFINITY, 1.0f}, {1.0f, 1.0f}, {NAN, 1.0f}};
    // SetSink is static, so the silent sink would outlast this test if the previous one were not
    // put back after the loop.
    Log::Sink previous = Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
    for (const Case& c : cases) {
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.value) << "set " << c.set;
    }
    Log::SetSink(previous);
    EXPECT_EQ(told, (std::vector<float>{0.4f, 1.0f, 0.0f, 1.0f})) << "repeats and NaN tell nobody";

    slider.SetRange(10.0f, 2.0f); // ends in either order
    EXPECT_EQ(slider.MinValue(), 2.0f);
    // The value was 1, below the new minimum, so it is raised to 2.
    EXPECT_EQ(slider.Value(), 2.0f) << "the value follows its range";
    slider.SetValue(8.0f);
    // (8 - 2) / (10 - 2) = 0.75.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.75f);
    // 5 is in range and differs from 8, so SetValue would have told the listener; the last entry
    // staying at 8 shows that this call did not.
    slider.SetValueWithoutNotify(5.0f);
    EXPECT_EQ(told.back(), 8.0f);
}

TEST_F(WidgetsTest, ImageFillAndGrayscaleAmountsStayInRangeAndTheEffectFollowsItsFlag) {
    Image& image = object.Add<Image>();
    GrayscaleEffect& grey = object.Add<GrayscaleEffect>();
    scene.Wake();
    for (auto [set, expected] : {std::pair{0.3f, 0.3f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}}) {
        image.SetFillAmount(set);
        EXPECT_EQ(image.FillAmount(), expected) << set;
        grey.SetAmount(set);
        EXPECT_EQ(grey.Amount(), expected) << set;
    }
    grey.SetAmount(0.8f);
    EXPECT_EQ(grey.Target(), &image);
    // Amount is what was set, AppliedAmount what takes effect: it drops to 0 while the effect is
    // disabled or its object inactive.
    EXPECT_EQ(grey.AppliedAmount(), 0.8f);
    grey.SetEnabled(false); // an unlocked entry
    EXPECT_EQ(grey.AppliedAmount(), 0.0f);
    grey.SetEnabled(true);
    // The effect was enabled again first, so the 0 below comes from the inactive object alone.
    object.SetActive(false);
    EXPECT_EQ(grey.AppliedAmount(), 0.0f);
}

TEST_F(WidgetsTest, ScreenRectResolvesAnchorsAndOffsetsInsideTheParentWidget) {
    Image& panel = object.Add<Image>();
    // On a 1080 x 1920 canvas the anchor is (540, 1920) and the offset moves it to (540, 1820).
    // The pivot is the panel's own bottom centre, so the left edge is 540 - 300 = 240 and the top
    // 1820 - 400 = 1420; y grows downwards.
    panel.Place({0.5f, 1.0f}, {0.0f, -100.0f}, {600.0f, 400.0f}, {0.5f, 1.0f}); // bottom-centre, 100 px up
    SceneObject& iconObject = scene.CreateObject("Icon", &object);
    Image& icon = iconObject.Add<Image>();
    icon.anchorMin = {0.0f, 0.0f};
    icon.anchorMax = {0.5f, 1.0f}; // the left half of the panel, less a 10 px margin
    icon.offsetMin = {10.0f, 10.0f};
    icon.offsetMax = {-10.0f, -10.0f};
    SceneObject& plain = scene.CreateObject("Plain", &iconObject); // no widget: its child sits in the icon
    Text& label = scene.CreateObject("Label", &plain).Add<Text>();
    label.Stretch();

    struct Case {
        const char* what;
        const Widget* widget;
        float width, height;
        Rect expected;
    };
    // 1280 / 1920 gives the same 2/3, so both axes agree. Offsets and sizes shrink by it while
    // anchors stay fractions of the window: the panel is 400 wide and starts at 640 - 200 = 440.
    const float kLandscape = 720.0f / 1080.0f;
    const Case cases[] = {
        {"panel, reference canvas", &panel, 1080, 1920, {240, 1420, 600, 400}},
        {"icon, reference canvas", &icon, 1080, 1920, {250, 1430, 280, 380}},
        {"label through a plain object", &label, 1080, 1920, {250, 1430, 280, 380}},
        {"panel, half-size canvas", &panel, 540, 960, {120, 710, 300, 200}},
        // A landscape window measures against the reference canvas on its side: 1280 x 720 is 2/3 of 1920 x 1080.
        {"panel, landscape window", &panel, 1280, 720,
         {640 - 300 * kLandscape, 720 - 100 * kLandscape - 400 * kLandscape, 600 * kLandscape, 400 * kLandscape}},
        {"icon, half-size canvas", &icon, 540, 960, {125, 715, 140, 190}},
    };
    for (const Case& c : cases) {
        Rect r = c.widget->ScreenRect(c.width, c.height);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
    }
    // The left edge is now 240 + 400 = 640 while the right stays at 240 + 300 - 10 = 530. The
    // width would be -110 and is held at 0.
    icon.offsetMin = {400.0f, 0.0f}; // squeezed past its right edge
    EXPECT_EQ(icon.ScreenRect(1080, 1920).width, 0.0f);
}

TEST_F(WidgetsTest, VisibilityFollowsTheObjectAndTheWidgetFlag) {
    SceneObject& child = scene.CreateObject("Child", &object);
    Text& label = child.Add<Text>();
    scene.Wake();
    EXPECT_TRUE(label.IsVisible());
    object.SetActive(false);
    EXPECT_FALSE(label.IsVisible()) << "a hidden parent hides its widgets";
    // Shown again first, so that the next false can only come from the widget's own flag.
    object.SetActive(true);
    label.SetEnabled(false);
    EXPECT_FALSE(label.IsVisible());
}
