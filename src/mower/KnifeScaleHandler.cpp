/*
 * Holds one scale that reaches the node only when it changes, either set directly or stepped by a
 * routine from the value held at its start.
 */
#include "mower/KnifeScaleHandler.h"

#include <algorithm>

void KnifeScaleHandler::SetCurrentScale(Vector3 scale) {
    if (scale == _currentScale) return;
    _currentScale = scale;
    GetTransform().SetLocalScale(scale);
}

void KnifeScaleHandler::ScaleKnife(Vector3 targetScale) {
    StartRoutine(ScaleRoutine(targetScale));
}

Routine KnifeScaleHandler::ScaleRoutine(Vector3 targetScale) {
    float timer = 0.0f; // seconds
    const Vector3 start = _currentScale;
    while (timer < _scaleDuration) {
        timer = std::min(timer + Time::DeltaTime(), _scaleDuration);
        SetCurrentScale(start + (targetScale - start) * Mathf::Clamp01(timer / _scaleDuration));
        co_await NextFrame{};
    }
    // With a zero duration the loop is skipped and this alone applies the target.
    SetCurrentScale(targetScale);
}
