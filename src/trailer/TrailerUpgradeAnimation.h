#pragma once
// Shows the trailer at the size of its capacity level by posing it at one frame of the "TrailerUpgrade"
// clip. The clip is only sampled, never played.

#include "platform/Component.h"
#include "trailer/ClipFrameSampler.h"

#include <string_view>

class AnimationPlayer;

class TrailerUpgradeAnimation : public Component {
public:
    static constexpr std::string_view NAME = "TrailerUpgrade";

    // Authored.
    AnimationPlayer* _animation = nullptr; // holds the "TrailerUpgrade" state

    void OnCreate() override; // counts the clip's frames

    int UpgradeFrame() const { return _sampler.Frame(); }
    // The frame it holds already: nothing, so frame 0 on a fresh trailer leaves its authored pose. Otherwise
    // clamp(value, 0, TotalFrames()) and pose the trailer.
    void SetUpgradeFrame(int value) { _sampler.SetFrame(value); }
    int TotalFrames() const { return _sampler.TotalFrames(); }

private:
    ClipFrameSampler _sampler;
};
