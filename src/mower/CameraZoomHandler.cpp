/*
 * Slides the camera to one of two authored places, chosen by the gather zone notice. Each notice
 * stores the target and starts a routine that interpolates from where the camera then stands.
 */
#include "mower/CameraZoomHandler.h"

#include "trailer/PlayerTriggerCollisionHandler.h"

#include <algorithm>

void CameraZoomHandler::OnCreate() {
    _cameraTransform->SetPosition(_platformPosition->Position());
}

void CameraZoomHandler::OnEnable() {
    PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone
        .Subscribe<&CameraZoomHandler::OnPlayerEnteredGatherZone>(this);
}

void CameraZoomHandler::OnDisable() {
    PlayerTriggerCollisionHandler::OnPlayerEnteredGatherZone
        .Unsubscribe<&CameraZoomHandler::OnPlayerEnteredGatherZone>(this);
}

void CameraZoomHandler::OnPlayerEnteredGatherZone(bool entered) {
    _targetCameraPosition = (entered ? _zoomInPosition : _platformPosition)->LocalPosition();
    StartRoutine(MoveCamera());
}

Routine CameraZoomHandler::MoveCamera() {
    float timer = 0.0f; // seconds
    const Vector3 start = _cameraTransform->LocalPosition();
    while (timer < _zoomDuration) {
        // Capped so the last step has a share of exactly 1: with a duration of 0.5, 0.49 + 0.02
        // becomes 0.5.
        timer = std::min(timer + Time::DeltaTime(), _zoomDuration);
        _cameraTransform->SetLocalPosition(start + (_targetCameraPosition - start) *
                                                       Mathf::Clamp01(timer / _zoomDuration));
        co_await NextFrame{};
    }
    // With a duration of zero the loop is skipped and the camera jumps straight here.
    _cameraTransform->SetLocalPosition(_targetCameraPosition);
}
