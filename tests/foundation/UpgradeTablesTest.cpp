/*
 * Checks that upgrade tables answer a level with its first matching row, wherever that row stands,
 * and throw when there is none. Six table types are wrapped behind a name and a function that
 * returns a float, so the same tests can run on each of them. Separate tests cover reading the
 * last knife power row and a price table with a single row.
 */
#include "foundation/KnifePowerInfo.h"
#include "foundation/KnifeSizeInfo.h"
#include "foundation/KnifeSizePriceInfo.h"
#include "foundation/PlayerSpeedInfo.h"
#include "foundation/SheafInfo.h"
#include "foundation/TrailerCapacityInfo.h"
#include "foundation/UpgradableItemPriceInfo.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Converts without a range check, so callers choose which levels exist.
constexpr PlayerUpgradeLevel Lvl(int level) {
    return static_cast<PlayerUpgradeLevel>(level);
}

// Each table holds, in this order, rows for the levels 2, 0, 2 and 1 whose values are 20, 0, 99 and 10
// (so the value is ten times the level except for the repeated level 2), and reports a lookup as a number.
struct Table {
    const char* name;
    std::function<float(int lvl)> lookup;
};

std::vector<Table> Tables() {
    static const int levels[] = {2, 0, 2, 1};
    static const int values[] = {20, 0, 99, 10};
    // Static, so the lambdas below can use the tables without capturing them and stay valid after
    // this function returns.
    static PlayerSpeedInfo speeds;
    static KnifePowerInfo powers;
    static KnifeSizeInfo sizes;
    static TrailerCapacityInfo capacities;
    static SheafInfo sheafs;
    static KnifeSizePriceInfo prices;
    // Tables() is called by more than one test, and without this check a second call would append
    // the rows again. The tables are filled together, so looking at one is enough.
    if (speeds._playerSpeeds.empty()) {
        for (int i = 0; i < 4; ++i) {
            const float value = static_cast<float>(values[i]);
            speeds._playerSpeeds.push_back({Lvl(levels[i]), value});
            powers._knifePowers.push_back({Lvl(levels[i]), value});
            // From here on, only the field holding values[i] is read by the lookups; the other
            // numbers are filler.
            sizes._knifeSizes.push_back({Lvl(levels[i]), {1.0f, values[i]}});
            capacities._trailerInfos.push_back({Lvl(levels[i]), {values[i], 0}});
            sheafs._sheafInfos.push_back({Lvl(levels[i]), {values[i], 1, 1.0f, 0.0f}});
            prices.prices.push_back({Lvl(levels[i]), {values[i], 1}});
        }
    }
    return {
        {"PlayerSpeedInfo", [](int lvl) { return speeds[lvl]; }},
        {"KnifePowerInfo", [](int lvl) { return powers[lvl]; }},
        {"KnifeSizeInfo", [](int lvl) { return static_cast<float>(sizes[lvl].knifeRadius); }},
        {"TrailerCapacityInfo", [](int lvl) { return static_cast<float>(capacities[lvl].trailerCapacity); }},
        {"SheafInfo", [](int lvl) { return static_cast<float>(sheafs[lvl].particlesCount); }},
        {"KnifeSizePriceInfo", [](int lvl) { return static_cast<float>(prices[lvl].coinsCount); }},
    };
}

TEST(UpgradeTables, LookupTakesTheFirstRowOfTheLevelWhateverTheOrder) {
    for (const Table& table : Tables()) {
        EXPECT_EQ(table.lookup(0), 0.0f) << table.name;
        EXPECT_EQ(table.lookup(1), 10.0f) << table.name;
        // Level 2 has a row with 20 and a later one with 99, so 20 shows that the first wins.
        EXPECT_EQ(table.lookup(2), 20.0f) << table.name;
    }
}

TEST(UpgradeTables, LevelsWithoutARowFailNamingTableAndLevel) {
    for (const Table& table : Tables()) {
        // One level just above the highest row, one far above it and one below zero.
        for (int lvl : {3, 31, -1}) {
            try {
                table.lookup(lvl);
                // Without this, a lookup that returned a value would let the test pass.
                ADD_FAILURE() << table.name << " answered level " << lvl;
            } catch (const std::out_of_range& error) {
                EXPECT_EQ(error.what(),
                          std::string(table.name) + " has no row for level " + std::to_string(lvl));
            }
        }
    }
}

TEST(UpgradeTables, LastPowerIsTheLastRowInListOrder) {
    KnifePowerInfo powers;
    EXPECT_THROW(powers.LastPower(), std::out_of_range);
    // The last row has the lowest level and the lowest power, so picking the highest of either
    // would fail.
    powers._knifePowers = {{Lvl(1), 1.5f}, {Lvl(2), 3.0f}, {Lvl(0), 0.5f}};
    EXPECT_EQ(powers.LastPower().upgradeLevel, Lvl(0));
    // Equal addresses show that a reference to the stored row is returned, not a copy.
    EXPECT_EQ(&powers.LastPower(), &powers._knifePowers.back());
    EXPECT_EQ(powers.KnifePowersCount(), 3);
}

TEST(UpgradeTables, APriceTableOfOneRowEndsItsUpgradeAtLevelZero) {
    UpgradableItemPriceInfo prices;
    prices.prices = {{Lvl(0), {0, 0}}};
    // The row count minus one is the highest level with a price when rows run from level 0: one
    // row gives level 0, and level 1 already throws.
    EXPECT_EQ(prices.PricesCount() - 1, 0);
    EXPECT_EQ(prices[0], (PricePair{0, 0}));
    EXPECT_THROW(prices[1], std::out_of_range);
}

} // namespace
