/*
 * Checks the table that maps zone colours to grass kinds. The indexer, Find and Lists accept exact
 * colours alone, while NearestGrassLevel answers for any colour, and FindUnlistedColor scans a
 * picture for a texel that the table lacks. The tests share one three-row table, rebuilt for each
 * test, and hold the lookups to the same answers where their domains meet.
 */
#include "field/ColorAndGrassInfo.h"

#include "platform/Texture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const Color kMeadow = Color::FromBytes(168, 222, 104);
const Color kReeds = Color::FromBytes(48, 136, 60);
const Color kThistle = Color::FromBytes(232, 200, 76);

ColorAndGrassInfo Table() {
    ColorAndGrassInfo info;
    info.colorAndGrassLevel = {
        {kMeadow, GrassLevel::LVL_1}, {kReeds, GrassLevel::LVL_3}, {kThistle, GrassLevel::LVL_5}};
    return info;
}

TEST(ColorAndGrassInfoTest, ExactColoursGiveTheirKindAndTheFirstOfTwoEqualRowsDecides) {
    ColorAndGrassInfo info = Table();
    EXPECT_EQ(info[kMeadow], GrassLevel::LVL_1);
    EXPECT_EQ(info[kReeds], GrassLevel::LVL_3);
    EXPECT_EQ(info[kThistle], GrassLevel::LVL_5);

    // The equal row for kReeds goes to the end and must lose, the one for kThistle goes to the
    // front and must win, so position decides and not the level.
    info.colorAndGrassLevel.push_back({kReeds, GrassLevel::LVL_6});
    info.colorAndGrassLevel.insert(info.colorAndGrassLevel.begin(), {kThistle, GrassLevel::LVL_2});
    EXPECT_EQ(info[kReeds], GrassLevel::LVL_3);
    EXPECT_EQ(info[kThistle], GrassLevel::LVL_2);
    ASSERT_NE(info.Find(kReeds), nullptr);
    EXPECT_EQ(info.Find(kReeds)->grassLevel, GrassLevel::LVL_3) << "the find agrees with the indexer";
    EXPECT_EQ(info.NearestGrassLevel(kReeds), GrassLevel::LVL_3)
        << "the nearest lookup agrees with the indexer";
    EXPECT_EQ(info.NearestGrassLevel(kThistle), GrassLevel::LVL_2);
}

TEST(ColorAndGrassInfoTest, OneEightBitStepInAnyChannelIsNoMatchButTheNearestLookupStillAnswers) {
    const ColorAndGrassInfo info = Table();
    const float step = 1.0f / 255.0f;
    // Alpha steps down because it is already at 1; the other steps stay within 0 to 1 for kReeds.
    const Color offsets[] = {{step, 0, 0, 0}, {0, -step, 0, 0}, {0, 0, step, 0}, {0, 0, 0, -step}};
    for (const Color& offset : offsets) {
        const Color nearReeds = kReeds + offset;
        EXPECT_THROW((void)info[nearReeds], std::out_of_range);
        EXPECT_FALSE(info.Lists(nearReeds));
        EXPECT_EQ(info.Find(nearReeds), nullptr);
        EXPECT_EQ(info.NearestGrassLevel(nearReeds), GrassLevel::LVL_3);
    }
    // Caught by hand because the message is checked as well as the type.
    try {
        (void)info[Color(0, 0, 1, 1)];
        FAIL() << "an unlisted colour has no kind";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "ColorAndGrassInfo: no grass kind is listed for the zone colour "
                               "(0.0000, 0.0000, 1.0000, 1.0000)");
    }
}

TEST(ColorAndGrassInfoTest, NearestPicksTheClosestRowByRgbaDistance) {
    const ColorAndGrassInfo info = Table();
    // In bytes this is about (255, 204, 51), some 34 away from kThistle at (232, 200, 76) and much
    // further from the other rows.
    EXPECT_EQ(info.NearestGrassLevel(Color(1, 0.8f, 0.2f, 1)), GrassLevel::LVL_5);
    EXPECT_EQ(info.NearestGrassLevel(Color(0, 0.4f, 0, 1)), GrassLevel::LVL_3);
    EXPECT_EQ(info.NearestGrassLevel(Color(0.7f, 0.9f, 0.4f, 1)), GrassLevel::LVL_1);
    EXPECT_EQ(ColorAndGrassInfo{}.NearestGrassLevel(kReeds), GrassLevel::LVL_1) << "an empty table";
}

TEST(ColorAndGrassInfoTest, FindUnlistedColorPointsAtTheFirstStrayTexel) {
    const ColorAndGrassInfo info = Table();
    // A 4 x 4 zones picture of two listed colours, split down the middle.
    Texture zones(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) zones.SetPixel(x, y, x < 2 ? kMeadow : kReeds);
    EXPECT_EQ(info.FindUnlistedColor(zones), std::nullopt);

    zones.SetPixel(3, 2, Color::FromBytes(48, 137, 60)); // one step off, as a careless brush leaves it
    zones.SetPixel(1, 3, Color::Black());
    // The scan goes row by row: (3, 2) lies in row 2 and comes before (1, 3) in row 3. A
    // column-first scan would report (1, 3).
    EXPECT_EQ(info.FindUnlistedColor(zones), Vector2Int(3, 2));
}

} // namespace
