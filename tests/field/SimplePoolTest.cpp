/*
 * Covers a pool that keeps its copies in a list and looks for a free one by its active flag.
 * Nothing leaves the list when it is handed out, so a copy stays free until the caller activates
 * it. With auto-generation the list is filled on waking, and a request that finds no copy adds one
 * at the end.
 */
#include "field/SimplePool.h"

#include "platform/Runtime.h"

#include <gtest/gtest.h>

namespace {

class SimplePoolTest : public testing::Test {
protected:
    SimplePool& MakePool(bool autoGenerate, int size = 3) {
        SimplePool& pool = scene.CreateObject("Pool").Add<SimplePool>();
        pool._poolSize = size;
        pool._autoGenerate = autoGenerate;
        pool._template = [](SceneObject& copy) {
            copy.SetName("Copy");
            copy.SetActive(false);
        };
        scene.Wake();
        return pool;
    }

    Scene scene;
};

TEST_F(SimplePoolTest, CreationMakesPoolSizeInactiveCopiesUnderThePoolOnlyWhenAutoGenerating) {
    SimplePool& pool = MakePool(true);
    ASSERT_EQ(pool.Copies().size(), 3u);
    for (SceneObject* copy : pool.Copies()) {
        EXPECT_EQ(copy->Parent(), &pool.Object());
        EXPECT_FALSE(copy->ActiveSelf());
    }
    // The size is still 3 here, so only the flag keeps the list empty.
    EXPECT_TRUE(MakePool(false).Copies().empty());
}

TEST_F(SimplePoolTest, GetCopyHandsOutTheFirstInactiveCopyAndGrowsWhenAllAreActive) {
    SimplePool& pool = MakePool(true, 2);
    SceneObject& first = pool.GetCopyFromPool();
    EXPECT_EQ(&first, pool.Copies()[0]);
    EXPECT_FALSE(first.ActiveSelf()) << "the pool does not activate what it hands out";

    // Until this call the next request would get the same copy again.
    first.SetActive(true);
    EXPECT_EQ(&pool.GetCopyFromPool(), pool.Copies()[1]);
    pool.Copies()[1]->SetActive(true);

    SceneObject& grown = pool.GetCopyFromPool();
    ASSERT_EQ(pool.Copies().size(), 3u);
    EXPECT_EQ(&grown, pool.Copies()[2]);
    EXPECT_EQ(grown.Parent(), &pool.Object());
}

TEST_F(SimplePoolTest, GetCopyByIndexIgnoresTheActiveFlagAndGrowsPastTheEnd) {
    SimplePool& pool = MakePool(true, 2);
    // The search for a free copy would skip this one; a request by index returns it all the same.
    pool.Copies()[1]->SetActive(true);
    EXPECT_EQ(&pool.GetCopyFromPool(1), pool.Copies()[1]);

    // Index 7 is past the two copies, so a single copy is added and returned. It lands at index 2,
    // and the list is not padded up to 7.
    SceneObject& grown = pool.GetCopyFromPool(7);
    ASSERT_EQ(pool.Copies().size(), 3u);
    EXPECT_EQ(&grown, pool.Copies()[2]);
}

} // namespace
