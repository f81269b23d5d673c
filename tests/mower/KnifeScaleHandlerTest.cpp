/*
 * Checks that a new scale reaches the node only when it differs from the stored one, and that an
 * animated change begins within the call and ends exactly on its target.
 */
#include "mower/KnifeScaleHandler.h"

#include "platform/Runtime.h"

#include <gtest/gtest.h>

namespace {

struct ScaledHead {
    Scene scene;
    SceneObject& node = scene.CreateObject("Head");
    KnifeScaleHandler& handler = node.Add<KnifeScaleHandler>();
    ScaledHead() {
        scene.Wake();
        node.GetTransform().SetLocalScale({2, 2, 2}); // the authored scale, before any level applies
    }
    Vector3 NodeScale() const { return node.GetTransform().LocalScale(); }
};

TEST(KnifeScaleHandlerTest, NodeIsScaledOnlyWhenTheValueChanges) {
    ScaledHead head;
    head.handler.SetCurrentScale({0, 0, 0}); // equals the initial value
    EXPECT_EQ(head.NodeScale(), Vector3(2, 2, 2));

    head.handler.SetCurrentScale({1.5f, 1.5f, 1.5f});
    EXPECT_EQ(head.NodeScale(), Vector3(1.5f, 1.5f, 1.5f));

    // Changing the node behind the handler shows whether the next call writes: a skipped write
    // leaves 3, a real one would bring back 1.5.
    head.node.GetTransform().SetLocalScale({3, 3, 3});
    head.handler.SetCurrentScale({1.5f, 1.5f, 1.5f + 1e-6f}); // within the equality tolerance
    EXPECT_EQ(head.NodeScale(), Vector3(3, 3, 3));
    head.handler.SetCurrentScale({1.5f, 1.5f, 1.6f});
    EXPECT_EQ(head.NodeScale(), Vector3(1.5f, 1.5f, 1.6f));
}

TEST(KnifeScaleHandlerTest, ScaleKnifeMovesThereOverItsDurationStartingThisFrame) {
    ScaledHead head;
    head.handler.SetCurrentScale({1, 1, 1});
    head.scene.Step(0.5f);
    // Half the way is covered inside the call, using the last frame's 0.5 s step: 1 + (3 - 1) *
    // 0.5 = 2.
    head.handler.ScaleKnife({3, 3, 3});
    EXPECT_EQ(head.handler.CurrentScale(), Vector3(2, 2, 2));
    head.scene.Step(0.75f); // capped at the duration
    EXPECT_EQ(head.handler.CurrentScale(), Vector3(3, 3, 3));
    EXPECT_EQ(head.NodeScale(), Vector3(3, 3, 3));
}

} // namespace
