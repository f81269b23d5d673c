#include "platform/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic Hermite between keys a and b at time t, a.time <= t <= b.time. The tangents are slopes per time
// unit, so they are scaled by the segment's length.
float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value; // keys at the same time: a step to the later key
    float s = (t - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
} // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float span = timeEnd - timeStart;
    float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return Curve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return Curve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (std::isnan(time)) return _keys.front().value;
    // The last key is tested first so that at a step (keys of one time) the later key's value holds.
    if (time >= _keys.back().time) return _keys.back().value;
    if (time <= _keys.front().time) return _keys.front().value;
    // The first key later than `time`; it exists and is not the first key, by the two tests above.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

void Curve::AddKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    _keys.insert(at, key);
}
