/*
 * Drives GrassPool against a real ParticlePool of two effects. A spawn takes an idle effect,
 * places and colours it and starts it towards the trailer, and the finished effect goes back to
 * the pool. The tests follow this through IdleCount and through the active particle systems in the
 * scene.
 */
#include "field/GrassPool.h"

#include "field/ParticlePool.h"
#include "field/ReturnToPool.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class GrassPoolTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& target = scene.CreateObject("Trailer");
        target.GetTransform().SetPosition({0, 0, 10});
        particlePool = &scene.CreateObject("Effects").Add<ParticlePool>();
        // The pool is fully configured before the scene wakes, and GrassPool gets its pointer to
        // it by then too.
        particlePool->_capacity = 2;
        particlePool->_particleTarget = &target.GetTransform();
        particlePool->_effectTemplate = [](SceneObject& object) {
            ParticleSystem& particles = object.Add<ParticleSystem>();
            particles.burstCount = 3;
            particles.stopAction = ParticleSystem::StopAction::DisableObject;
            object.Add<ReturnToPool>();
        };
        grassPool = &scene.CreateObject("Grass pool").Add<GrassPool>();
        grassPool->_particlePool = particlePool;
        scene.Wake();
    }

    Scene scene;
    ParticlePool* particlePool = nullptr;
    GrassPool* grassPool = nullptr;
};

TEST_F(GrassPoolTest, SpawnLaunchesAnEffectAtThePixelInItsGrassColour) {
    const Color green(0.1f, 0.7f, 0.2f, 1);
    grassPool->SpawnParticles(green, {6, 0, 2});
    EXPECT_EQ(particlePool->IdleCount(), 1);

    std::vector<ParticleSystem*> launched;
    scene.FindAll(launched);
    ASSERT_EQ(launched.size(), 1u) << "only the launched effect is active";
    ParticleSystem& effect = *launched[0];
    EXPECT_EQ(effect.GetTransform().Position(), Vector3(6, 0, 2));
    std::vector<ParticleSystem::Particle> live(3);
    ASSERT_EQ(effect.GetParticles(live), 3);
    for (const auto& p : live) {
        EXPECT_EQ(p.color, green);
        EXPECT_EQ(p.position, Vector3(6, 0, 2));
    }
    // From the effect at (6, 0, 2) to the trailer at (0, 0, 10) the offset is (-6, 0, 8). The
    // force keeps that ratio in x and z, -30 and 40, with a downward pull of -50 added.
    EXPECT_EQ(effect.Get<ReturnToPool>()->ForceDirection(), Vector3(-30, -50, 40));
}

TEST_F(GrassPoolTest, SpawningWithEveryEffectInFlightLaunchesNothingAndDoesNotFail) {
    // Two of the five spawns use up the pool; the other three find nothing idle and must return
    // quietly.
    for (int i = 0; i < 5; ++i) grassPool->SpawnParticles(Color::White(), {0, 0, 0});
    EXPECT_EQ(particlePool->IdleCount(), 0);
    std::vector<ParticleSystem*> launched;
    scene.FindAll(launched);
    EXPECT_EQ(launched.size(), 2u);

    // Long enough for the effects to finish, which disables their objects and makes them idle
    // again.
    scene.Step(2.0f);
    EXPECT_EQ(particlePool->IdleCount(), 2) << "the effects came back after they finished";
}

TEST_F(GrassPoolTest, WithoutAParticlePoolSpawningIsHarmless) {
    grassPool->_particlePool = nullptr;
    grassPool->SpawnParticles(Color::White(), {0, 0, 0});
    // Both effects are still idle, so the spawn did not reach the pool by some other way.
    EXPECT_EQ(particlePool->IdleCount(), 2);
}

} // namespace
