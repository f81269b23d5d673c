/*
 * Looks up grass in two steps: a zone colour gives a grass level, and the level gives a
 * resistance. The fixture lists three colours but leaves one level without a resistance, so either
 * step can fail on its own. Three kinds of lookup are held against the same data: strict ones
 * throw std::out_of_range, the Try ones report a miss through their result, and the nearest ones
 * give an answer even for a colour that is not listed.
 */
#include "field/GrassResistanceInfo.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

const Color kMeadow = Color::FromBytes(168, 222, 104);
const Color kReeds = Color::FromBytes(48, 136, 60);
const Color kThistle = Color::FromBytes(232, 200, 76);

class GrassResistanceInfoTest : public testing::Test {
protected:
    void SetUp() override {
        colors.colorAndGrassLevel = {
            {kMeadow, GrassLevel::LVL_1}, {kReeds, GrassLevel::LVL_3}, {kThistle, GrassLevel::LVL_5}};
        // A plain pointer to the table; colors is declared before info, so it is destroyed after
        // it.
        info._grassInfo = &colors;
        info.grassResistance.Add(GrassLevel::LVL_1, 0.5f);
        info.grassResistance.Add(GrassLevel::LVL_3, 2.0f);
        // LVL_5 deliberately has no resistance.
    }

    ColorAndGrassInfo colors;
    GrassResistanceInfo info;
};

TEST_F(GrassResistanceInfoTest, ZoneColourGivesKindAndResistance) {
    EXPECT_EQ(info.GrassLevel(kReeds), GrassLevel::LVL_3);
    EXPECT_FLOAT_EQ(info[kReeds], 2.0f);
    EXPECT_FLOAT_EQ(info[kMeadow], 0.5f);
    EXPECT_EQ(info.GrassLevel(kThistle), GrassLevel::LVL_5);
}

TEST_F(GrassResistanceInfoTest, StrictLookupsFailOnUnlistedColoursAndMissingKinds) {
    // One byte step of green, 136 to 137: equal to no listed colour, yet still closest to kReeds.
    const Color stray = kReeds + Color(0, 1.0f / 255.0f, 0, 0);
    EXPECT_THROW((void)info[stray], std::out_of_range);
    EXPECT_THROW((void)info.GrassLevel(stray), std::out_of_range);
    // The colour is listed, so the first step succeeds and the exception comes from the resistance
    // table. A try block is used because the message is compared too.
    try {
        (void)info[kThistle];
        FAIL() << "LVL_5 has no resistance";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The given key was not present in the dictionary.");
    }
    GrassResistanceInfo unwired;
    EXPECT_THROW((void)unwired[kReeds], std::out_of_range);
}

TEST_F(GrassResistanceInfoTest, TryLookupsAnswerWithoutThrowingAndTellWhatIsMissing) {
    GrassResistanceInfo unwired;
    // With the resistance present, the miss in the last case can come only from the colour step.
    unwired.grassResistance.Add(GrassLevel::LVL_3, 2.0f);
    struct Case {
        const char* what;
        const GrassResistanceInfo& table;
        Color color;
        std::optional<GrassLevel> kind;
        bool hasResistance;
        float resistance;
    };
    const Case cases[] = {
        {"listed", info, kReeds, GrassLevel::LVL_3, true, 2.0f},
        {"listed, kind without resistance", info, kThistle, GrassLevel::LVL_5, false, 0.0f},
        {"one step off", info, kReeds + Color(0, 1.0f / 255.0f, 0, 0), std::nullopt, false, 0.0f},
        {"no colour table", unwired, kReeds, std::nullopt, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.table.TryGrassLevel(c.color), c.kind);
        // No case expects 99, so a miss has to write 0 into the output and not leave it untouched.
        float resistance = 99.0f;
        EXPECT_EQ(c.table.TryGetResistance(c.color, resistance), c.hasResistance);
        EXPECT_FLOAT_EQ(resistance, c.resistance);
    }
}

TEST_F(GrassResistanceInfoTest, NearestLookupsAlwaysAnswer) {
    const Color stray = kReeds + Color(0, 1.0f / 255.0f, 0, 0);
    EXPECT_EQ(info.NearestGrassLevel(stray), GrassLevel::LVL_3);
    EXPECT_FLOAT_EQ(info.NearestResistance(stray), 2.0f);
    EXPECT_FLOAT_EQ(info.NearestResistance(kMeadow), 0.5f);
    EXPECT_FLOAT_EQ(info.NearestResistance(kThistle), 0.0f) << "a kind without an entry resists nothing";

    GrassResistanceInfo unwired;
    // With no colours to compare, the answer falls back to LVL_1, and the empty resistance table
    // then gives 0.
    EXPECT_EQ(unwired.NearestGrassLevel(kReeds), GrassLevel::LVL_1);
    EXPECT_FLOAT_EQ(unwired.NearestResistance(kReeds), 0.0f);
}

} // namespace
