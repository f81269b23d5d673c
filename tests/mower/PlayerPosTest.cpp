/*
 * Checks that the publisher writes its object's world position to the shader global _PlayerPos on
 * every scene step while it is enabled. The node sits below a moving parent, so the expected
 * values show that parent offsets are included.
 */
#include "mower/playerpos.h"

#include "platform/Runtime.h"
#include "platform/Shader.h"
#include "platform/UpdateDispatch.h"

#include <gtest/gtest.h>

namespace {

Vector4 Published() {
    return Shader::GetGlobalVector(PropertyId("_PlayerPos"));
}

TEST(PlayerPosTest, PublishesTheNodesWorldPositionEachFrameWhileEnabled) {
    Scene scene;
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    SceneObject& node = scene.CreateObject("Body", &vehicle);
    playerpos& publisher = node.Add<playerpos>();
    vehicle.GetTransform().SetPosition({10, 0, 5});
    node.GetTransform().SetLocalPosition({1, 2, 3});
    scene.Wake();

    scene.Step(1.0f / 60.0f);
    // Parent (10, 0, 5) plus local (1, 2, 3) gives (11, 2, 8); w stays 0.
    EXPECT_EQ(Published(), Vector4(11, 2, 8, 0));
    vehicle.GetTransform().SetPosition({-4, 0, 0});
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(Published(), Vector4(-3, 2, 3, 0));

    publisher.SetEnabled(false);
    EXPECT_EQ(UpdateDispatch::Of(scene).Count(), 0u);
    vehicle.GetTransform().SetPosition({50, 0, 50});
    scene.Step(1.0f / 60.0f);
    // Disabling stops updates but does not clear the global.
    EXPECT_EQ(Published(), Vector4(-3, 2, 3, 0));
}

} // namespace
