/*
 * Drives a pool of particle effects through a running scene. Waking the scene makes the pool build
 * its copies from a template; a request pops one off a stack, the caller switches it on, and
 * switching it off again pushes it back. The way back goes through the ReturnToPool on each copy,
 * so the template has to add one. The pool has a fixed size and answers an empty stack with null.
 */
#include "field/ParticlePool.h"

#include "field/ReturnToPool.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// An effect as the scene authors it: a short burst that switches its object off when it is over.
void BuildEffect(SceneObject& object) {
    ParticleSystem& particles = object.Add<ParticleSystem>();
    particles.burstCount = 2;
    // The lifetime sets the time scale of the test that steps the scene: the effect is over once
    // 0.25 seconds have passed.
    particles.startLifetime = 0.25f;
    particles.stopAction = ParticleSystem::StopAction::DisableObject;
    object.Add<ReturnToPool>();
}

class ParticlePoolTest : public testing::Test {
protected:
    // The capacity, template and target are assigned before Wake, because the pool fills itself
    // while waking and reads them then.
    ParticlePool& MakePool(int capacity, Prefab effect = BuildEffect) {
        SceneObject& target = scene.CreateObject("Trailer");
        ParticlePool& pool = scene.CreateObject("Pool").Add<ParticlePool>();
        pool._capacity = capacity;
        pool._effectTemplate = std::move(effect);
        pool._particleTarget = &target.GetTransform();
        scene.Wake();
        return pool;
    }
    // Takes every idle effect, in the order the pool hands them out.
    std::vector<SceneObject*> TakeAll(ParticlePool& pool) {
        // Ends on the null that an empty stack gives. A pool that grew on demand would keep this
        // loop running for ever.
        std::vector<SceneObject*> taken;
        while (SceneObject* effect = pool.GetParticleFromPool()) taken.push_back(effect);
        return taken;
    }

    Scene scene;
};

TEST_F(ParticlePoolTest, CreationFillsTheStackWithIdleTopLevelEffectsAimedAtTheTarget) {
    ParticlePool& pool = MakePool(4);
    EXPECT_EQ(pool.IdleCount(), 4);

    std::vector<SceneObject*> taken = TakeAll(pool);
    ASSERT_EQ(taken.size(), 4u);
    // A set drops duplicates, so four entries mean four different objects and no effect stacked
    // twice.
    EXPECT_EQ(std::set<SceneObject*>(taken.begin(), taken.end()).size(), 4u);
    Transform* target = &scene.FindObject("Trailer")->GetTransform();
    for (SceneObject* effect : taken) {
        EXPECT_FALSE(effect->ActiveSelf());
        EXPECT_EQ(effect->Parent(), nullptr);
        ReturnToPool* back = effect->Get<ReturnToPool>();
        ASSERT_NE(back, nullptr);
        // Each copy has to know the pool it returns to and the target it aims at, since nothing
        // hands these over when it is taken.
        EXPECT_EQ(back->pool, &pool);
        EXPECT_EQ(back->target, target);
        EXPECT_EQ(effect->Get<ParticleSystem>()->Capacity(), effect->Get<ParticleSystem>()->maxParticles)
            << "the particles are allocated now, not at the first cut";
    }
}

TEST_F(ParticlePoolTest, AnEffectThatFinishesGoesBackOnTheStack) {
    ParticlePool& pool = MakePool(3);
    SceneObject* effect = pool.GetParticleFromPool();
    ASSERT_NE(effect, nullptr);
    // Taking an effect leaves it inactive; the caller switches it on. The idle count fell from 3
    // to 2 when it was taken, not here.
    effect->SetActive(true);
    EXPECT_EQ(pool.IdleCount(), 2);

    scene.Step(0.1f);
    EXPECT_EQ(pool.IdleCount(), 2) << "still in flight";
    // 0.1 + 0.2 = 0.3 seconds, past the 0.25 second lifetime: the system stops, disables its
    // object, and that returns the effect.
    scene.Step(0.2f);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 3);
    EXPECT_EQ(pool.GetParticleFromPool(), effect) << "the effect returned last goes out first";
}

TEST_F(ParticlePoolTest, TheEffectTakenNextIsTheOneReturnedLast) {
    ParticlePool& pool = MakePool(2);
    std::vector<SceneObject*> taken = TakeAll(pool);
    ASSERT_EQ(taken.size(), 2u);
    // The taken effects are still inactive, so they are switched on first; going from active to
    // inactive is what returns them.
    for (SceneObject* effect : taken) effect->SetActive(true);

    // Returned in the order 1, 0, so the stack gives them out as 0, 1.
    taken[1]->SetActive(false);
    taken[0]->SetActive(false);
    EXPECT_EQ(pool.GetParticleFromPool(), taken[0]);
    EXPECT_EQ(pool.GetParticleFromPool(), taken[1]);
}

TEST_F(ParticlePoolTest, AnEmptyStackHandsOutNothingUntilAnEffectReturns) {
    ParticlePool& pool = MakePool(1);
    SceneObject* only = pool.GetParticleFromPool();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(pool.GetParticleFromPool(), nullptr);
    // Asked twice, so that a failed request is seen to leave the stack usable.
    EXPECT_EQ(pool.GetParticleFromPool(), nullptr);

    only->SetActive(true);
    only->SetActive(false);
    EXPECT_EQ(pool.GetParticleFromPool(), only);
}

TEST_F(ParticlePoolTest, ATemplateThatBuildsAnActiveObjectStillGivesIdleEffects) {
    // Were the copies woken active, they would play at once and return themselves on top of the pool's own
    // push: the stack would hold each effect twice.
    ParticlePool& pool = MakePool(3, [](SceneObject& object) {
        BuildEffect(object);
        object.SetActive(true);
    });
    EXPECT_EQ(pool.IdleCount(), 3);
    EXPECT_EQ(pool.GetParticleFromPool()->Get<ParticleSystem>()->ParticleCount(), 0);
}

} // namespace
