/*
 * Checks that a booster table answers lookups only from the index that Init builds, that a second
 * Init rebuilds this index from the current rows, and that a repeated type makes Init throw.
 */
#include "boosters/BoosterInfo.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(BoosterInfoTest, InitIndexesTheAuthoredRowsByType) {
    BoosterInfo info;
    info._boostersData = {{BoosterType::SIZE, {20.0f, nullptr, nullptr}}};
    EXPECT_EQ(info.Find(BoosterType::SIZE), nullptr) << "empty until Init";

    info.Init();
    EXPECT_EQ(info[BoosterType::SIZE].duration, 20.0f);
    // Find reports an unlisted type as nullptr while the index operator throws, so code that may
    // meet one needs Find.
    EXPECT_EQ(info.Find(BoosterType::POWER), nullptr);
    EXPECT_THROW(info[BoosterType::POWER], std::out_of_range);

    info._boostersData.push_back({BoosterType::POWER, {30.0f, nullptr, nullptr}});
    info.Init(); // again: rebuilt from the list, not added twice
    EXPECT_EQ(info[BoosterType::POWER].duration, 30.0f);
    EXPECT_EQ(info[BoosterType::SIZE].duration, 20.0f);

    info._boostersData.push_back({BoosterType::SIZE, {5.0f, nullptr, nullptr}});
    EXPECT_THROW(info.Init(), std::invalid_argument) << "a type listed twice";
}

} // namespace
