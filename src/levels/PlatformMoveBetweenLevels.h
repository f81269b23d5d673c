#pragma once
// The platform that carries the vehicle across the water to the placed level. Every placement starts a
// journey along the world's x axis to the level's x (the platform keeps its own y and z), shaped by
// `_moveCurve` over `_platformMoveDuration` seconds of frame time. The journey's first step runs inside the
// placement; the step at which the whole duration has passed leaves the platform at the curve's end, and the
// one after it puts the platform exactly on the target and announces the arrival.
//
// A placement during a journey replaces it: the new journey starts from where the platform stands, with its
// own start notice and the full duration, and the replaced one never arrives. So an arrival always means the
// platform stands still at the level that was placed last.

#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class PlatformMoveBetweenLevels : public Component {
public:
    // the platform has set off
    static inline GameEvent<> OnPlatformStartMoving{"PlatformMoveBetweenLevels.OnPlatformStartMoving"};
    // the platform has arrived
    static inline GameEvent<> OnPlatformArrived{"PlatformMoveBetweenLevels.OnPlatformArrived"};

    // Authored.
    float _platformMoveDuration = 2.0f; // seconds of frame time per journey
    Curve _moveCurve;                   // normalised time -> share of the way, held within 0..1; required

    void OnCreate() override; // checks that the curve is authored
    void OnEnable() override; // follows the roster's placements
    void OnDisable() override;

    // From a journey's start notice until just before its arrival notice.
    bool IsMoving() const { return _moving; }

private:
    void OnNewLevelSelected(Vector3 levelPosition);
    Routine Journey(float targetX);

    RoutineHandle _journey;
    bool _moving = false;
};
