/*
 * Merges a dragged pointer, a gamepad stick and the keys into two axes that stay within the unit
 * circle. The event methods store state, and the axes are worked out from it on each call. Whether
 * a press belongs to a button or steers is settled when the pointer goes down and holds until
 * release.
 */
#include "app/DesktopInput.h"

#include "platform/Joystick.h"
#include "platform/Widgets.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps a 2D input within the unit circle, so diagonals are no faster than straight lines.
Vector2 ClampToUnit(Vector2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Right and up together give (1, 1), which becomes about (0.71, 0.71). Shorter input is left
    // alone, so zero is never divided by.
    return length > 1.0f ? v / length : v;
}

} // namespace

float DesktopInput::Axis(int axisId) const {
    Vector2 axes;
    // A steering pointer wins even while it rests at its origin, giving zero; one holding a button
    // lets the stick and keys through.
    if (_pointerHeld && !_pressed) {
        axes = PointerAxes();
    } else if (std::sqrt(_stick.x * _stick.x + _stick.y * _stick.y) > kStickDeadZone) {
        // Rescale past the dead zone so a small push gives a small speed, not a jump.
        float length = std::sqrt(_stick.x * _stick.x + _stick.y * _stick.y);
        // A stick at 0.59 gives (0.59 - 0.18) / 0.82 = 0.5. The cap covers corners, where the
        // length can exceed 1.
        float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
        axes = Vector2{_stick.x, -_stick.y} * (scaled / length);
    } else {
        float x = (_keys[static_cast<int>(Key::Right)] ? 1.0f : 0.0f) -
                  (_keys[static_cast<int>(Key::Left)] ? 1.0f : 0.0f);
        float y = (_keys[static_cast<int>(Key::Up)] ? 1.0f : 0.0f) -
                  (_keys[static_cast<int>(Key::Down)] ? 1.0f : 0.0f);
        axes = ClampToUnit({x, y});
    }
    return axisId == Joystick::HORIZONTAL ? axes.x : axes.y;
}

void DesktopInput::SetKey(Key key, bool down) {
    _keys[static_cast<int>(key)] = down;
}

void DesktopInput::SetGamepadStick(float x, float y) {
    // A reading that is not finite counts as centred, so no NaN reaches the steering.
    _stick = {std::isfinite(x) ? x : 0.0f, std::isfinite(y) ? y : 0.0f};
}

void DesktopInput::PointerDown(int64_t pointerId, Vector2 at, const std::vector<Button*>& buttons,
                               float canvasWidth, float canvasHeight) {
    if (_pointerHeld) return;
    _pointerHeld = true;
    _pointerId = pointerId;
    _origin = _current = at;
    _canvasWidth = canvasWidth;
    _canvasHeight = canvasHeight;
    _radius = kReferenceRadius * Widget::CanvasScale(canvasWidth, canvasHeight);
    _pressed = nullptr;
    // The topmost hit wins. With no hit the pressed button stays null, and the press becomes a
    // joystick drag.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (!button->interactable || !button->IsVisible()) continue;
        if (button->ScreenRect(canvasWidth, canvasHeight).Contains(at.x, at.y)) {
            _pressed = button;
            return;
        }
    }
}

void DesktopInput::PointerMove(int64_t pointerId, Vector2 at) {
    if (_pointerHeld && pointerId == _pointerId) _current = at;
}

void DesktopInput::PointerUp(int64_t pointerId, Vector2 at, const std::vector<Button*>& buttons) {
    if (!_pointerHeld || pointerId != _pointerId) return;
    Button* pressed = _pressed;
    // The state is cleared before the click, so whatever the click sets off finds the pointer
    // already released.
    _pointerHeld = false;
    _pressed = nullptr;
    _current = at;
    // The search compares addresses only, so it must come before the button is dereferenced.
    if (!pressed || std::find(buttons.begin(), buttons.end(), pressed) == buttons.end()) return;
    if (pressed->ScreenRect(_canvasWidth, _canvasHeight).Contains(at.x, at.y)) pressed->Click();
}

void DesktopInput::ReleaseKeys() {
    for (bool& key : _keys) key = false;
}

// A held button is dropped without a click, and the stick stays centred until its next report.
void DesktopInput::Reset() {
    ReleaseKeys();
    _stick = {};
    _pointerHeld = false;
    _pressed = nullptr;
}

Vector2 DesktopInput::PointerAxes() const {
    if (_radius <= 0.0f) return {};
    Vector2 drag = (_current - _origin) / _radius;
    return ClampToUnit({drag.x, -drag.y});
}

InputOverlay DesktopInput::Overlay() const {
    InputOverlay overlay;
    overlay.pressedButton = _pressed;
    if (_pointerHeld && !_pressed) {
        overlay.joystickVisible = true;
        overlay.joystickOrigin = _origin;
        overlay.joystickRadius = _radius;
        Vector2 axes = PointerAxes();
        // The axes are already clamped, so the knob stops at the rim however far the pointer goes;
        // y is flipped back to canvas direction.
        overlay.joystickKnob = _origin + Vector2{axes.x, -axes.y} * _radius;
    }
    return overlay;
}
