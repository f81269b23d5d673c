#pragma once
// A slider: a value kept within [MinValue, MaxValue] (authored, 0..1 by default) and listeners told when
// the value changes. Readouts set it every pass, so setting it allocates nothing.

#include "platform/ListenerList.h"
#include "platform/Widget.h"

#include <cstddef>
#include <functional>
#include <utility>

class Slider : public Widget {
public:
    // Sets the range (the two ends in either order) and clamps the value into it, telling the listeners
    // when that moves it.
    void SetRange(float minValue, float maxValue);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }

    // Clamps `value` into the range; when the result differs from the current value it becomes the value
    // and the listeners are told. A NaN is refused with a warning and the value stays.
    void SetValue(float value);
    // The same without telling the listeners: for restoring a shown state.
    void SetValueWithoutNotify(float value);
    float Value() const { return _value; }
    // Where the value lies in the range, 0..1 (0 for an empty range): what the renderer fills.
    float NormalizedValue() const;

    ListenerId AddListener(std::function<void(float)> listener) { return _onValueChanged.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { _onValueChanged.Remove(id); }
    void RemoveAllListeners() { _onValueChanged.RemoveAll(); }
    size_t ListenerCount() const { return _onValueChanged.Count(); }

private:
    // Clamps into the range; false (and a warning) for NaN.
    bool Clamped(float value, float& out) const;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    ListenerList<float> _onValueChanged;
};
