#pragma once
// Spins the cutter head about its own up axis. The speed never jumps: starting and stopping ramp it over
// _changeSpeedDuration, and a new ramp takes over from wherever the previous one had got to.

#include "platform/Runtime.h"

class KnifeBladeColor;

class KnifeRotator : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    // Ramp up to _rotationSpeed and fade the blade's motion-blur sprite in.
    void StartRotating();
    // Ramp down to 0 and fade the sprite out.
    void StopRotating();
    // Ramp to `speed` (degrees per frame) without changing where the sprite's fade is heading.
    void StartRotatingRoutine(float speed);

    float CurrentSpeed() const { return _currentSpeed; } // degrees per frame

    // Authored.
    float _rotationSpeed = 10.0f; // degrees per frame while running
    float _changeSpeedDuration =
        1.0f; // seconds per ramp; must be > 0 (a ramp of 0 ends at once, speed unchanged)

private:
    // The first step runs in the frame the ramp starts; the ramp ends one frame after reaching its target.
    Routine ChangeKnifeSpeed(float targetSpeed);

    float _currentSpeed = 0.0f; // degrees per frame
    KnifeBladeColor* _knifeBladeColor = nullptr;
    RoutineHandle _changeSpeedRoutine;
};
