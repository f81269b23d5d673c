#pragma once
// The light pulse played on every cut. The pattern is class-wide: whichever manager was created or tuned
// last decides what every later Vibrate plays, and until a manager exists Vibrate plays nothing. The
// pattern is built when it changes, never when it is played, since mowing plays it every frame.

#include "platform/Component.h"

#include <array>
#include <cstdint>

class UIVibrationTest;

class VibrationManager : public Component {
public:
    static constexpr int LIGHT_AMPLITUDE = 40; // of 255

    // Resets the length to the base length and makes this manager's pattern the one played.
    void OnCreate() override;

    // Plays {0, length} ms at amplitudes {0, 40}, once. Allocation-free; reports nothing back.
    static void Vibrate();

    // The current length as a whole percentage of the base, computed in single precision and truncated
    // (21 ms of 20 reads 104). 0 when the base is not positive.
    int Percentage() const;

    // Lengthens (positive) or shortens (negative) the length by `percentage` percent of the base length,
    // truncated to whole milliseconds and never below 0; refreshes the readout and the shared pattern.
    void AddDuration(int percentage);

    int64_t CurrentDuration() const { return _currentDuration; } // milliseconds

    // Authored.
    int64_t _lightDuration = 20;                 // milliseconds, the base length; must be positive
    UIVibrationTest* _uiVibrationTest = nullptr; // the percentage readout

private:
    void PublishPattern();

    int64_t _currentDuration = 0; // milliseconds, never negative

    // The haptics package's own element types; both arrays are ready before anything plays them.
    static inline std::array<long, 2> _lightImpactPattern{};
    static inline bool _hasLightImpactPattern = false;
    static constexpr std::array<int, 2> _lightImpactPatternAmplitude{0, LIGHT_AMPLITUDE};
};
