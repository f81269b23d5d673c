/*
 * The head turns each frame by the current speed, which a single ramp routine moves from its
 * present value to a target. Each ramp step passes its progress to the blade fade, so both finish
 * together.
 */
#include "mower/KnifeRotator.h"

#include "mower/KnifeBladeColor.h"
#include "platform/Math.h"

#include <algorithm>

void KnifeRotator::OnCreate() {
    _knifeBladeColor = Get<KnifeBladeColor>();
}

void KnifeRotator::OnUpdate() {
    // Per frame on purpose, not per second: the game runs at a fixed target frame rate.
    if (_currentSpeed == 0.0f) return;
    Transform& node = GetTransform();
    node.SetLocalRotation(node.LocalRotation() * Quaternion::AngleAxis(_currentSpeed, Vector3::Up()));
}

void KnifeRotator::StartRotating() {
    // Goes before the ramp, whose first step runs in this same frame and already applies progress
    // to the fade's start and target.
    if (_knifeBladeColor) _knifeBladeColor->StartRotating();
    StartRotatingRoutine(_rotationSpeed);
}

void KnifeRotator::StopRotating() {
    if (_knifeBladeColor) _knifeBladeColor->StopRotating();
    StartRotatingRoutine(0.0f);
}

void KnifeRotator::StartRotatingRoutine(float speed) {
    StopRoutine(_changeSpeedRoutine);
    _changeSpeedRoutine = StartRoutine(ChangeKnifeSpeed(speed));
}

Routine KnifeRotator::ChangeKnifeSpeed(float targetSpeed) {
    float timer = 0.0f; // seconds
    const float startSpeed = _currentSpeed;
    while (timer < _changeSpeedDuration) {
        // Capped so the last progress is exactly 1. Halfway from 10 to 0 the speed is 5.
        timer = std::min(timer + Time::DeltaTime(), _changeSpeedDuration);
        const float progress = timer / _changeSpeedDuration;
        _currentSpeed = Mathf::Lerp(startSpeed, targetSpeed, progress);
        if (_knifeBladeColor) _knifeBladeColor->UpdateBladeColor(progress);
        co_await NextFrame{};
    }
    _changeSpeedRoutine = {};
}
