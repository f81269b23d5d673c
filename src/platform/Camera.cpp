/*
 * Derives usable projection values from the authored camera fields on each call, leaving the
 * fields themselves untouched.
 */
#include "platform/Camera.h"

#include <cmath>

namespace {
constexpr float kMinFieldOfView = 1.0f;   // degrees
constexpr float kMaxFieldOfView = 179.0f; // degrees
constexpr float kMinNear = 0.001f;        // world units
} // namespace

float Camera::UsableFieldOfView() const {
    // NaN would fail both comparisons below and be returned as is, so it is caught first.
    if (!std::isfinite(fieldOfView)) return 60.0f;
    return fieldOfView < kMinFieldOfView ? kMinFieldOfView
                                         : (fieldOfView > kMaxFieldOfView ? kMaxFieldOfView : fieldOfView);
}

float Camera::UsableNear() const {
    return std::isfinite(nearClipPlane) && nearClipPlane > kMinNear ? nearClipPlane : kMinNear;
}

float Camera::UsableFar() const {
    // Compared with the corrected near plane, not the authored one: near 0.3 with far 0.2 gives
    // 300.
    float nearPlane = UsableNear();
    return std::isfinite(farClipPlane) && farClipPlane > nearPlane * 1.001f ? farClipPlane
                                                                            : nearPlane * 1000.0f;
}
