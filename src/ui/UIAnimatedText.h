#pragma once
// A counter that counts from the value shown to a new value along an authored curve over a fixed time.
// The label keeps its authored text until the first value that differs from 0 is written.
//
// Counts started while one runs run side by side, each from where the counter stood when it started; every
// one of them ends on the latest target, so the counter settles there.

#include "platform/Curve.h"
#include "platform/IntText.h"
#include "platform/Runtime.h"

class Text;

class UIAnimatedText : public Component {
public:
    void OnCreate() override; // finds the label on this object

    int CurrentValue() const { return _currentValue; }
    // Writes the value to the label, unless it is the value shown already (the label is then not touched).
    void SetCurrentValue(int value);

    // Counts to `targetValue`: the first step runs in this frame, the last shows the curve's end value, and
    // the frame after shows the target exactly. A duration of 0 or less shows the target at once. Refused
    // (the label keeps its value) while this object is inactive.
    void BeginAnimation(int targetValue);

    // Authored.
    float _animationDuration = 2.0f;                               // seconds per count
    Curve _animationCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f); // normalised time -> blend, 0..1

private:
    Routine AnimateText();

    int _targetValue = 0;
    int _currentValue = 0;
    Text* _text = nullptr;
    IntText::Buffer _digits{};
};
