/*
 * Checks how star fractions of a level's grass target become whole-unit thresholds, and which
 * indices are accepted.
 */
#include "levels/LevelGrassInfo.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(LevelGrassInfoTest, ThresholdIsTheSinglePrecisionProductTruncated) {
    struct Case {
        float fraction;
        int target;
        int threshold;
    } cases[] = {
        {0.3f, 1000, 300},        {0.6f, 1000, 600}, {1.0f, 1000, 1000},
        {0.333f, 1000, 333},      {0.0f, 1000, 0},   {0.5f, 3, 1}, // 1.5 truncates down
        {1.0f, INT_MAX, INT_MAX},                                  // the float product rounds past INT_MAX
    };
    // As a float INT_MAX becomes 2147483648, one more than an int can hold, so the last case needs
    // a limit and not a plain conversion.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " of " << c.target);
        LevelGrassInfo info;
        info._levelGrassCount = c.target;
        info.percentages = {{c.fraction}};
        EXPECT_EQ(info[0], c.threshold);
    }
}

TEST(LevelGrassInfoTest, NewAssetHasThreeZeroStarsAndRefusesAnIndexWithoutOne) {
    LevelGrassInfo info;
    info._levelGrassCount = 100;
    EXPECT_EQ(info.PercentagesCount(), 3);
    EXPECT_EQ(info[2], 0);
    // Three stars have indices 0 to 2, so 3 is the first one refused.
    EXPECT_THROW((void)info[3], std::out_of_range);
    EXPECT_THROW((void)info[-1], std::out_of_range);
}
