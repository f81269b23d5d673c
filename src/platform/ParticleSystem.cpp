/*
 * Runs a burst effect on a fixed array in which the first _count slots are live. Play and Emit
 * append particles behind that range, Simulate ages, moves and compacts it, and OnUpdate then
 * checks whether a playing effect has run empty. Emit and SetParticles size the array themselves,
 * so they also work before OnCreate has run.
 */
#include "platform/ParticleSystem.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

void ParticleSystem::OnCreate() {
    EnsureCapacity();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    _playing = false;
    Clear();
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::DeltaTime());
    // Checked after Simulate, so the effect ends in the same update in which its last particle
    // dies.
    if (_playing && _count == 0) {
        _playing = false;
        if (stopAction == StopAction::DisableObject) Object().SetActive(false);
    }
}

void ParticleSystem::Play() {
    _playing = true;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    EnsureCapacity();
    int room = static_cast<int>(_particles.size()) - _count;
    // A request beyond the free slots is cut: with 1000 slots and 995 live, a count of 10 emits 5.
    // A negative count emits none.
    int n = std::clamp(count, 0, room);
    if (n == 0) return;
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < n; ++i) {
        Particle& p = _particles[static_cast<size_t>(_count++)];
        p.position = origin;
        p.velocity = RandomDirection() * startSpeed;
        p.color = startColor;
        p.remainingLifetime = startLifetime;
        p.startLifetime = startLifetime;
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    int n = std::min(_count, static_cast<int>(out.size()));
    std::copy_n(_particles.begin(), n, out.begin());
    return n;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    EnsureCapacity();
    size_t n = std::min(particles.size(), _particles.size());
    std::copy_n(particles.begin(), n, _particles.begin());
    _count = static_cast<int>(n);
}

void ParticleSystem::Simulate(float dt) {
    Vector3 push = forceOverLifetime.enabled ? forceOverLifetime.Force() * dt : Vector3{};
    int kept = 0;
    // Survivors slide down over the dead in the same array. kept never passes i, so no unread
    // particle is overwritten: if the second of three dies, the third moves from slot 2 to slot 1.
    for (int i = 0; i < _count; ++i) {
        Particle p = _particles[static_cast<size_t>(i)];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity += push;
        p.position += p.velocity * dt;
        _particles[static_cast<size_t>(kept++)] = p;
    }
    _count = kept;
}

// The array is sized once, at creation; only a changed maxParticles sizes it again.
void ParticleSystem::EnsureCapacity() {
    assert(maxParticles >= 0 && "ParticleSystem: maxParticles must not be negative");
    size_t wanted = static_cast<size_t>(std::max(maxParticles, 0));
    if (_particles.size() == wanted) return;
    _particles.resize(wanted);
    _count = std::min(_count, maxParticles);
}

float ParticleSystem::NextRandom01() {
    // Xorshift can never leave 0, so 0 can mean "not seeded yet" and a seed of 0 needs a
    // replacement.
    if (_random == 0) _random = randomSeed != 0 ? randomSeed : 0x9E3779B9u;
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The upper 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(_random >> 8) * (1.0f / 16777216.0f);
}

// Uniform on the unit sphere: z uniform in -1..1, the angle about z uniform.
Vector3 ParticleSystem::RandomDirection() {
    float z = NextRandom01() * 2.0f - 1.0f;
    float angle = NextRandom01() * 2.0f * Mathf::kPi;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}
