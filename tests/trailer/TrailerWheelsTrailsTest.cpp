/*
 * Raises the platform's static events by hand and checks that the trail objects are switched off
 * at departure and on again at arrival, for as long as the component is enabled.
 */
#include "trailer/TrailerWheelsTrails.h"

#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

TEST(TrailerWheelsTrailsTest, TrailsHideForThePlatformRideAndShowOnArrival) {
    Scene scene;
    SceneObject& trailer = scene.CreateObject("Trailer");
    SceneObject& left = scene.CreateObject("LeftTrail", &trailer);
    SceneObject& right = scene.CreateObject("RightTrail", &trailer);
    TrailerWheelsTrails& trails = trailer.Add<TrailerWheelsTrails>();
    trails._trails = {&left, &right};
    scene.Wake();

    PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise();
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_FALSE(right.ActiveSelf());
    PlatformMoveBetweenLevels::OnPlatformArrived.Raise();
    EXPECT_TRUE(left.ActiveSelf());
    EXPECT_TRUE(right.ActiveSelf());

    // Disabling must unsubscribe from both events: the start event no longer hides a trail, and
    // the arrival event has no subscribers left.
    trails.SetEnabled(false); // no longer listening
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise();
    EXPECT_TRUE(left.ActiveSelf());
    EXPECT_TRUE(PlatformMoveBetweenLevels::OnPlatformArrived.IsEmpty());
}
