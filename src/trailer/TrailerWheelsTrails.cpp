/*
 * Switches the authored trail objects off when a platform journey starts and on again when it
 * ends, driven by two events that it follows only while enabled.
 */
#include "trailer/TrailerWheelsTrails.h"

#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/SceneObject.h"

void TrailerWheelsTrails::OnEnable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Subscribe<&TrailerWheelsTrails::OnPlatformStartMoving>(
        this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Subscribe<&TrailerWheelsTrails::OnPlatformArrived>(this);
}

void TrailerWheelsTrails::OnDisable() {
    // The events belong to no single trailer, so each subscription made in OnEnable is undone
    // here; one left behind would still call this component after it is disabled.
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Unsubscribe<&TrailerWheelsTrails::OnPlatformStartMoving>(
        this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Unsubscribe<&TrailerWheelsTrails::OnPlatformArrived>(this);
}

void TrailerWheelsTrails::OnPlatformStartMoving() {
    for (SceneObject* trail : _trails) trail->SetActive(false);
}

void TrailerWheelsTrails::OnPlatformArrived() {
    for (SceneObject* trail : _trails) trail->SetActive(true);
}
