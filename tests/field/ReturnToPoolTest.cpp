/*
 * Pins down the force that ReturnToPool gives an effect's particles when the effect starts: 50
 * times the x and z of the unit direction to the target, with y replaced by a fixed -50. The
 * direction is worked out at the start and kept even if the target moves later. Without a target
 * the force stays zero, and without a pool the effect can still be switched off.
 */
#include "field/ReturnToPool.h"

#include "field/ParticlePool.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(ReturnToPoolTest, StartAimsTheForceAtTheTargetWithAFixedDownwardPull) {
    // In the "target higher" row the offset (0, 4, 3) has length 5, so z is 3 / 5 * 50 = 30, and
    // the upward 4 / 5 gives way to -50. The last row has an offset of length zero, which must
    // give no sideways force and no NaN from a division.
    struct Case {
        const char* name;
        Vector3 start, target, force;
    } cases[] = {
        {"level", {0, 0, 0}, {3, 0, 4}, {30, -50, 40}},
        {"offset start", {1, 2, 1}, {-2, 2, -3}, {-30, -50, -40}},
        {"target higher: x and z of the 3D unit direction", {0, 0, 0}, {0, 4, 3}, {0, -50, 30}},
        {"directly below the target", {5, 0, 5}, {5, 9, 5}, {0, -50, 0}},
        {"directly above the target", {5, 9, 5}, {5, 0, 5}, {0, -50, 0}},
        {"at the target", {1, 1, 1}, {1, 1, 1}, {0, -50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& target = scene.CreateObject("Target");
        target.GetTransform().SetPosition(c.target);
        SceneObject& effect = scene.CreateObject("Effect");
        // Inactive through Wake, so the start happens only after the position has been set.
        effect.SetActive(false);
        ParticleSystem& particles = effect.Add<ParticleSystem>();
        particles.forceOverLifetime.enabled = true;
        ReturnToPool& back = effect.Add<ReturnToPool>();
        back.target = &target.GetTransform();
        scene.Wake();

        effect.GetTransform().SetPosition(c.start);
        effect.SetActive(true);
        EXPECT_EQ(back.ForceDirection(), c.force);
        EXPECT_EQ(particles.forceOverLifetime.Force(), c.force);
    }
}

TEST(ReturnToPoolTest, DirectionIsTakenOnceAtTheStart) {
    Scene scene;
    SceneObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({10, 0, 0});
    SceneObject& effect = scene.CreateObject("Effect");
    effect.Add<ParticleSystem>().playOnEnable = false;
    ReturnToPool& back = effect.Add<ReturnToPool>();
    back.target = &target.GetTransform();
    scene.Wake();
    ASSERT_EQ(back.ForceDirection(), Vector3(50, -50, 0));

    // A direction taken again during the step would now give (0, -50, 50).
    target.GetTransform().SetPosition({0, 0, 10});
    scene.Step(0.1f);
    EXPECT_EQ(back.ForceDirection(), Vector3(50, -50, 0));
}

TEST(ReturnToPoolTest, AnEffectWithoutAPoolIsSimplyDeactivated) {
    Scene scene;
    SceneObject& effect = scene.CreateObject("Loose effect");
    effect.Add<ParticleSystem>();
    ReturnToPool& back = effect.Add<ReturnToPool>();
    scene.Wake();
    effect.SetActive(false);
    EXPECT_EQ(back.pool, nullptr);
    EXPECT_EQ(back.ForceDirection(), Vector3(0, 0, 0)) << "no target: no force";
}

} // namespace
