/*
 * Checks how keys, a gamepad stick and pointers become two steering axes, and when a press goes to
 * a button instead. The tests feed raw events to DesktopInput and read the result back through
 * Axis and Overlay. A gesture runs from PointerDown through PointerMove to PointerUp under one
 * pointer id, and the press decides whether it drives or holds a button. The canvas size is given
 * only with the press.
 */
#include "app/DesktopInput.h"

#include "platform/Joystick.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kW = 540.0f, kH = 960.0f; // half the reference canvas: the joystick's reach is 55 px

class DesktopInputTest : public testing::Test {
protected:
    float H() const { return _input.Axis(Joystick::HORIZONTAL); }
    float V() const { return _input.Axis(Joystick::VERTICAL); }

    DesktopInput _input;
    std::vector<Button*> _noButtons;
};

TEST_F(DesktopInputTest, KeysDriveAndDiagonalsAreNoFaster) {
    struct Case {
        std::vector<DesktopInput::Key> held;
        float h, v;
    };
    // Up and Right together would be (1, 1), of length 1.414; brought back to length 1, each part
    // is 0.7071.
    const float d = 0.70710678f;
    const Case cases[] = {
        {{}, 0, 0},
        {{DesktopInput::Key::Up}, 0, 1},
        {{DesktopInput::Key::Down}, 0, -1},
        {{DesktopInput::Key::Left}, -1, 0},
        {{DesktopInput::Key::Up, DesktopInput::Key::Right}, d, d},
        {{DesktopInput::Key::Left, DesktopInput::Key::Right}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new object for each row, so that no key stays held from the row before.
        DesktopInput input;
        for (auto key : c.held) input.SetKey(key, true);
        EXPECT_NEAR(input.Axis(Joystick::HORIZONTAL), c.h, 1e-5f);
        EXPECT_NEAR(input.Axis(Joystick::VERTICAL), c.v, 1e-5f);
    }
}

TEST_F(DesktopInputTest, DragFromAnywhereDrivesAndShowsTheJoystickUnderTheFinger) {
    _input.PointerDown(7, {200, 500}, _noButtons, kW, kH);
    EXPECT_TRUE(_input.Overlay().joystickVisible);
    EXPECT_EQ(_input.Overlay().joystickOrigin, (Vector2{200, 500}));
    EXPECT_FLOAT_EQ(H(), 0.0f);

    _input.PointerMove(7, {200 + 27.5f, 500 - 27.5f}); // half the reach right, half up the screen
    EXPECT_NEAR(H(), 0.5f, 1e-4f);
    EXPECT_NEAR(V(), 0.5f, 1e-4f) << "up the screen is forward";

    _input.PointerMove(9, {0, 0});           // another finger is ignored
    _input.PointerMove(7, {200, 500 + 500}); // far past the reach: full speed, the knob stays on the ring
    EXPECT_NEAR(V(), -1.0f, 1e-5f);
    // The finger is 500 px below the origin, but the knob stops at the reach: 500 + 55 = 555.
    EXPECT_NEAR(_input.Overlay().joystickKnob.y, 555.0f, 1e-3f);

    _input.PointerUp(7, {200, 1000}, _noButtons);
    EXPECT_FALSE(_input.Overlay().joystickVisible);
    EXPECT_FLOAT_EQ(V(), 0.0f);
}

TEST_F(DesktopInputTest, GamepadStickHasADeadZoneAndPointsUpForForward) {
    _input.SetGamepadStick(0.1f, -0.1f);
    EXPECT_FLOAT_EQ(H(), 0.0f);
    EXPECT_FLOAT_EQ(V(), 0.0f);
    _input.SetGamepadStick(0.0f, -1.0f);
    EXPECT_NEAR(V(), 1.0f, 1e-5f);
    // The stick is still at (0, -1), which means forward, while this key alone would give -1. The
    // axis must stay at 1, not become the sum, 0.
    _input.SetKey(DesktopInput::Key::Down, true);
    EXPECT_NEAR(V(), 1.0f, 1e-5f) << "a pushed stick wins over the keys";
}

TEST_F(DesktopInputTest, APressOnAButtonClicksItInsteadOfDriving) {
    Scene scene;
    SceneObject& object = scene.CreateObject("Buy");
    auto& button = object.Add<Button>();
    button.Place({0, 0}, {100, 100}, {200, 200}, {0, 0}); // canvas pixels 50..150 at half scale
    scene.Wake();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    std::vector<Button*> buttons{&button};

    _input.PointerDown(-1, {100, 100}, buttons, kW, kH);
    EXPECT_FALSE(_input.Overlay().joystickVisible);
    EXPECT_EQ(_input.Overlay().pressedButton, &button);
    _input.PointerMove(-1, {140, 60});
    EXPECT_FLOAT_EQ(H(), 0.0f) << "a press on a button drives nothing";
    // (140, 60) is still inside 50..150, so this release counts. The click belongs to the release,
    // not the press: the slid-off press below adds none.
    _input.PointerUp(-1, {140, 60}, buttons);
    EXPECT_EQ(clicks, 1);

    _input.PointerDown(-1, {100, 100}, buttons, kW, kH);
    _input.PointerUp(-1, {400, 400}, buttons); // slid off before letting go
    EXPECT_EQ(clicks, 1);

    _input.PointerDown(-1, {100, 100}, buttons, kW, kH);
    // PointerUp is given the buttons present at that moment, and the held one is clicked only if
    // it is among them.
    _input.PointerUp(-1, {100, 100}, _noButtons); // the button went away while held
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    _input.PointerDown(-1, {100, 100}, buttons, kW, kH);
    EXPECT_TRUE(_input.Overlay().joystickVisible) << "a greyed button lets the press drive";
    _input.PointerUp(-1, {100, 100}, buttons);
    EXPECT_EQ(clicks, 1);
}

} // namespace
