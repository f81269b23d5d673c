#pragma once
// The desktop's joystick source: a floating joystick under a pressed and dragged pointer (mouse or finger),
// the WASD and arrow keys, and a gamepad's left stick. A press that lands on a visible, interactable Button
// belongs to the button instead: releasing it over the same button clicks it, and it drives nothing.
//
// Which input drives: a dragging pointer first, then a gamepad stick pushed past its dead zone, then the
// keys. Positions are canvas pixels (the widgets' coordinates, y down); "Vertical" is positive for a drag
// or stick pushed up the screen. Main thread only; nothing here allocates.

#include "platform/JoystickSource.h"
#include "platform/Math.h"
#include "render/InputOverlay.h"

#include <cstdint>
#include <vector>

class Button;

class DesktopInput : public JoystickSource {
public:
    enum class Key { Left, Right, Up, Down };

    static constexpr float kStickDeadZone = 0.18f;    // fraction of the stick's travel ignored
    static constexpr float kReferenceRadius = 110.0f; // the joystick's reach in reference pixels

    float Axis(int axisId) const override;

    void SetKey(Key key, bool down);
    // The stick as the device reports it, each axis -1..1 with y positive downwards.
    void SetGamepadStick(float x, float y);

    // A pointer went down at `at`. `buttons` are the scene's buttons (creation order; the last drawn is on
    // top); `canvasScale` sizes the joystick (Widget::CanvasScale). `pointerId` tells fingers apart: while
    // one pointer is held the others are ignored.
    void PointerDown(int64_t pointerId, Vector2 at, const std::vector<Button*>& buttons, float canvasWidth,
                     float canvasHeight);
    void PointerMove(int64_t pointerId, Vector2 at);
    // Releases the pointer; clicks the pressed button when released over it (canvas size as at the press)
    // and it is still among `buttons` (a button destroyed while held is never touched).
    void PointerUp(int64_t pointerId, Vector2 at, const std::vector<Button*>& buttons);
    // Lets go of every key (a panel took the keyboard).
    void ReleaseKeys();
    // F1 was pressed since the last call: the developer's overlay toggles.
    void PressDebugKey() { _debugKey = true; }
    bool TakeDebugKey() {
        const bool pressed = _debugKey;
        _debugKey = false;
        return pressed;
    }
    // Forgets the pointer and the keys (the window lost focus).
    void Reset();

    InputOverlay Overlay() const;

private:
    Vector2 PointerAxes() const;

    bool _keys[4] = {false, false, false, false};
    Vector2 _stick;
    bool _pointerHeld = false;
    bool _debugKey = false;
    int64_t _pointerId = 0;
    Vector2 _origin, _current;
    float _radius = kReferenceRadius; // canvas pixels
    Button* _pressed = nullptr;
    float _canvasWidth = 0, _canvasHeight = 0;
};
