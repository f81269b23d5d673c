/*
 * Clamps incoming values into a range and calls the listeners when the stored value really
 * changes.
 */
#include "platform/Slider.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string>

bool Slider::Clamped(float value, float& out) const {
    // Checked first because std::clamp would let NaN through; `out` stays unwritten, so callers
    // must test the result.
    if (std::isnan(value)) {
        std::string message = "'";
        message.append(Object().Name()).append("': a slider value that is not a number was ignored");
        Log::Warning("Slider", message);
        return false;
    }
    out = std::clamp(value, _min, _max);
    return true;
}

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        Log::Warning("Slider", "a slider range that is not a number was ignored");
        return;
    }
    _min = std::min(minValue, maxValue);
    _max = std::max(minValue, maxValue);
    // With a value of 0.8, narrowing the range to 0..0.5 stores 0.5 and tells the listeners.
    SetValue(_value);
}

void Slider::SetValue(float value) {
    float clamped;
    if (!Clamped(value, clamped) || clamped == _value) return;
    // Stored before the call, so a listener reading Value() sees the new value.
    _value = clamped;
    _onValueChanged.Call(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    float clamped;
    if (Clamped(value, clamped)) _value = clamped;
}

float Slider::NormalizedValue() const {
    float span = _max - _min;
    return span > 0.0f ? (_value - _min) / span : 0.0f;
}
