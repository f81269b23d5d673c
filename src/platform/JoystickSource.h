#pragma once
// Where the virtual joystick's values come from: the app's touch, mouse, keyboard and gamepad input, the
// autoplay driver, or a test. Joystick reads it on every GetAxis and clamps what it returns.

class JoystickSource {
public:
    virtual ~JoystickSource() = default;
    // The current value of axis `axisId` (Joystick::HORIZONTAL or Joystick::VERTICAL), nominally -1..1.
    virtual float Axis(int axisId) const = 0;
};
