#pragma once
// The virtual joystick: two named axes, "Horizontal" (right positive) and "Vertical" (forward positive),
// each in -1..1. Values come from the installed JoystickSource, or, after SetAxes, from the values fed
// directly. Process-wide, main thread only. Reading allocates nothing; resolve an axis name once with AxisId
// and read by id in per-frame code.

#include <string_view>

class JoystickSource;

class Joystick {
public:
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;

    // The id of a named axis. A name other than "Horizontal" or "Vertical" is a mistake in the caller's
    // constants: std::invalid_argument.
    static int AxisId(std::string_view name);

    // The axis's value in -1..1 (a source's out-of-range value is clamped, a non-number reads as 0).
    static float GetAxis(int axisId);
    static float GetAxis(std::string_view name) { return GetAxis(AxisId(name)); }

    // Reads from `source` from now on (the caller keeps it alive while installed); null: the fed values.
    static void SetSource(JoystickSource* source);
    static JoystickSource* Source() { return s_source; }

    // Feeds both axes directly and detaches any source (tests, the autoplay driver).
    static void SetAxes(float horizontal, float vertical);

private:
    static float Sanitize(float value);

    static inline JoystickSource* s_source = nullptr;
    static inline float s_fed[2] = {0.0f, 0.0f};
};
