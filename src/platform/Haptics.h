#pragma once
// Plays vibration waveforms: a list of segment durations in milliseconds, one amplitude (0..255) per
// segment, and a repeat index (-1: play once; otherwise the segment the pattern loops back to). Every
// waveform played is recorded in a bounded ring (the oldest dropped first), which is all the headless build
// does and what tests read; the desktop app also installs a sink that plays it (gamepad rumble).
//
// A request the device would refuse plays nothing and is logged: timings and amplitudes of different
// lengths, a negative duration, an amplitude outside 0..255, a repeat index outside -1..count-1. An empty
// waveform plays nothing, silently. Playing allocates nothing. Process-wide, main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class Haptics {
public:
    static constexpr size_t kMaxRecordedSegments = 16; // segments kept per recorded waveform
    static constexpr size_t kRecordCapacity = 64;      // waveforms kept

    struct Waveform {
        std::array<long, kMaxRecordedSegments> timings{};   // milliseconds
        std::array<int, kMaxRecordedSegments> amplitudes{}; // 0..255
        size_t segmentCount = 0; // segments played; only the first kMaxRecordedSegments are kept
        int repeat = -1;

        std::span<const long> Timings() const { return {timings.data(), Kept()}; }
        std::span<const int> Amplitudes() const { return {amplitudes.data(), Kept()}; }

    private:
        size_t Kept() const {
            return segmentCount < kMaxRecordedSegments ? segmentCount : kMaxRecordedSegments;
        }
    };

    using Sink =
        std::function<void(std::span<const long> timings, std::span<const int> amplitudes, int repeat)>;

    // Plays (records, and hands to the sink) the waveform; see above for what is refused.
    static void PlayWaveform(std::span<const long> timings, std::span<const int> amplitudes, int repeat);

    // Installs the device's player (empty: none). Returns the previous one.
    static Sink SetSink(Sink sink);

    // The waveforms still in the ring, oldest first (a copy, for tests and diagnostics).
    static std::vector<Waveform> Recorded();
    // Waveforms played since the start or the last ClearRecorded, including those the ring has dropped.
    static uint64_t PlayedCount();
    static void ClearRecorded();
};
