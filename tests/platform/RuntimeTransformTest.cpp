// Transforms: the parent chain, point round trips, LookAlong and re-parenting.
#include "platform/Runtime.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Compares each axis separately against an absolute tolerance. The checks are non-fatal, so one
// call can report up to three wrong axes and the test goes on.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST(RuntimeTransformTest, WorldValuesFollowTheParentChain) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Up())); // +z turns to +x
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 1, 1});
    // Scale, then rotation, then offset: (0, 1, 1) doubles to (0, 2, 2), the quarter turn makes it
    // (2, 2, 0), and adding (10, 0, 0) gives (12, 2, 0).
    ExpectNear(c.Position(), {12, 2, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.Right(), {0, 0, -1});
    ExpectNear(c.Up(), {0, 1, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    EXPECT_EQ(c.Parent(), &p);
    c.SetPosition({10, 0, 4});
    // The same chain backwards: (10, 0, 4) less the parent's position is (0, 0, 4), the reverse
    // turn gives (-4, 0, 0), and halving gives (-2, 0, 0).
    ExpectNear(c.LocalPosition(), {-2, 0, 0});
    ExpectNear(c.Position(), {10, 0, 4});
    c.SetRotation(Quaternion::Identity());
    ExpectNear(c.Forward(), {0, 0, 1});
    // A world rotation of identity under a parent turned by 90 degrees needs a local turn of -90
    // to cancel it.
    EXPECT_TRUE(c.LocalRotation() == Quaternion::AngleAxis(-90, Vector3::Up()));
    ExpectNear(c.TransformDirection({0, 0, 1}), {0, 0, 1});
    ExpectNear(p.TransformDirection({0, 0, 3}), {3, 0, 0}); // directions ignore scale
    ExpectNear(p.InverseTransformDirection({3, 0, 0}), {0, 0, 3});
}

TEST(RuntimeTransformTest, InverseTransformPointUndoesTransformPoint) {
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B", &a);
    SceneObject& c = scene.CreateObject("C", &b);
    a.GetTransform().SetLocalPosition({1, 2, 3});
    a.GetTransform().SetLocalRotation(Quaternion::Euler(10, 30, -20));
    // Unequal scale above a turned child skews the space below it, which no single position,
    // rotation and scale can describe. The round trip holds only if the inverse follows the chain
    // or a full matrix, not the lossy scale.
    a.GetTransform().SetLocalScale({1.5f, 0.5f, 2});
    b.GetTransform().SetLocalPosition({-4, 0.5f, 2});
    b.GetTransform().SetLocalRotation(Quaternion::Euler(0, -75, 5));
    c.GetTransform().SetLocalPosition({0.25f, 0, -1});
    c.GetTransform().SetLocalScale({3, 3, 3});
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2.5f, 7, 3}, {100, -50, 0.1f}};
    for (Vector3 local : points) {
        Vector3 world = c.GetTransform().TransformPoint(local);
        // Looser than the default, since coordinates of up to 100 pass through several scales and
        // rotations and float error grows with them.
        ExpectNear(c.GetTransform().InverseTransformPoint(world), local, 1e-3f);
    }
    ExpectNear(c.GetTransform().TransformPoint({0, 0, 0}), c.GetTransform().Position());
}

TEST(RuntimeTransformTest, LookAlongFacesTheDirectionWithWorldUpKept) {
    Scene scene;
    SceneObject& tilted = scene.CreateObject("Tilted");
    // The parent's tilt makes a mix-up of local and world space visible: an up vector kept in the
    // parent's space would lean by 40 degrees.
    tilted.GetTransform().SetRotation(Quaternion::AngleAxis(40, Vector3::Right()));
    SceneObject& o = scene.CreateObject("O", &tilted);
    Transform& t = o.GetTransform();
    t.LookAlong({1, 0, 1});
    // The length of (1, 0, 1) is the square root of 2, so each part of the unit vector is about
    // 0.7071.
    float s = 1.0f / std::sqrt(2.0f);
    ExpectNear(t.Forward(), {s, 0, s});
    ExpectNear(t.Up(), {0, 1, 0});
    t.LookAlong({0, 0, -3});
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
    t.LookAlong({0, 0, 0}); // no direction: unchanged
    ExpectNear(t.Forward(), {0, 0, -1});
}

TEST(RuntimeTransformTest, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetPosition({5, 0, 5});
    parent.GetTransform().SetRotation(Quaternion::AngleAxis(180, Vector3::Up()));
    SceneObject& o = scene.CreateObject("O");
    o.GetTransform().SetPosition({1, 2, 3});
    o.SetParent(&parent);
    ExpectNear(o.GetTransform().Position(), {1, 2, 3});
    ExpectNear(o.GetTransform().Forward(), {0, 0, 1});
    // The offset from the parent is (1, 2, 3) - (5, 0, 5) = (-4, 2, -2), and undoing the half turn
    // about the up axis flips x and z to give (4, 2, 2).
    ExpectNear(o.GetTransform().LocalPosition(), {4, 2, 2});
    // With false the local values are kept and the world pose is given up, so the former local
    // position (4, 2, 2) becomes the world position.
    o.SetParent(nullptr, false);
    ExpectNear(o.GetTransform().Position(), {4, 2, 2});
    EXPECT_TRUE(parent.Children().empty());
}
