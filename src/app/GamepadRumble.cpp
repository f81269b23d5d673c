/*
 * Adds up the vibrating segments of a waveform and scales its strongest amplitude to the 16-bit
 * motor range.
 */
#include "app/GamepadRumble.h"

#include <algorithm>

GamepadRumble GamepadRumble::For(std::span<const long> timings, std::span<const int> amplitudes) {
    long duration = 0;
    int strongest = 0;
    size_t count = std::min(timings.size(), amplitudes.size());
    for (size_t i = 0; i < count; ++i) {
        if (amplitudes[i] <= 0 || timings[i] <= 0) continue; // a pause: the gamepad just waits it out
        duration += timings[i];
        strongest = std::max(strongest, std::min(amplitudes[i], 255));
    }
    GamepadRumble rumble;
    if (duration <= 0 || strongest <= 0) return rumble;
    // Multiplying before dividing keeps the precision: 255 gives 65535 and 128 gives 32896.
    rumble.strength = static_cast<uint16_t>(strongest * 0xFFFF / 255);
    rumble.durationMs = static_cast<uint32_t>(std::min<long>(duration, kMaxDurationMs));
    return rumble;
}
