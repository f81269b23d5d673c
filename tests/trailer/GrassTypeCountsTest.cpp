/*
 * Pins down the order and lookup rules of the per-kind counter: kinds are listed as first added,
 * Clear() restarts that order, and asking for an absent kind does not add it. Entries() copies the
 * map into a vector so that one comparison covers both order and counts.
 */
#include "trailer/GrassTypeCounts.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<GrassLevel, int>> Entries(const GrassTypeCounts& counts) {
    std::vector<std::pair<GrassLevel, int>> out;
    for (const auto& [kind, count] : counts) out.emplace_back(kind, count);
    return out;
}

} // namespace

TEST(GrassTypeCountsTest, EnumeratesKindsInTheOrderFirstAddedSinceTheLastClear) {
    GrassTypeCounts counts;
    counts.Increment(GrassLevel::LVL_4);
    counts.Increment(GrassLevel::LVL_1);
    // Raises the count to 2 but leaves LVL_4 in first place.
    counts.Increment(GrassLevel::LVL_4);
    counts.Set(GrassLevel::LVL_6, 7);
    EXPECT_EQ(Entries(counts), (std::vector<std::pair<GrassLevel, int>>{
                                   {GrassLevel::LVL_4, 2}, {GrassLevel::LVL_1, 1}, {GrassLevel::LVL_6, 7}}));

    counts.Clear();
    EXPECT_TRUE(counts.Empty());
    EXPECT_FALSE(counts.ContainsKey(GrassLevel::LVL_4));
    // The reverse of the first round, so an order surviving Clear() would fail.
    counts.Increment(GrassLevel::LVL_1);
    counts.Increment(GrassLevel::LVL_4);
    EXPECT_EQ(Entries(counts),
              (std::vector<std::pair<GrassLevel, int>>{{GrassLevel::LVL_1, 1}, {GrassLevel::LVL_4, 1}}));
}

TEST(GrassTypeCountsTest, AbsentKindsAreNotPresent) {
    GrassTypeCounts counts;
    counts.Increment(GrassLevel::LVL_2);
    // Starting at -1 shows that a failed lookup writes 0.
    int32_t value = -1;
    EXPECT_FALSE(counts.TryGetValue(GrassLevel::LVL_3, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(counts.TryGetValue(GrassLevel::LVL_2, value));
    EXPECT_EQ(value, 1);
    EXPECT_THROW(counts[GrassLevel::LVL_3], std::out_of_range);
    EXPECT_EQ(counts.Count(), 1);
}
