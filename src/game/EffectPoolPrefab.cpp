/*
 * Puts a particle pool and a grass pool on one object and links the second to the first. The
 * particle pool is given a function that dresses an empty object as an effect.
 */
#include "game/EffectPoolPrefab.h"

#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/ReturnToPool.h"
#include "platform/Particles.h"
#include "platform/Runtime.h"

GrassPool& EffectPoolPrefab::Build(Scene& scene, const VehiclePrefabSettings& settings, Transform* target) {
    SceneObject& object = scene.CreateObject("Cut grass effects");
    ParticlePool& pool = object.Add<ParticlePool>();
    pool._capacity = settings.effectCapacity;
    pool._particleTarget = target;
    const int burst = settings.particlesPerEffect;
    const float lifetime = settings.effectLifetime;
    const float speed = settings.effectSpeed;
    // The numbers are captured by value because the pool keeps this function and runs it after
    // Build has returned.
    pool._effectTemplate = [burst, lifetime, speed](SceneObject& effect) {
        effect.SetName("Cut grass");
        ParticleSystem& particles = effect.Add<ParticleSystem>();
        // The limit equals the burst, so a burst of 12 just fits.
        particles.maxParticles = burst;
        particles.burstCount = burst;
        particles.startLifetime = lifetime;
        particles.startSpeed = speed;
        particles.stopAction = ParticleSystem::StopAction::DisableObject;
        particles.forceOverLifetime.enabled = true;
        effect.Add<ReturnToPool>();
    };
    GrassPool& grassPool = object.Add<GrassPool>();
    grassPool._particlePool = &pool;
    return grassPool;
}
