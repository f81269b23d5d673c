#include "field/ReturnToPool.h"

#include "field/ParticlePool.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

void ReturnToPool::OnCreate() {
    _effect = Get<ParticleSystem>();
    if (_effect)
        _forceModule = &_effect->forceOverLifetime;
    else
        Log::Warning("ReturnToPool", "effect object '" + Object().Name() + "' has no particle system to aim");
}

// The direction is taken once, at the start; the downward pull is the same whatever the target's height.
void ReturnToPool::OnEnable() {
    if (!target) return;
    Vector3 d = (target->Position() - GetTransform().Position()).Normalized();
    _forceDir = Vector3(d.x * kForce, -kForce, d.z * kForce);
    if (!_forceModule) return;
    _forceModule->xMultiplier = _forceDir.x;
    _forceModule->yMultiplier = _forceDir.y;
    _forceModule->zMultiplier = _forceDir.z;
}

void ReturnToPool::OnDisable() {
    if (pool) pool->ReturnEffectToPool(*this);
}
