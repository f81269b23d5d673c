/*
 * Runs ParticleSystem inside a real Scene and follows particles from the burst to their end.
 * Waking the scene or reactivating an object emits the burst, Step ages and moves the particles,
 * and the stop action is applied once none are left. Settings therefore have to be in place before
 * Wake or SetActive. MakeEffect builds each effect, and Live copies out its current particles for
 * checking.
 */
#include "platform/ParticleSystem.h"

#include "platform/Runtime.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Particle = ParticleSystem::Particle;

class ParticleSystemTest : public testing::Test {
protected:
    // Places the object away from the origin, so particles that ignore its position are noticed.
    // The burst waits for Wake, which lets a test adjust the returned effect first.
    ParticleSystem& MakeEffect(int burst, int max = 16) {
        SceneObject& object = scene.CreateObject("Effect");
        object.GetTransform().SetPosition({2, 1, -3});
        ParticleSystem& effect = object.Add<ParticleSystem>();
        effect.burstCount = burst;
        effect.maxParticles = max;
        effect.startColor = Color(0.2f, 0.6f, 0.1f, 1);
        effect.startLifetime = 0.5f;
        effect.startSpeed = 4;
        return effect;
    }
    std::vector<Particle> Live(const ParticleSystem& effect) {
        // GetParticles fills no more than the span it is given and returns how many it wrote, so
        // the buffer starts at the maximum and is then cut to the live count.
        std::vector<Particle> out(static_cast<size_t>(effect.maxParticles));
        out.resize(static_cast<size_t>(effect.GetParticles(out)));
        return out;
    }

    Scene scene;
};

TEST_F(ParticleSystemTest, EnablingEmitsTheBurstAtTheObjectWithTheStartSettings) {
    ParticleSystem& effect = MakeEffect(5);
    scene.Wake();

    std::vector<Particle> live = Live(effect);
    ASSERT_EQ(live.size(), 5u);
    EXPECT_TRUE(effect.IsPlaying());
    for (const Particle& p : live) {
        EXPECT_EQ(p.position, Vector3(2, 1, -3));
        // The direction is random, so only the speed can be checked, with some room for rounding.
        EXPECT_NEAR(p.velocity.Magnitude(), 4.0f, 1e-4f);
        EXPECT_EQ(p.color, Color(0.2f, 0.6f, 0.1f, 1));
        EXPECT_FLOAT_EQ(p.remainingLifetime, 0.5f);
    }
    EXPECT_NE(live[0].velocity, live[1].velocity) << "directions are random, not all alike";
}

TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    ParticleSystem& effect = MakeEffect(10, 4);
    scene.Wake();
    EXPECT_EQ(effect.ParticleCount(), 4);
    // The system is already full, so this adds nothing and replaces nothing.
    effect.Emit(3);
    EXPECT_EQ(effect.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, ForceChangesVelocityEveryStepAndPositionFollows) {
    ParticleSystem& effect = MakeEffect(1);
    // With no starting speed, all motion comes from the force.
    effect.startSpeed = 0;
    effect.forceOverLifetime = {true, 10, -50, 20};
    scene.Wake();

    scene.Step(0.1f);
    Particle p = Live(effect).at(0);
    // 0.1 s of force (10, -50, 20) gives velocity (1, -5, 2). The position then moves by the new
    // velocity times 0.1, from (2, 1, -3) to (2.1, 0.5, -2.8); moving before the velocity update
    // would leave it at the start.
    EXPECT_EQ(p.velocity, Vector3(1, -5, 2));
    EXPECT_EQ(p.position, Vector3(2.1f, 0.5f, -2.8f));

    effect.forceOverLifetime.enabled = false;
    scene.Step(0.1f);
    EXPECT_EQ(Live(effect).at(0).velocity, Vector3(1, -5, 2)) << "a disabled force pushes nothing";
}

TEST_F(ParticleSystemTest, StopActionDecidesWhetherTheObjectIsDeactivatedWhenTheParticlesAreGone) {
    struct Case {
        ParticleSystem::StopAction action;
        bool activeAfter;
    } cases[] = {{ParticleSystem::StopAction::DisableObject, false},
                 {ParticleSystem::StopAction::None, true}};
    for (const Case& c : cases) {
        // Both cases use the fixture's scene, so the second Wake is there for the newly created
        // object.
        ParticleSystem& effect = MakeEffect(3);
        effect.stopAction = c.action;
        scene.Wake();

        scene.Step(0.3f);
        EXPECT_EQ(effect.ParticleCount(), 3) << "still within their lifetime";
        EXPECT_TRUE(effect.Object().ActiveSelf());
        // The total of 0.6 s passes the 0.5 s lifetime, while the first 0.3 s did not.
        scene.Step(0.3f);
        EXPECT_EQ(effect.ParticleCount(), 0);
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_EQ(effect.Object().ActiveSelf(), c.activeAfter);
    }
}

TEST_F(ParticleSystemTest, ReactivatingAFinishedEffectPlaysItAgainFromTheNewPlace) {
    ParticleSystem& effect = MakeEffect(2);
    effect.stopAction = ParticleSystem::StopAction::DisableObject;
    scene.Wake();
    scene.Step(1.0f);
    ASSERT_FALSE(effect.Object().ActiveSelf());

    // Position and colour are changed while the object is inactive, because SetActive emits the
    // new burst at once.
    effect.GetTransform().SetPosition({5, 0, 5});
    effect.startColor = Color(1, 0, 0, 1);
    effect.Object().SetActive(true);
    std::vector<Particle> live = Live(effect);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].position, Vector3(5, 0, 5));
    EXPECT_EQ(live[0].color, Color(1, 0, 0, 1));
}

TEST_F(ParticleSystemTest, DeactivatingClearsTheParticles) {
    ParticleSystem& effect = MakeEffect(4);
    scene.Wake();
    // Takes effect immediately, with no step in between.
    effect.Object().SetActive(false);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, SetParticlesReplacesTheLiveOnesUpToTheMaximum) {
    // The burst of 3 is already cut to 2 by the maximum, and the three particles given below meet
    // the same limit.
    ParticleSystem& effect = MakeEffect(3, 2);
    scene.Wake();
    std::array<Particle, 3> given{};
    for (size_t i = 0; i < given.size(); ++i) {
        given[i].position = Vector3(static_cast<float>(i), 0, 0);
        given[i].remainingLifetime = 1;
    }
    effect.SetParticles(given);
    std::vector<Particle> live = Live(effect);
    ASSERT_EQ(live.size(), 2u);
    // The first two given are kept, so index 1 has x = 1 and the third is dropped.
    EXPECT_EQ(live[1].position, Vector3(1, 0, 0));

    std::array<Particle, 1> small{};
    // Two are alive but the span holds one, so the result is the number copied and not the number
    // alive.
    EXPECT_EQ(effect.GetParticles(small), 1);
    EXPECT_EQ(small[0].position, Vector3(0, 0, 0));

    effect.Clear();
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ExpiredParticlesLeaveAndTheOthersKeepTheirOrder) {
    ParticleSystem& effect = MakeEffect(0);
    // Keeps the system empty, so only the particles handed over below are simulated.
    effect.playOnEnable = false;
    scene.Wake();
    std::array<Particle, 3> given{};
    // Only the middle one runs out within the 0.1 s simulated below. The x positions 0, 1 and 2
    // tell the particles apart.
    float lifetimes[] = {1.0f, 0.05f, 1.0f};
    for (size_t i = 0; i < given.size(); ++i) {
        given[i].position = Vector3(static_cast<float>(i), 0, 0);
        given[i].remainingLifetime = lifetimes[i];
    }
    effect.SetParticles(given);
    effect.Simulate(0.1f);
    std::vector<Particle> live = Live(effect);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(live[1].position, Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(live[1].remainingLifetime, 0.9f);
}

} // namespace
