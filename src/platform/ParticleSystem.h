#pragma once
// A particle effect: a burst of particles that start at the object's world position with one constant
// colour, fly out at a fixed speed in random directions, are pushed by a constant force, and vanish when
// their lifetime runs out. Particles live in world space in an array preallocated to maxParticles, so
// playing, simulating and reading them allocates nothing.
//
// Lifecycle: enabling the component plays it (when playOnEnable), which emits burstCount particles; every
// frame advances them by Time::DeltaTime(). Once a playing system has no particles left it stops, and with
// stopAction DisableObject it deactivates its own object (pooled effects go back to their pool that way).
// Disabling stops it and clears its particles, so a reused effect starts clean.

#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>
#include <span>
#include <vector>

class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position; // world units
        Vector3 velocity; // world units per second
        Color color;
        float remainingLifetime = 0; // seconds; the particle is gone once this reaches 0
        float startLifetime = 0;     // seconds
    };

    // A constant force on every live particle; the multipliers are its x, y and z components.
    struct ForceOverLifetime {
        bool enabled = false;
        float xMultiplier = 0; // world units per second squared
        float yMultiplier = 0;
        float zMultiplier = 0;
        Vector3 Force() const { return {xMultiplier, yMultiplier, zMultiplier}; }
    };

    enum class StopAction { None, DisableObject };

    // Authored settings.
    int maxParticles = 1000; // size of the particle array, fixed at creation
    Color startColor = Color::White();
    float startLifetime = 1.0f; // seconds
    float startSpeed = 5.0f;    // world units per second
    int burstCount = 10;        // particles emitted by Play()
    bool playOnEnable = true;
    StopAction stopAction = StopAction::None;
    uint32_t randomSeed = 1; // same seed, same directions: runs are reproducible
    ForceOverLifetime forceOverLifetime;

    // Starts playing and emits burstCount particles.
    void Play();
    // Stops playing; live particles fly on until their lifetime ends, and no stop action follows.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Removes every live particle at once.
    void Clear() { _count = 0; }
    // Emits up to `count` particles at the object's world position; stops emitting at maxParticles.
    void Emit(int count);
    int ParticleCount() const { return _count; }

    // Sizes the particle array to maxParticles now; OnCreate does it otherwise. A pool calls it on effects it
    // makes inactive, whose OnCreate waits for their first activation in the middle of play.
    void Preallocate() { EnsureCapacity(); }
    // Slots in the particle array (maxParticles once allocated).
    int Capacity() const { return static_cast<int>(_particles.size()); }

    // Copies the live particles into `out` (as many as fit) and returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with `particles` (at most maxParticles; the rest are dropped).
    void SetParticles(std::span<const Particle> particles);

    // Advances every particle by dt seconds and removes those whose lifetime has run out (order kept).
    // OnUpdate calls it with the frame's step; it does not apply the stop action.
    void Simulate(float dt);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void EnsureCapacity();
    float NextRandom01();
    Vector3 RandomDirection();

    std::vector<Particle> _particles; // maxParticles slots; the first _count are live
    int _count = 0;
    uint32_t _random = 0; // xorshift state, seeded from randomSeed on first use
    bool _playing = false;
};
