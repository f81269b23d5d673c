#pragma once
// The particles on the trailer's load, one per grass unit in the unit's colour, up to a cap. At the cap the
// oldest particle is dropped on every ParticlesToSkip()-th unit and the next unit emits a fresh one, so the
// load's colours keep following the latest grass.
//
// The particle system's maximum, the two removal buffers and ParticlesToSkip() always match the cap in use:
// they are sized when the cap is set (TrailerGrassColors does it from the sheaf row at its creation), or at
// this component's creation if nobody has set it yet, whichever of the two components is created first.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleSystem.h"

#include <vector>

class TrailerSheafParticles : public Component {
public:
    // Authored.
    ParticleSystem* _particleEffect = nullptr; // the load particles; its lifetime must outlast a load

    void OnCreate() override; // sizes the buffers for the cap, unless that has been done

    int ParticlesMaxCount() const { return _particlesMaxCount; }
    // Sets the cap and sizes the system and both buffers to it (allocates when the cap grows): a set-up
    // step, never per unit. ParticlesToSkip() becomes cap / 20.
    void SetParticlesMaxCount(int count);

    // One grass unit of `color`: below the cap, emits a particle of that colour; at the cap, counts towards
    // the next removal of the oldest particle. With a cap below 20 nothing changes at the cap. Allocates
    // nothing.
    void SpawnParticles(const Color& color);
    // Removes every particle; the count towards the next removal is kept.
    void ResetParticles();

    int CurrentParticlesCount() const { return _currentParticlesCount; }
    int ParticlesToSkip() const { return _particlesToSkip; }
    int BufferSize() const { return static_cast<int>(_particles.size()); } // slots of the read buffer

private:
    void SizeBuffers();
    void RemoveOldest();

    int _particlesMaxCount = 300;                        // particles
    int _currentParticlesCount = 0;                      // emitted and not yet removed
    int _particlesToSkip = 0;                            // units at the cap between removals; cap / 20
    int _skipParticleCount = 0;                          // units counted at the cap since the last removal
    bool _sized = false;                                 // buffers sized for _particlesMaxCount
    std::vector<ParticleSystem::Particle> _particles;    // read buffer: the cap
    std::vector<ParticleSystem::Particle> _newParticles; // write buffer: the cap - 1
};
