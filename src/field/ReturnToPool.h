#pragma once
// Sits on every pooled cut-grass effect. When the effect starts it aims the effect's force at the pool's
// target, once, from where it starts; when the effect's object is deactivated (its particle system does that
// when its particles are gone) it hands itself back to its pool.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleSystem.h"

class ParticlePool;
class Transform;

class ReturnToPool : public Component {
public:
    static constexpr float kForce = 50.0f; // world units per second squared, each axis

    ParticlePool* pool = nullptr; // set by the pool that made this effect
    Transform* target = nullptr;  // where the effect flies; set by the pool

    // The force applied at the latest start: (d.x * 50, -50, d.z * 50), d the unit direction to the target.
    Vector3 ForceDirection() const { return _forceDir; }
    ParticleSystem* Effect() const { return _effect; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSystem* _effect = nullptr;
    ParticleSystem::ForceOverLifetime* _forceModule = nullptr;
    Vector3 _forceDir;
};
