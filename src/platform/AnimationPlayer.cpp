/*
 * Keeps one clip binding per state and poses the object's nodes when asked. AddClip appends a
 * state, and its position in the list is the index callers hold on to. Calls by name resolve
 * through StateAt, which turns a miss from StateIndex into an exception, and then go on by index.
 * Sample and OnCreate share the job of binding clips to nodes.
 */
#include "platform/AnimationPlayer.h"

#include "platform/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>
#include <utility>

int AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    assert(clip && "AnimationPlayer::AddClip: the clip is null");
    assert(StateIndex(clip->Name()) < 0 && "AnimationPlayer::AddClip: a state of that name exists already");
    // States are appended and not removed or reordered here, so an index handed out earlier keeps
    // its meaning.
    _states.push_back(State{ClipBinding(std::move(clip))});
    return static_cast<int>(_states.size()) - 1;
}

int AnimationPlayer::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].binding.Clip().Name() == name) return static_cast<int>(i);
    return -1;
}

int AnimationPlayer::StateAt(std::string_view name) const {
    int state = StateIndex(name);
    if (state < 0) {
        std::string message = "AnimationPlayer: no state named '";
        message.append(name).append("'");
        throw std::out_of_range(message);
    }
    return state;
}

const AnimationClip& AnimationPlayer::Clip(int state) const {
    assert(state >= 0 && state < StateCount() && "AnimationPlayer: state index out of range");
    return _states[static_cast<size_t>(state)].binding.Clip();
}

void AnimationPlayer::Sample(int state, float normalizedTime) {
    assert(state >= 0 && state < StateCount() && "AnimationPlayer::Sample: state index out of range");
    State& s = _states[static_cast<size_t>(state)];
    if (!s.binding.IsBound()) s.binding.Bind(Object()); // a clip added after creation
    // The clamped value is what gets stored, so NormalizedTime reports 1 after a request for 1.7.
    s.normalizedTime = normalizedTime >= 0.0f ? std::min(normalizedTime, 1.0f) : 0.0f; // NaN gives 0
    s.binding.Sample(s.normalizedTime);
}

float AnimationPlayer::NormalizedTime(int state) const {
    assert(state >= 0 && state < StateCount() && "AnimationPlayer::NormalizedTime: state index out of range");
    return _states[static_cast<size_t>(state)].normalizedTime;
}

void AnimationPlayer::OnCreate() {
    for (State& s : _states) s.binding.Bind(Object());
}
