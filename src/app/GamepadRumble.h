#pragma once
// How a vibration waveform is played on a gamepad, which has no waveforms: one rumble as long as the
// waveform's vibrating segments together, at the strength of its strongest one. A looping waveform plays its
// segments once; the game only plays short pulses.

#include <cstdint>
#include <span>

struct GamepadRumble {
    static constexpr uint32_t kMaxDurationMs = 5000; // a gamepad never rumbles longer than this at once

    uint16_t strength = 0;   // 0..0xFFFF, both motors
    uint32_t durationMs = 0; // 0: nothing to play

    // `timings` and `amplitudes` as Haptics checked them: equal lengths, durations >= 0, amplitudes 0..255.
    static GamepadRumble For(std::span<const long> timings, std::span<const int> amplitudes);
};
