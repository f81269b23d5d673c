#include "levels/PlatformMoveBetweenLevels.h"

#include "levels/LevelsManager.h"
#include "platform/Runtime.h"

#include <algorithm>

void PlatformMoveBetweenLevels::OnCreate() {
    MOWFIELD_ASSERT(_moveCurve.KeyCount() > 0, "PlatformMoveBetweenLevels: _moveCurve has no keys");
}

void PlatformMoveBetweenLevels::OnEnable() {
    LevelsManager::OnNewLevelSelected.Subscribe<&PlatformMoveBetweenLevels::OnNewLevelSelected>(this);
}

void PlatformMoveBetweenLevels::OnDisable() {
    LevelsManager::OnNewLevelSelected.Unsubscribe<&PlatformMoveBetweenLevels::OnNewLevelSelected>(this);
}

// Two journeys side by side would fight over the position, and the first to arrive would raise the bridge
// and hand the vehicle back while the platform still moves.
void PlatformMoveBetweenLevels::OnNewLevelSelected(Vector3 levelPosition) {
    StopRoutine(_journey);
    _journey = StartRoutine(Journey(levelPosition.x));
}

Routine PlatformMoveBetweenLevels::Journey(float targetX) {
    Transform& transform = GetTransform();
    float timer = 0.0f; // seconds
    const Vector3 start = transform.Position();
    const Vector3 target(targetX, start.y, start.z);
    _moving = true;
    OnPlatformStartMoving.Raise();
    while (timer < _platformMoveDuration) {
        timer = std::min(timer + Time::DeltaTime(), _platformMoveDuration);
        // Held within 0..1, so an overshooting curve never carries the platform past its target or behind
        // its start.
        const float k = Mathf::Clamp01(_moveCurve.Evaluate(timer / _platformMoveDuration));
        transform.SetPosition(start + (target - start) * k);
        co_await NextFrame{};
    }
    transform.SetPosition(target);
    _moving = false;
    OnPlatformArrived.Raise();
}
