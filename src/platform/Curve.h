#pragma once
// A keyframed curve of one float over time: the shape of a platform journey, a counting readout, an ease.
// Between two keys the value follows a cubic Hermite segment built from the keys' values and tangents;
// before the first key it holds the first value, after the last key the last value.

#include <cstddef>
#include <vector>

struct Keyframe {
    float time = 0.0f;       // seconds, or any unit the user of the curve chooses
    float value = 0.0f;
    float inTangent = 0.0f;  // slope (value per time unit) arriving at the key
    float outTangent = 0.0f; // slope leaving the key
};

class Curve {
public:
    Curve() = default;
    // Keys in any order; they are kept sorted by time (keys of equal time keep their given order).
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd). Equal times give a flat step.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease between the same two points: zero slope at both ends.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The value at `time`, clamped to the first and last keys outside their range. An empty curve is 0 and
    // a curve of one key is that key's value everywhere. A NaN time gives the first key's value.
    // Allocation-free: a binary search over the sorted keys.
    float Evaluate(float time) const;

    // Inserts a key after any keys of the same time.
    void AddKey(Keyframe key);
    size_t KeyCount() const { return _keys.size(); }
    const Keyframe& KeyAt(size_t index) const { return _keys[index]; }

private:
    std::vector<Keyframe> _keys; // sorted by time
};
