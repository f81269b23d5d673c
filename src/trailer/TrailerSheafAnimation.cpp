/*
 * Both methods only write one animator bool, so repeating a call, as a full trailer does for each
 * further unit, sets the same value again.
 */
#include "trailer/TrailerSheafAnimation.h"

#include "platform/Animator.h"

#include <cassert>

void TrailerSheafAnimation::PlayFullAnimation() {
    assert(_animator && "TrailerSheafAnimation: _animator is not authored");
    _animator->SetBool(IS_FULL, true);
}

void TrailerSheafAnimation::StopPlayingFullAnimation() {
    assert(_animator && "TrailerSheafAnimation: _animator is not authored");
    _animator->SetBool(IS_FULL, false);
}
