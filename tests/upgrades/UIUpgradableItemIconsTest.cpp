/*
 * Checks that a stage selects the picture with the same index and that a higher stage stays on the
 * last: with three pictures, 3 and 40 both show "2".
 */
#include "upgrades/UIUpgradableItemIcons.h"

#include "upgrades/UpgradePanelRig.h"

#include <gtest/gtest.h>

TEST(UIUpgradableItemIconsTest, ShowsTheStagePictureAndTheLastOneBeyond) {
    UpgradePanelRig rig;
    UIUpgradableItemIcons& icons = rig.AddIcons(rig.panel, 3);
    rig.Open();
    struct Case {
        int stage;
        const char* picture;
    } cases[] = {{0, "0"}, {2, "2"}, {3, "2"}, {40, "2"}};
    for (const Case& c : cases) {
        icons.UpdateIcon(c.stage);
        EXPECT_EQ(UpgradePanelRig::ShownIcon(icons), c.picture) << "stage " << c.stage;
    }
}
