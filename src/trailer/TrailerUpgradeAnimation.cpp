/*
 * Binds the sampler, which the inline frame calls in the header forward to, to the authored clip.
 */
#include "trailer/TrailerUpgradeAnimation.h"

#include "platform/AnimationPlayer.h"

#include <cassert>

void TrailerUpgradeAnimation::OnCreate() {
    assert(_animation && "TrailerUpgradeAnimation: _animation is not authored");
    _sampler.Bind(*_animation, NAME);
}
