/*
 * Stores each channel's keys in time order and turns a time into a pose. The key setters insert
 * through InsertSorted, and Apply runs each keyed channel through Bracket, which picks two
 * neighbouring keys and a fraction for the blend. Bracket's search depends on that ordering, so
 * keys must not enter a channel any other way.
 */
#include "platform/AnimationClip.h"

#include "platform/Transform.h"

#include <algorithm>
#include <utility>

namespace {
template <class Key> void InsertSorted(std::vector<Key>& keys, Key key) {
    // upper_bound places a key after those with an equal time, so two keys at one time make a
    // step: the later-added one applies from there on.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, key);
}

// The two keys around `time` and the fraction between them; both are the same key outside the keyed range.
template <class Key> void Bracket(const std::vector<Key>& keys, float time, const Key*& a, const Key*& b,
                                  float& fraction) {
    fraction = 0.0f;
    if (!(time > keys.front().time)) { // also catches NaN
        a = b = &keys.front();
        return;
    }
    if (!(time < keys.back().time)) {
        a = b = &keys.back();
        return;
    }
    // The range checks above leave a key on both sides of the time, so neither next - 1 nor next
    // leaves the vector. With keys at 1 and 3 seconds, time 1.5 gives a fraction of 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    a = &*(next - 1);
    b = &*next;
    float span = b->time - a->time;
    fraction = span > 0.0f ? (time - a->time) / span : 1.0f;
}

Vector3 SampleVector(const std::vector<AnimationClip::Vector3Key>& keys, float time) {
    const AnimationClip::Vector3Key *a, *b;
    float f;
    Bracket(keys, time, a, b, f);
    return Vector3::LerpUnclamped(a->value, b->value, f);
}

Quaternion SampleRotation(const std::vector<AnimationClip::QuaternionKey>& keys, float time) {
    const AnimationClip::QuaternionKey *a, *b;
    float f;
    Bracket(keys, time, a, b, f);
    return a == b ? a->value : Quaternion::Slerp(a->value, b->value, f);
}
} // namespace

AnimationClip::Track& AnimationClip::Track::PositionKey(float time, Vector3 localPosition) {
    InsertSorted(_position, Vector3Key{time, localPosition});
    return *this;
}

AnimationClip::Track& AnimationClip::Track::RotationKey(float time, Quaternion localRotation) {
    // Normalised once here, so sampling can hand the stored values straight to Slerp or return
    // them as they are.
    InsertSorted(_rotation, AnimationClip::QuaternionKey{time, localRotation.Normalized()});
    return *this;
}

AnimationClip::Track& AnimationClip::Track::ScaleKey(float time, Vector3 localScale) {
    InsertSorted(_scale, Vector3Key{time, localScale});
    return *this;
}

void AnimationClip::Track::Apply(float time, Transform& target) const {
    // The empty checks also guard Bracket, which reads the first and last key without testing for
    // them.
    if (!_position.empty()) target.SetLocalPosition(SampleVector(_position, time));
    if (!_rotation.empty()) target.SetLocalRotation(SampleRotation(_rotation, time));
    if (!_scale.empty()) target.SetLocalScale(SampleVector(_scale, time));
}

AnimationClip::AnimationClip(std::string name, float lengthSeconds, float frameRate)
    : _name(std::move(name)), _length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      _frameRate(frameRate > 0.0f ? frameRate : 60.0f) {}

AnimationClip::Track& AnimationClip::AddTrack(std::string path) { return _tracks.emplace_back(std::move(path)); }
