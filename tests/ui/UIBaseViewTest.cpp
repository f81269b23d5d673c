/*
 * Covers how a view is shown and hidden with and without an animator. Without one DisableView
 * switches the view off directly; with one it sets the "Hide" trigger, and the view goes off when
 * the hide state is left, which takes scene steps.
 */
#include "ui/UIBaseView.h"

#include "platform/Animation.h"
#include "platform/Runtime.h"
#include "support/ViewRig.h"

#include <gtest/gtest.h>

namespace {

// Both hooks are overridden empty, so the tests see the effect of EnableView and DisableView
// alone.
class TestView : public UIBaseView {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

using Panel = ViewRig<TestView>;

TEST(UIBaseViewTest, WithoutAnAnimatorDisableViewHidesAtOnceAndEnableViewShows) {
    Panel p(false);
    p.panel.DisableView();
    EXPECT_FALSE(p.view.ActiveSelf());
    p.panel.EnableView();
    EXPECT_TRUE(p.view.ActiveSelf());
}

TEST(UIBaseViewTest, WithAnAnimatorDisableViewOnlyAsksForTheHideAnimation) {
    Panel p(true);
    p.panel.DisableView();
    EXPECT_TRUE(p.view.ActiveSelf());
    EXPECT_TRUE(p.animator->IsTriggerSet("Hide"));
}

TEST(UIBaseViewTest, AutoDisablerSwitchesTheViewOffWhenTheHideStateIsLeft) {
    Panel p(true);
    p.scene.Step(0.1f);
    p.panel.DisableView();
    p.scene.Step(0.1f); // into "Hiding"
    ASSERT_TRUE(p.animator->IsInState("Hiding"));
    EXPECT_TRUE(p.view.ActiveSelf());
    p.scene.Step(0.25f);
    EXPECT_TRUE(p.view.ActiveSelf()) << "still hiding";
    p.scene.Step(0.25f); // the state ends and is left
    EXPECT_FALSE(p.view.ActiveSelf());
    EXPECT_TRUE(p.holder.ActiveSelf());

    p.panel.EnableView(); // shows again, from the animator's default state
    p.scene.Step(0.1f);
    EXPECT_TRUE(p.view.ActiveSelf());
    EXPECT_TRUE(p.animator->IsInState("Shown"));
}

// The pointer is not null after Destroy, so the panel has to notice the dead animator both before
// its memory is reclaimed and afterwards.
TEST(UIBaseViewTest, DestroyedAnimatorCountsAsAbsent) {
    Panel p(true);
    p.scene.Destroy(*p.animator);
    p.panel.DisableView();
    EXPECT_FALSE(p.view.ActiveSelf());

    p.panel.EnableView();
    p.scene.Step(0.1f); // the animator's memory is reclaimed at the end of the frame
    p.panel.DisableView();
    EXPECT_FALSE(p.view.ActiveSelf());
}

} // namespace
