/*
 * Checks that entering the station opens the upgrade view and that closing it raises the closed
 * event once, with or without an animator. The panel component listens from an active holder, so
 * it can hear the station while its view is hidden.
 */
#include "upgrades/UIUpgradeView.h"

#include "platform/Animation.h"
#include "platform/Runtime.h"
#include "support/ViewRig.h"
#include "upgrades/UpgradeZone.h"

#include <gtest/gtest.h>

namespace {

struct ClosedCount {
    int count = 0;
    ClosedCount() { UIUpgradeView::OnUpgradeWindowDisabled.Subscribe<&ClosedCount::On>(this); }
    ~ClosedCount() { UIUpgradeView::OnUpgradeWindowDisabled.Unsubscribe<&ClosedCount::On>(this); }
    void On() { ++count; }
};

// The panel's view, hidden, below a holder that stays active and carries the panel component.
struct UpgradePanel : ViewRig<UIUpgradeView> {
    explicit UpgradePanel(bool animated) : ViewRig(animated, false) {}
};

} // namespace

TEST(UIUpgradeViewTest, OpensAtTheStationAndAnnouncesEveryClose) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "with a hide animation" : "without an animator");
        UpgradePanel p(animated);
        ClosedCount closed;
        UpgradeZone::OnUpgradeZoneEntered.Raise();
        ASSERT_TRUE(p.panel.IsOpen());

        p.panel.DisableView();
        // The close is announced at once, even when the animation has yet to hide the view.
        EXPECT_EQ(closed.count, 1);
        if (animated) {
            EXPECT_TRUE(p.animator->IsTriggerSet("Hide"));
            EXPECT_TRUE(p.panel.IsOpen()) << "the animation hides it";
            p.scene.Step(0.1f);
            // Together the two steps give the hide animation 0.7 seconds to finish.
            p.scene.Step(0.6f);
        }
        EXPECT_FALSE(p.panel.IsOpen());

        p.panel.SetEnabled(false); // no longer listening: the station does not open it
        UpgradeZone::OnUpgradeZoneEntered.Raise();
        EXPECT_FALSE(p.panel.IsOpen());
    }
}
