/*
 * Serves axis values from an installed source or from directly fed numbers, cleaning them on each
 * read. Both live in static state, and the source wins while set.
 */
#include "platform/Joystick.h"

#include "platform/JoystickSource.h"
#include "platform/RuntimeAssert.h"

#include <cmath>
#include <stdexcept>
#include <string>

int Joystick::AxisId(std::string_view name) {
    if (name == "Horizontal") return HORIZONTAL;
    if (name == "Vertical") return VERTICAL;
    throw std::invalid_argument("Joystick: no axis named '" + std::string(name) + "'");
}

float Joystick::Sanitize(float value) {
    // NaN fails both comparisons below and would otherwise pass through.
    if (std::isnan(value)) return 0.0f;
    return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

float Joystick::GetAxis(int axisId) {
    MOWFIELD_ASSERT(axisId == HORIZONTAL || axisId == VERTICAL, "Joystick::GetAxis: not an id from AxisId");
    return Sanitize(s_source ? s_source->Axis(axisId) : s_fed[axisId]);
}

void Joystick::SetSource(JoystickSource* source) {
    s_source = source;
}

void Joystick::SetAxes(float horizontal, float vertical) {
    // Without this, an installed source would hide the fed values.
    s_source = nullptr;
    s_fed[HORIZONTAL] = horizontal;
    s_fed[VERTICAL] = vertical;
}
