#include "trailer/TrailerGrassAnimationHandler.h"

#include "platform/AnimationPlayer.h"

#include <cassert>
#include <climits>
#include <cmath>

namespace {

// floor(x) as an int, saturating: the running position is unbounded and a float past INT_MAX must not
// overflow the conversion.
int FloorToInt(float x) {
    const float floored = std::floor(x);
    if (!(floored == floored)) return 0;
    if (floored >= 2147483648.0f) return INT_MAX;
    if (floored < -2147483648.0f) return INT_MIN;
    return static_cast<int>(floored);
}

} // namespace

void TrailerGrassAnimationHandler::OnCreate() {
    assert(_animation && "TrailerGrassAnimationHandler: _animation is not authored");
    _sampler.Bind(*_animation, NAME);
}

void TrailerGrassAnimationHandler::PlayAnimationForward() {
    _currentFrameFloat += _speed;
    SetCurrentFrame(FloorToInt(_currentFrameFloat));
}

void TrailerGrassAnimationHandler::PlayAnimationBackward() {
    SetCurrentFrame(CurrentFrame() - 1);
}

void TrailerGrassAnimationHandler::ResetAnimation() {
    _currentFrameFloat = 0.0f;
    SetCurrentFrame(0);
}
