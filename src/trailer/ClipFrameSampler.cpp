/*
 * Bind turns a state name into an index and a frame count; SetFrame turns a frame number into the
 * normalized time to sample, so Bind has to come first.
 */
#include "trailer/ClipFrameSampler.h"

#include "platform/AnimationPlayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

void ClipFrameSampler::Bind(AnimationPlayer& player, std::string_view state) {
    const float frames = player.FrameRate(state) * player.Length(state);
    _animation = &player;
    _state = player.StateIndex(state);
    _totalFrames = static_cast<int>(std::nearbyint(frames)); // the default rounding: halves to even
}

void ClipFrameSampler::SetFrame(int value) {
    // Compares the request before clamping: holding frame 30 of 30, a request for 31 passes this
    // test and samples frame 30 again.
    if (value == _frame) return;
    assert(_animation && "ClipFrameSampler::SetFrame: Bind it to the authored player first");
    _frame = std::clamp(value, 0, std::max(_totalFrames, 0));
    const float normalized =
        _totalFrames > 0 ? static_cast<float>(_frame) / static_cast<float>(_totalFrames) : 0.0f;
    _animation->Sample(_state, normalized);
}
