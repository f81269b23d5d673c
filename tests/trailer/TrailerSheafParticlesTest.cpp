/*
 * Checks how a full load of particles keeps showing fresh grass. Below the cap a unit emits a
 * particle. At the cap units are counted, and when the count reaches the skip the oldest particle
 * is removed, leaving a place for the next unit. Unit numbers are encoded in the particle colours,
 * so the tests can tell which units are still alive. The long lifetime keeps expiry from changing
 * the counts.
 */
#include "trailer/TrailerSheafParticles.h"

#include "platform/Particles.h"
#include "platform/Runtime.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// A load particle system with its renewal; unit i is coloured (i % 256, i / 256, 0) in bytes.
struct LoadParticles {
    Scene scene;
    SceneObject& load = scene.CreateObject("Load");
    ParticleSystem& system = load.Add<ParticleSystem>();
    TrailerSheafParticles& particles = load.Add<TrailerSheafParticles>();
    int units = 0;

    explicit LoadParticles(int cap) {
        system.playOnEnable = false;
        system.startLifetime = 1e6f; // seconds
        particles._particleEffect = &system;
        particles.SetParticlesMaxCount(cap);
        scene.Wake();
    }
    void Spawn(int count) {
        for (int i = 0; i < count; ++i, ++units)
            particles.SpawnParticles(
                Color::FromBytes(static_cast<uint8_t>(units & 255), static_cast<uint8_t>(units >> 8), 0));
    }
    // The units of the oldest and the newest live particle.
    std::array<int, 2> OldestAndNewest() {
        // The buffer must hold the largest cap used here, 300. At least one particle must be live,
        // since n - 1 is used as an index.
        std::array<ParticleSystem::Particle, 400> live{};
        const int n = system.GetParticles(live);
        return {Unit(live[0].color), Unit(live[static_cast<size_t>(n - 1)].color)};
    }
    // Reverses the colour coding: unit 315 is stored as red 59 and green 1, and 59 + 256 = 315.
    static int Unit(Color color) { return Color::ToByte(color.r) + 256 * Color::ToByte(color.g); }
};

} // namespace

TEST(TrailerSheafParticlesTest, AtTheCapTheOldestIsDroppedEverySkipthUnitAndTheNextRenewsIt) {
    // The skip is a twentieth of the cap: 40 / 20 = 2 and 300 / 20 = 15.
    struct Case {
        int cap, skip;
    } cases[] = {{40, 2}, {300, 15}};
    for (const Case& c : cases) {
        LoadParticles load(c.cap);
        EXPECT_EQ(load.particles.ParticlesToSkip(), c.skip);
        EXPECT_EQ(load.system.maxParticles, c.cap);
        load.Spawn(c.cap);
        ASSERT_EQ(load.system.ParticleCount(), c.cap);

        // With cap 40, unit 40 is counted and unit 41 removes unit 0 without emitting, leaving 39.
        // Unit 42 = 40 + 2 then takes the free place.
        load.Spawn(c.skip - 1);
        EXPECT_EQ(load.system.ParticleCount(), c.cap) << "cap " << c.cap << ": counting, not removing yet";
        load.Spawn(1);
        EXPECT_EQ(load.system.ParticleCount(), c.cap - 1) << "cap " << c.cap;
        EXPECT_EQ(load.OldestAndNewest()[0], 1) << "cap " << c.cap << ": unit 0 was the oldest";
        load.Spawn(1); // unit cap + skip: emitted in the freed place
        EXPECT_EQ(load.system.ParticleCount(), c.cap) << "cap " << c.cap;
        EXPECT_EQ(load.OldestAndNewest()[1], c.cap + c.skip) << "cap " << c.cap;
        EXPECT_EQ(load.particles.CurrentParticlesCount(), c.cap) << "cap " << c.cap;
    }
}

TEST(TrailerSheafParticlesTest, CapBelowTwentyNeverRenews) {
    // Integer division makes 19 / 20 zero, and a zero skip turns removal off. The first 19 units
    // stay and the 200 after them emit nothing.
    LoadParticles load(19);
    EXPECT_EQ(load.particles.ParticlesToSkip(), 0);
    load.Spawn(19 + 200);
    EXPECT_EQ(load.system.ParticleCount(), 19);
    EXPECT_EQ(load.OldestAndNewest(), (std::array<int, 2>{0, 18}));
}

TEST(TrailerSheafParticlesTest, ResetClearsParticlesButKeepsTheCountTowardsTheNextRemoval) {
    LoadParticles load(40); // skip 2
    load.Spawn(41);         // one unit counted at the cap
    load.particles.ResetParticles();
    EXPECT_EQ(load.system.ParticleCount(), 0);
    EXPECT_EQ(load.particles.CurrentParticlesCount(), 0);

    load.Spawn(40);
    // The count goes from 1 to the skip of 2, so a particle is removed and 39 remain. Had the
    // reset cleared the count, there would still be 40.
    load.Spawn(1); // the count carried over: this one already removes
    EXPECT_EQ(load.system.ParticleCount(), 39);
}
