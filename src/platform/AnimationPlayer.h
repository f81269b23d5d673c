#pragma once
// A clip player: holds named clips, one state per clip (named after it), and poses the object's transform
// tree at a chosen normalised time of a state. It never advances by itself: its users pick the frame.
//
//   auto& player = trailer.Add<AnimationPlayer>();
//   player.AddClip(sheafClip);                        // state "SheafBody"
//   int sheaf = player.StateIndex("SheafBody");       // resolve once ...
//   player.Sample(sheaf, frame / float(totalFrames)); // ... then sample by index, allocation-free

#include "platform/AnimationClip.h"
#include "platform/ClipBinding.h"
#include "platform/Component.h"

#include <memory>
#include <string_view>
#include <vector>

class AnimationPlayer : public Component {
public:
    // Adds a state playing `clip` and returns its index. A clip named like an existing state is an
    // authoring mistake (asserted).
    int AddClip(std::shared_ptr<const AnimationClip> clip);
    int AddClip(AnimationClip clip) { return AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }

    // The index of the state named `name`, or -1.
    int StateIndex(std::string_view name) const;
    bool HasState(std::string_view name) const { return StateIndex(name) >= 0; }
    int StateCount() const { return static_cast<int>(_states.size()); }

    // A state's clip length (seconds) and frame rate (frames per second). An unknown name throws
    // std::out_of_range: the authored player lacks a clip its user needs.
    float Length(std::string_view name) const { return Clip(StateAt(name)).Length(); }
    float FrameRate(std::string_view name) const { return Clip(StateAt(name)).FrameRate(); }

    // Poses the object's nodes at `normalizedTime` (clamped to 0..1) of the state's clip, at once, and
    // records it as the state's normalised time. An unknown name throws std::out_of_range; a bad index is a
    // programming mistake (asserted). Allocation-free, whether or not the component is enabled.
    void Sample(std::string_view name, float normalizedTime) { Sample(StateAt(name), normalizedTime); }
    void Sample(int state, float normalizedTime);
    // The normalised time last sampled for the state (0 before any).
    float NormalizedTime(int state) const;

    void OnCreate() override; // binds the clips added so far to the object's nodes

private:
    struct State {
        ClipBinding binding;
        float normalizedTime = 0.0f;
    };
    int StateAt(std::string_view name) const; // throws std::out_of_range
    const AnimationClip& Clip(int state) const;

    std::vector<State> _states;
};
