#pragma once
// The sheaf on the trailer's load, growing a fraction of a frame per grass unit. The "SheafBody" clip is only
// sampled, never played: the player does not advance by itself, so nothing needs freezing before the first
// frame.

#include "platform/Component.h"
#include "trailer/ClipFrameSampler.h"

#include <string_view>

class AnimationPlayer;

class TrailerGrassAnimationHandler : public Component {
public:
    static constexpr std::string_view NAME = "SheafBody";

    // Authored.
    AnimationPlayer* _animation = nullptr; // holds the "SheafBody" state

    void OnCreate() override; // counts the clip's frames

    int CurrentFrame() const { return _sampler.Frame(); }
    // The frame it holds already: nothing. Otherwise clamp(value, 0, TotalFrames()) and pose the sheaf.
    void SetCurrentFrame(int value) { _sampler.SetFrame(value); }
    int TotalFrames() const { return _sampler.TotalFrames(); }

    float Speed() const { return _speed; } // frames per grass unit
    void SetSpeed(float speed) { _speed = speed; }

    // One grass unit: the running position moves on by Speed() (unclamped; it keeps growing past the end)
    // and the frame follows its whole part, held at TotalFrames().
    void PlayAnimationForward();
    // One frame back; the running position stays where it is.
    void PlayAnimationBackward();
    // Back to frame 0 and a running position of 0.
    void ResetAnimation();

private:
    ClipFrameSampler _sampler;
    float _speed = 1.0f;             // frames per grass unit
    float _currentFrameFloat = 0.0f; // frames, unclamped
};
