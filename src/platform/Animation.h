#pragma once
// Animation services: include this one header for state machines (Animator, with StateBehaviour), clip
// players (AnimationPlayer), clips as data (AnimationClip) and keyframed curves (Curve).

#include "platform/AnimationClip.h"
#include "platform/AnimationPlayer.h"
#include "platform/Animator.h"
#include "platform/Curve.h"
#include "platform/StateBehaviour.h"
