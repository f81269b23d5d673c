/*
 * SpawnParticles emits until its own count reaches the cap, then only counts units and calls
 * RemoveOldest at intervals; each removal frees one place for the next unit. SizeBuffers must have
 * run before that, since removal copies through the buffers it sizes.
 */
#include "trailer/TrailerSheafParticles.h"

#include <algorithm>
#include <cassert>
#include <span>

void TrailerSheafParticles::OnCreate() {
    if (!_sized) SizeBuffers();
}

void TrailerSheafParticles::SetParticlesMaxCount(int count) {
    // Comparing the cap alone is not enough: setting the default 300 before anything was sized
    // would return here with empty buffers.
    if (_sized && count == _particlesMaxCount) return;
    _particlesMaxCount = count;
    SizeBuffers();
}

void TrailerSheafParticles::SizeBuffers() {
    assert(_particleEffect && "TrailerSheafParticles: _particleEffect is not authored");
    const int slots = std::max(_particlesMaxCount, 0);
    _particleEffect->maxParticles = slots;
    _particleEffect->Preallocate();
    _particles.resize(static_cast<size_t>(slots));
    // One slot fewer than the read buffer, because a removal writes back at most cap - 1
    // particles; the max keeps a cap of 0 from turning into a huge size.
    _newParticles.resize(static_cast<size_t>(std::max(slots - 1, 0)));
    _particlesToSkip = _particlesMaxCount / 20;
    _currentParticlesCount = std::min(_currentParticlesCount, slots);
    _sized = true;
}

void TrailerSheafParticles::SpawnParticles(const Color& color) {
    if (_currentParticlesCount < _particlesMaxCount) {
        _particleEffect->startColor = color;
        _particleEffect->Emit(1);
        ++_currentParticlesCount;
        return;
    }
    // Below a cap of 20 nothing is ever renewed; counting on would only run towards overflow.
    if (_particlesToSkip <= 0) return;
    // With a cap of 300 the interval is 15: fourteen units are only counted, the fifteenth drops
    // the oldest particle, and the sixteenth is emitted.
    if (++_skipParticleCount < _particlesToSkip) return;
    _skipParticleCount = 0;
    RemoveOldest();
}

// Drops entry 0 (the oldest) by writing the others back one place down, through the two buffers.
void TrailerSheafParticles::RemoveOldest() {
    const int live = _particleEffect->GetParticles(_particles);
    const int kept = std::max(live - 1, 0);
    // Removal happens only with a cap of 20 or more, so begin() + 1 is valid even when no particle
    // is alive and nothing is copied.
    std::copy_n(_particles.begin() + 1, kept, _newParticles.begin());
    _particleEffect->SetParticles(
        std::span<const ParticleSystem::Particle>(_newParticles.data(), static_cast<size_t>(kept)));
    --_currentParticlesCount;
}

void TrailerSheafParticles::ResetParticles() {
    _particleEffect->Clear();
    _currentParticlesCount = 0;
}
