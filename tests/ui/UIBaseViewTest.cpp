#include "ui/UIBaseView.h"

#include "platform/Animation.h"
#include "platform/Runtime.h"
#include "ui/AutoDisabler.h"

#include <gtest/gtest.h>

namespace {

class TestView : public UIBaseView {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

// A panel object `view` below a holder that stays active, with the view component on the holder.
struct Panel {
    Scene scene;
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject& view = scene.CreateObject("View", &holder);
    TestView& panel = holder.Add<TestView>();
    Animator* animator = nullptr;

    explicit Panel(bool animated) {
        panel._view = &view;
        if (animated) {
            animator = &view.Add<Animator>();
            const int shown = animator->AddState("Shown", 1.0f, true);
            const int hiding = animator->AddState("Hiding", 0.5f);
            animator->AddTriggerTransition(shown, hiding, "Hide");
            animator->AddExitTransition(hiding, shown);
            animator->AddBehaviour<AutoDisabler>(hiding);
        }
        scene.Wake();
    }
};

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
