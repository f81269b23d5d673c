/*
 * Feeds JSON tables to the upgrade loader and checks three things: values land in the right
 * fields, a broken file is refused with an exact message, and the shipped file keeps its balance
 * rules. SmallFile builds one valid document, and tests pass it, whole or with a single edit,
 * through Read, which turns it into text and sends it through ContentFile::Parse and then
 * UpgradeTablesLoader::Read. Refusals arrive as ContentError, whose text starts with the file
 * name. The last test goes through Load instead and reads the real file from disk.
 */
#include "game/UpgradeTablesLoader.h"

#include "game/ContentError.h"
#include "game/ContentFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The crystal price stays at 1 because the loader refuses a charged row with 0 crystals, so edits
// to other fields are not masked by that error.
json PriceRow(int level, int coins) {
    return {{"playerUpgradeLevel", level}, {"pricePair", {{"coinsCount", coins}, {"crystalsCount", 1}}}};
}

// Taking the icons as a vector of strings makes them a JSON array even when there is a single
// name.
json Item(const char* title, int rowUpgradeCount, std::vector<std::string> icons) {
    return {{"title", title}, {"rowUpgradeCount", rowUpgradeCount}, {"icons", icons}};
}

// The smallest complete file: every table with levels 0 to 2, the rows of the stat tables out of order.
json SmallFile() {
    // One price table serves four places. It ends at level 2, as the stat tables do, because a
    // price table that reaches past its stat table is refused. The second knife size table below
    // ends at level 1, which shows that a shorter one is accepted.
    json prices = json::array({PriceRow(0, 0), PriceRow(1, 50), PriceRow(2, 80)});
    return {
        {"playerSpeeds", json::array({{{"upgradeLevel", 2}, {"speed", 6.0}},
                                      {{"upgradeLevel", 0}, {"speed", 4.0}},
                                      {{"upgradeLevel", 1}, {"speed", 5.0}}})},
        {"knifePowers", json::array({{{"upgradeLevel", 0}, {"knifePower", 0.0}},
                                     {{"upgradeLevel", 1}, {"knifePower", 1.5}},
                                     {{"upgradeLevel", 2}, {"knifePower", 3.0}}})},
        {"knifeSizes",
         json::array({{{"upgradeLevel", 0}, {"knifeInfo", {{"knifeScale", 1.0}, {"knifeRadius", 6}}}},
                      {{"upgradeLevel", 1}, {"knifeInfo", {{"knifeScale", 1.5}, {"knifeRadius", 9}}}},
                      {{"upgradeLevel", 2}, {"knifeInfo", {{"knifeScale", 2.0}, {"knifeRadius", 12}}}}})},
        {"trailerCapacities",
         json::array(
             {{{"upgradeLevel", 0}, {"trailerInfo", {{"trailerCapacity", 50}, {"trailerUpgradeFrame", 0}}}},
              {{"upgradeLevel", 1}, {"trailerInfo", {{"trailerCapacity", 80}, {"trailerUpgradeFrame", 4}}}},
              {{"upgradeLevel", 2},
               {"trailerInfo", {{"trailerCapacity", 120}, {"trailerUpgradeFrame", 8}}}}})},
        {"sheafs",
         json::array(
             {{{"upgradeLevel", 0},
               {"sheafInfo",
                {{"particlesCount", 60}, {"maxPixelsX", 20}, {"shaderTileX", 0.2}, {"animationSpeed", 2.0}}}},
              {{"upgradeLevel", 1},
               {"sheafInfo",
                {{"particlesCount", 80},
                 {"maxPixelsX", 30},
                 {"shaderTileX", 0.3},
                 {"animationSpeed", 1.25}}}},
              {{"upgradeLevel", 2},
               {"sheafInfo",
                {{"particlesCount", 100},
                 {"maxPixelsX", 40},
                 {"shaderTileX", 0.4},
                 {"animationSpeed", 0.8}}}}})},
        {"playerSpeedPrices", prices},
        {"knifePowerPrices", prices},
        {"knifeSizePrices", json::array({prices, json::array({PriceRow(0, 0), PriceRow(1, 90)})})},
        {"trailerCapacityPrices", prices},
        {"items",
         {{"playerSpeed", Item("Speed", 5, {"icon_speed"})},
          {"knifePower", Item("Cutter power", 5, {"icon_power_0", "icon_power_1"})},
          {"knifeSize", Item("Cutter size", 5, {"icon_size_0"})},
          {"trailerCapacity", Item("Trailer", 1, {"icon_capacity"})}}},
    };
}

// The path is only the name that error messages begin with; the content comes from the dumped
// document. Going through text means each test also covers parsing.
UpgradeTables Read(const json& document) {
    return UpgradeTablesLoader::Read(ContentFile::Parse(document.dump(), "content/upgrades.json"));
}

TEST(UpgradeTablesLoader, FillsEveryTable) {
    const UpgradeTables tables = Read(SmallFile());
    // The file lists level 2 first, with speed 6, so reading 4 at index 0 shows that rows are
    // placed by their upgradeLevel and not by their position.
    EXPECT_EQ(tables.playerSpeeds[0], 4.0f);
    EXPECT_EQ(tables.playerSpeeds[2], 6.0f);
    // The last power is that of the highest level, here level 2 with 3.0.
    EXPECT_EQ(tables.knifePowers.LastPower().knifePower, 3.0f);
    EXPECT_EQ(tables.knifeSizes[1].knifeRadius, 9);
    EXPECT_EQ(tables.knifeSizes[1].knifeScale, 1.5f);
    EXPECT_EQ(tables.trailerCapacities[2].trailerCapacity, 120);
    EXPECT_EQ(tables.trailerCapacities[2].trailerUpgradeFrame, 8);
    EXPECT_EQ(tables.sheafs[1].particlesCount, 80);
    EXPECT_EQ(tables.sheafs[1].maxPixelsX, 30);
    // JSON holds 0.3 as a double, so this also checks that narrowing gives exactly the float 0.3f.
    // Values such as 1.5 and 1.25 are exact in both types.
    EXPECT_EQ(tables.sheafs[1].shaderTileX, 0.3f);
    EXPECT_EQ(tables.sheafs[1].animationSpeed, 1.25f);
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(tables.playerSpeedPrices[1], (PricePair{50, 1}));
    EXPECT_EQ(tables.knifePowerPrices.PricesCount(), 3);
    // An assertion that ends the test, because the next line indexes the second table.
    ASSERT_EQ(tables.knifeSizePrices.size(), 2u);
    // Level 1 costs 90 in the second table and 50 in the first, so a mix-up of the two would show.
    EXPECT_EQ(tables.knifeSizePrices[1][1].coinsCount, 90);
    EXPECT_EQ(tables.trailerCapacityPrices[2].coinsCount, 80);
    EXPECT_EQ(tables.items.knifePower.title, "Cutter power");
    EXPECT_EQ(tables.items.knifePower.rowUpgradeCount, 5);
    EXPECT_EQ(tables.items.knifePower.icons, (std::vector<std::string>{"icon_power_0", "icon_power_1"}));
    EXPECT_EQ(tables.items.trailerCapacity.rowUpgradeCount, 1);
}

TEST(UpgradeTablesLoader, StopsAtTheFirstBrokenFieldNamingIt) {
    const std::string file = "content/upgrades.json: ";
    // One edit to a valid document and the message it must cause, without the file name.
    // Near-identical edits reach different checks: level 3 is within 0 to 30, so the row is
    // accepted and the gap at level 2 is reported afterwards, while level 31 fails the range check
    // on the field itself.
    struct Case {
        std::function<void(json&)> breakIt;
        std::string message;
    } cases[] = {
        {[](json& f) { f["playerSpeeds"][1]["upgradeLevel"] = 2; },
         "playerSpeeds[1].upgradeLevel: level 2 is already in row 0"},
        {[](json& f) { f["knifePowers"][2]["upgradeLevel"] = 3; },
         "knifePowers: no row for level 2 (3 rows must hold the levels 0 to 2)"},
        {[](json& f) { f["knifePowers"][2]["upgradeLevel"] = 31; },
         "knifePowers[2].upgradeLevel: expected a whole number from 0 to 30"},
        {[](json& f) { f["playerSpeeds"][1]["speed"] = "fast"; }, "playerSpeeds[1].speed: expected a number"},
        {[](json& f) { f["knifeSizes"][0]["knifeInfo"].erase("knifeRadius"); },
         "knifeSizes[0].knifeInfo.knifeRadius: missing"},
        {[](json& f) { f["knifeSizes"][0]["knifeInfo"]["knifeRadius"] = 0; },
         "knifeSizes[0].knifeInfo.knifeRadius: expected a whole number of at least 1"},
        {[](json& f) { f["trailerCapacities"][1]["trailerInfo"]["trailerCapacity"] = 80.5; },
         "trailerCapacities[1].trailerInfo.trailerCapacity: expected a whole number"},
        {[](json& f) { f["knifeSizePrices"][1][1]["pricePair"]["coinsCount"] = -5; },
         "knifeSizePrices[1][1].pricePair.coinsCount: expected a whole number of at least 0"},
        {[](json& f) { f.erase("sheafs"); }, "sheafs: missing"},
        {[](json& f) { f["trailerCapacityPrices"] = json::array(); },
         "trailerCapacityPrices: expected at least one row"},
        {[](json& f) { f["knifeSizePrices"] = json::array(); },
         "knifeSizePrices: expected at least one table"},
        {[](json& f) { f["playerSpeedPrices"].push_back(PriceRow(3, 120)); },
         "playerSpeeds: holds the levels 0 to 2 but playerSpeedPrices reaches level 3"},
        {[](json& f) {
             // Replaces the whole second table with rows that are valid one by one, so only the
             // comparison with the knife sizes can fail: they end at level 2 and this table at
             // level 3.
             f["knifeSizePrices"][1] =
                 json::array({PriceRow(0, 0), PriceRow(1, 1), PriceRow(2, 1), PriceRow(3, 1)});
         },
         "knifeSizes: holds the levels 0 to 2 but knifeSizePrices[1] reaches level 3"},
        {[](json& f) { f["knifePowerPrices"][2]["pricePair"]["crystalsCount"] = 0; },
         "knifePowerPrices[2].pricePair.crystalsCount: expected at least 1 on a charged row: with 0 the upgrade "
         "is free whenever coins fall short"},
        {[](json& f) { f["items"].erase("knifeSize"); }, "items.knifeSize: missing"},
        {[](json& f) { f["items"]["playerSpeed"]["rowUpgradeCount"] = 0; },
         "items.playerSpeed.rowUpgradeCount: expected a whole number from 1 to 31"},
        {[](json& f) { f["items"]["knifePower"]["icons"] = json::array(); },
         "items.knifePower.icons: expected at least one stage picture"},
        {[](json& f) { f["items"]["knifeSize"]["icons"][0] = "../x"; },
         "items.knifeSize.icons[0]: '../x' is not a safe file name"},
        {[](json& f) { f["sheafs"].erase(2); },
         "sheafs: holds the levels 0 to 1 but trailerCapacities reaches level 2"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so that edits do not pile up and the reported error
        // belongs to this edit alone.
        json broken = SmallFile();
        c.breakIt(broken);
        try {
            Read(broken);
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and ends the test.
            ADD_FAILURE() << "accepted a file that should fail with: " << c.message;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), file + c.message);
        }
    }
}

TEST(UpgradeTablesLoader, RefusesAFileThatIsNotJson) {
    try {
        // The array and the object are both left open, so parsing fails before any table is looked
        // at.
        UpgradeTablesLoader::Read(ContentFile::Parse("{ \"playerSpeeds\": [", "content/upgrades.json"));
        ADD_FAILURE() << "accepted text that is not JSON";
    } catch (const ContentError& error) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rest of the message is left open because it describes the parse error in
        // detail.
        EXPECT_EQ(std::string(error.what()).rfind("content/upgrades.json: not valid JSON: ", 0), 0u)
            << error.what();
    }
}

// The shipped tables: every level 0..30, and each upgrade step is worth its price.
TEST(UpgradeTablesLoader, TheShippedTablesCoverEveryLevelAndRise) {
    // The macro must expand to a string literal, since it is joined to the file name at compile
    // time.
    const UpgradeTables tables = UpgradeTablesLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR "/upgrades.json");
    // Levels 0 to 30 make 31 rows. These checks end the test early because the loop below indexes
    // up to 30. The speeds need no count of their own: the loader refuses speed prices that reach
    // past them.
    ASSERT_EQ(tables.knifePowers.KnifePowersCount(), 31);
    ASSERT_EQ(tables.knifeSizes.KnifeSizesCount(), 31);
    ASSERT_EQ(tables.playerSpeedPrices.PricesCount(), 31);
    EXPECT_NEAR(tables.playerSpeeds[0], 4.0f, 0.5f);
    EXPECT_NEAR(tables.playerSpeeds[30], 10.0f, 0.5f);
    // A first load takes some seconds of mowing, and the biggest trailer several times that.
    EXPECT_GE(tables.trailerCapacities[0].trailerCapacity, 10'000);
    // With the smallest allowed first trailer of 10,000, the biggest must hold at least 50,000.
    EXPECT_GE(tables.trailerCapacities[30].trailerCapacity, 5 * tables.trailerCapacities[0].trailerCapacity);
    // Pointers let one loop check all the price tables without copying them. Of the knife size
    // tables only the first is included.
    const UpgradableItemPriceInfo* priceTables[] = {&tables.playerSpeedPrices, &tables.knifePowerPrices,
                                                    &tables.trailerCapacityPrices,
                                                    &tables.knifeSizePrices.front()};
    // Starts at 1 because each level is compared with the one below it.
    for (int lvl = 1; lvl <= 30; ++lvl) {
        EXPECT_GT(tables.playerSpeeds[lvl], tables.playerSpeeds[lvl - 1]) << lvl;
        EXPECT_GT(tables.knifePowers[lvl], tables.knifePowers[lvl - 1]) << lvl;
        // The radius is a whole number and may repeat between neighbouring levels; the scale has
        // to rise at every one.
        EXPECT_GE(tables.knifeSizes[lvl].knifeRadius, tables.knifeSizes[lvl - 1].knifeRadius) << lvl;
        EXPECT_GT(tables.knifeSizes[lvl].knifeScale, tables.knifeSizes[lvl - 1].knifeScale) << lvl;
        EXPECT_GT(tables.trailerCapacities[lvl].trailerCapacity,
                  tables.trailerCapacities[lvl - 1].trailerCapacity)
            << lvl;
        for (const UpgradableItemPriceInfo* prices : priceTables) {
            EXPECT_GT((*prices)[lvl].coinsCount, 0) << lvl;
            // Level 1 only has to cost something. It is not compared with level 0, whose price is
            // not checked here.
            if (lvl > 1) {
                EXPECT_GT((*prices)[lvl].coinsCount, (*prices)[lvl - 1].coinsCount) << lvl;
            }
        }
    }
}

} // namespace
