#include "trailer/WheelTrail.h"

#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

#include <cassert>

void WheelTrail::OnCreate() {
    _particles = Get<ParticleSystem>();
    assert(_particles && "WheelTrail: the trail object needs a ParticleSystem");
}

// A trail shown again after a journey starts from where the wheel is now, not from where it was hidden.
void WheelTrail::OnEnable() { _lastMark = GetTransform().Position(); }

void WheelTrail::OnUpdate() {
    Vector3 here = GetTransform().Position();
    Vector3 step = here - _lastMark;
    step.y = 0;
    if (step.SqrMagnitude() < _spacing * _spacing) return;
    _lastMark = here;
    // At the cap the oldest marks are nearly faded; a full system simply drops this one.
    _particles->Emit(1);
}
