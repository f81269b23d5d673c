#pragma once
// Carries what stands on the platform but is not its child: the vehicle and its trailer are roots of their
// own, driven by physics. While a journey runs, every rider is moved by the platform's own displacement
// once a frame (after the updates and the journey's step), so the riders keep their place on the deck and
// arrive where they stood; the arrival's final snap to the target is carried over too. Moving a rider's
// Transform moves its physics body: the physics world syncs moved objects before its next step.
//
// Sits on the platform's object, beside PlatformMoveBetweenLevels. Outside a journey it does nothing, so the
// vehicle drives freely over the deck and off the bridge.

#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

class Transform;

class PlatformRiders : public Component {
public:
    // Authored: root transforms that are neither below the platform nor below one another (either would be
    // carried twice).
    std::vector<Transform*> _riders;

    void OnCreate() override; // checks the riders
    void OnEnable() override; // follows the platform's journeys
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void OnPlatformStartMoving();
    void OnPlatformArrived();
    // Moves every rider by how far the platform has gone since the last call.
    void Follow();

    Vector3 _lastPlatformPosition;
    bool _riding = false;
};
