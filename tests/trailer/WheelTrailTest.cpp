/*
 * Moves a wheel one frame at a time and counts the ground marks it emits. Marks depend on
 * horizontal distance compared with the spacing, and showing a hidden trail restarts the
 * measurement at the wheel's current place.
 */
#include "trailer/WheelTrail.h"

#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

namespace {

struct TrailRig {
    Scene scene;
    SceneObject& wheel = scene.CreateObject("Wheel");
    ParticleSystem& marks = wheel.Add<ParticleSystem>();
    WheelTrail& trail = wheel.Add<WheelTrail>();

    TrailRig() {
        marks.playOnEnable = false;
        marks.startSpeed = 0.0f;
        // Ten seconds far outlasts the few 1/60 s frames stepped here, so no mark expires before
        // it is counted.
        marks.startLifetime = 10.0f;
        trail._spacing = 0.5f;
        scene.Wake();
    }
    void MoveTo(float x, float z) {
        wheel.GetTransform().SetPosition({x, 0, z});
        scene.Step(1.0f / 60.0f);
    }
};

TEST(WheelTrailTest, DropsAMarkForEverySpacingTravelledAndNoneStandingStill) {
    TrailRig rig;
    rig.MoveTo(0, 0);
    rig.MoveTo(0, 0);
    EXPECT_EQ(rig.marks.ParticleCount(), 0) << "a standing wheel leaves no marks";
    rig.MoveTo(0.3f, 0);
    EXPECT_EQ(rig.marks.ParticleCount(), 0) << "closer than the spacing";
    // 0.6 from the start exceeds the 0.5 spacing. The next move adds 0.6 along z, enough for a
    // second mark.
    rig.MoveTo(0.6f, 0);
    EXPECT_EQ(rig.marks.ParticleCount(), 1);
    rig.MoveTo(0.6f, 0.6f);
    EXPECT_EQ(rig.marks.ParticleCount(), 2);
    rig.wheel.GetTransform().SetPosition({0.6f, 5.0f, 0.6f});
    rig.scene.Step(1.0f / 60.0f);
    EXPECT_EQ(rig.marks.ParticleCount(), 2) << "height is not ground travelled";
}

TEST(WheelTrailTest, AShownTrailStartsWhereTheWheelIsNow) {
    TrailRig rig;
    rig.wheel.SetActive(false); // hidden for a journey
    // Measured from the old place at the origin, this jump would far exceed the spacing and leave
    // marks.
    rig.wheel.GetTransform().SetPosition({40, 0, 40});
    rig.wheel.SetActive(true);
    rig.scene.Step(1.0f / 60.0f);
    EXPECT_EQ(rig.marks.ParticleCount(), 0) << "no mark for the distance ridden while hidden";
}

} // namespace
