#pragma once
// Wall-clock cost of the frames of a run, for the report printed at exit. The game itself never reads a
// clock; only the app measures how long its frames took.

#include <algorithm>
#include <chrono>
#include <cstdint>

class FrameStats {
public:
    void BeginFrame() { _start = Clock::now(); }
    void EndFrame() {
        double us = std::chrono::duration<double, std::micro>(Clock::now() - _start).count();
        _totalUs += us;
        _worstUs = std::max(_worstUs, us);
        ++_frames;
    }
    int64_t Frames() const { return _frames; }
    double MeanUs() const { return _frames > 0 ? _totalUs / static_cast<double>(_frames) : 0.0; }
    double WorstUs() const { return _worstUs; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start{};
    double _totalUs = 0.0;
    double _worstUs = 0.0;
    int64_t _frames = 0;
};
