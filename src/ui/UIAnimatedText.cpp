#include "ui/UIAnimatedText.h"

#include "platform/Text.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Rounds towards positive infinity into the int range (a blend of two ints can land just outside it).
int CeilToInt(float value) {
    const float up = std::ceil(value);
    if (!(up > static_cast<float>(INT_MIN))) return INT_MIN;
    if (up >= 2147483648.0f) return INT_MAX;
    return static_cast<int>(up);
}

} // namespace

void UIAnimatedText::OnCreate() {
    _text = Get<Text>();
}

void UIAnimatedText::SetCurrentValue(int value) {
    if (value == _currentValue) return;
    _currentValue = value;
    _text->SetText(IntText::Format(value, _digits));
}

void UIAnimatedText::BeginAnimation(int targetValue) {
    _targetValue = targetValue;
    StartRoutine(AnimateText());
}

Routine UIAnimatedText::AnimateText() {
    float timer = 0.0f; // seconds
    // In 64 bits: the gap between two ints can exceed the int range.
    const float difference = static_cast<float>(static_cast<int64_t>(_targetValue) - _currentValue);
    const float start = static_cast<float>(_currentValue);
    while (timer < _animationDuration) {
        timer += Time::DeltaTime();
        if (timer >= _animationDuration) timer = _animationDuration;
        const float factor = _animationCurve.Evaluate(timer / _animationDuration);
        SetCurrentValue(CeilToInt(start + factor * difference));
        co_await NextFrame{};
    }
    // Exactly the target, not its nearest float: above 2^24 the two differ, and a balance must read true.
    SetCurrentValue(_targetValue);
}
