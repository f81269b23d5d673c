#include "tutorials/TutorialPlayerArrow.h"

#include "platform/Runtime.h"
#include "tutorials/TutorialBase.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The vehicle at (10, 0, 5) and the arrow's holder at height 2 somewhere else; the arrow is a hidden child
// of the holder, as authored.
struct ArrowRig {
    Scene scene;
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    SceneObject& holder = scene.CreateObject("ArrowHolder");
    SceneObject& arrow = scene.CreateObject("Arrow", &holder);
    TutorialPlayerArrow& rider = holder.Add<TutorialPlayerArrow>();

    ArrowRig() {
        vehicle.GetTransform().SetPosition({10, 0, 5});
        holder.GetTransform().SetPosition({-3, 2, 7});
        arrow.SetActive(false);
        rider._followTarget = &vehicle.GetTransform();
        rider._arrow = &arrow;
        scene.Wake();
    }
    Vector3 HolderAt() const { return holder.GetTransform().Position(); }
    Vector3 Forward() const { return arrow.GetTransform().Forward(); }
};

} // namespace

TEST(TutorialPlayerArrowTest, RidesWithTheVehicleAtItsOwnHeightAndPointsAwayFromTheMarker) {
    ArrowRig rig;
    TutorialBase::OnTutorialPosChanged.Raise({10, 0, 15});
    EXPECT_TRUE(rig.arrow.ActiveSelf());
    rig.scene.Step(kFrame);
    EXPECT_EQ(rig.HolderAt(), Vector3(10, 2, 5));
    EXPECT_EQ(rig.Forward(), Vector3(0, 2, -10).Normalized());

    // The vehicle drives on: the holder follows and the arrow turns, the holder's height kept.
    rig.vehicle.GetTransform().SetPosition({13, 0.5f, 5});
    rig.scene.Step(kFrame);
    EXPECT_EQ(rig.HolderAt(), Vector3(13, 2, 5));
    EXPECT_EQ(rig.Forward(), Vector3(3, 2, -10).Normalized());
}

TEST(TutorialPlayerArrowTest, AHiddenArrowLeavesItsHolderWhereItIs) {
    ArrowRig rig;
    rig.scene.Step(kFrame); // nothing announced yet
    EXPECT_EQ(rig.HolderAt(), Vector3(-3, 2, 7));

    TutorialBase::OnTutorialPosChanged.Raise({10, 0, 15});
    rig.scene.Step(kFrame);
    TutorialBase::OnTutorialCopleted.Raise();
    EXPECT_FALSE(rig.arrow.ActiveSelf());
    const Vector3 forward = rig.Forward();
    rig.vehicle.GetTransform().SetPosition({30, 0, 30});
    rig.scene.Step(kFrame);
    EXPECT_EQ(rig.HolderAt(), Vector3(10, 2, 5));
    EXPECT_EQ(rig.Forward(), forward);
}

// The vehicle standing on the marker (or as good as): no direction to turn along, so the arrow keeps the
// orientation it had instead of snapping to some default.
TEST(TutorialPlayerArrowTest, AVanishingDirectionKeepsTheLastOrientation) {
    for (float offset : {0.0f, 5e-6f}) {
        SCOPED_TRACE(offset);
        ArrowRig rig;
        TutorialBase::OnTutorialPosChanged.Raise({10, 0, 15});
        rig.scene.Step(kFrame);
        const Vector3 before = rig.Forward();

        TutorialBase::OnTutorialPosChanged.Raise({10 + offset, 2, 5}); // where the holder will stand
        rig.scene.Step(kFrame);
        EXPECT_EQ(rig.HolderAt(), Vector3(10, 2, 5));
        EXPECT_EQ(rig.Forward(), before);
    }
}
