#pragma once
// What the input shows on top of the widgets: the floating joystick under the finger, the button held
// down and the one the keyboard has highlighted. Positions in canvas pixels (the widgets' coordinates).

#include "platform/Math.h"

class Button;
class Widget;

struct InputOverlay {
    bool joystickVisible = false;
    Vector2 joystickOrigin;       // where the press began
    Vector2 joystickKnob;         // the finger, held within joystickRadius of the origin
    float joystickRadius = 90.0f; // canvas pixels
    const Button* pressedButton = nullptr;
    // The keyboard's choice, ringed while it is among the widgets drawn (only then is it touched).
    const Widget* highlighted = nullptr;
};
