#pragma once
// One state of a clip player posed at whole frames: the trailer's sheaf growth and its upgrade size are
// never played, only set to a frame, which poses the model at once.

#include <string_view>

class AnimationPlayer;

class ClipFrameSampler {
public:
    // Resolves `state` on `player` and counts its frames: frame rate x length, rounded to the nearest
    // integer, halves to the even neighbour. A player without that state throws std::out_of_range.
    void Bind(AnimationPlayer& player, std::string_view state);

    int TotalFrames() const { return _totalFrames; }
    int Frame() const { return _frame; }

    // Setting the frame it already holds does nothing, not even a sample. Otherwise the frame becomes
    // clamp(value, 0, TotalFrames()) and the state is sampled at frame / TotalFrames() at once (at 0 for a
    // clip without frames).
    void SetFrame(int value);

private:
    AnimationPlayer* _animation = nullptr;
    int _state = -1;
    int _totalFrames = 0;
    int _frame = 0;
};
