/*
 * Checks that the grass file is turned into zone colours and resistance tables, and that a faulty
 * file is refused with a message naming the file and the field. Most tests start from one small
 * valid JSON tree, change it in memory and pass its text to the loader, so no disk is needed; the
 * shipped file and a missing path go through the file loader. A kind of grass is tied to its
 * colour, and the tables are then read by colour, so the expected numbers depend on the colours
 * the valid tree hands out.
 */
#include "game/GrassContentLoader.h"

#include "game/ContentError.h"
#include "platform/Texture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using testing::StartsWith;

// A small valid file that each case below breaks in one place.
Json ValidFile() {
    Json rows = Json::array();
    Json meadow = Json::object();
    for (int k = 0; k < GRASS_LEVEL_COUNT; ++k) {
        const std::string kind(GRASS_LEVEL_NAMES[static_cast<size_t>(k)]);
        // Only the first channel differs between kinds, so each colour is unique: k = 0 gives [0,
        // 100, 50, 255] for LVL_1 and k = 4 gives [40, 100, 50, 255] for LVL_5.
        rows.push_back({{"grassLevel", kind}, {"color", {10 * k, 100, 50, 255}}});
        meadow[kind] = k;
    }
    // The extra braces around the table make an array with one object in it, which is why the
    // cases address resistanceTables[0].
    return {{"zoneColors", rows}, {"resistanceTables", {{{"name", "Meadow"}, {"resistance", meadow}}}}};
}

// Gives the refusal as text, or "(loaded)" on success. Exceptions other than ContentError pass
// through and fail the test.
std::string ErrorOf(const std::string& text) {
    try {
        GrassContentLoader::LoadText(text);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(loaded)";
}

TEST(GrassContentLoaderTest, TheShippedFileLoadsAndClassifiesEveryKind) {
    auto grass = GrassContentLoader::LoadFile(std::string(MOWFIELD_SOURCE_CONTENT_DIR) + "/grass.json");
    const ColorAndGrassInfo& colors = grass->ZoneColors();
    ASSERT_EQ(colors.colorAndGrassLevel.size(), static_cast<size_t>(GRASS_LEVEL_COUNT));
    ASSERT_FALSE(grass->ResistanceTableNames().empty());

    for (const std::string& name : grass->ResistanceTableNames()) {
        const GrassResistanceInfo& table = grass->ResistanceTable(name);
        // Starts empty for each table. With as many rows as kinds, a full set at the end proves
        // that no two rows lead to the same kind.
        std::set<int> kinds;
        for (const ColorAndGrassLevel& row : colors.colorAndGrassLevel) {
            // A texel of a zones picture painted with this colour must find the row.
            Texture texel(1, 1);
            texel.SetPixel(0, 0, row.color);
            EXPECT_EQ(table.GrassLevel(texel.GetPixel(0, 0)), row.grassLevel);
            EXPECT_GE(table[row.color], 0.0f);
            kinds.insert(static_cast<int>(row.grassLevel));
        }
        EXPECT_EQ(kinds.size(), static_cast<size_t>(GRASS_LEVEL_COUNT));
    }
}

TEST(GrassContentLoaderTest, LoadedTablesKeepTheAuthoredValuesAndOrder) {
    Json file = ValidFile();
    // Swamp lists its kinds from last to first, so a loader that matched values by position and
    // not by name would get them wrong.
    file["resistanceTables"].push_back(
        {{"name", "Swamp"},
         {"resistance",
          {{"LVL_6", 9}, {"LVL_5", 7.5}, {"LVL_4", 6}, {"LVL_3", 4}, {"LVL_2", 2}, {"LVL_1", 0.5}}}});
    auto grass = GrassContentLoader::LoadText(file.dump());
    EXPECT_EQ(grass->ResistanceTableNames(), (std::vector<std::string>{"Meadow", "Swamp"}));
    const GrassResistanceInfo& swamp = grass->ResistanceTable("Swamp");
    // First channel 40 is LVL_5, which Swamp sets to 7.5; Meadow gives the same colour 4, its k.
    EXPECT_FLOAT_EQ(swamp[Color::FromBytes(40, 100, 50)], 7.5f);
    EXPECT_FLOAT_EQ(swamp[Color::FromBytes(0, 100, 50)], 0.5f);
    EXPECT_FLOAT_EQ(grass->ResistanceTable("Meadow")[Color::FromBytes(40, 100, 50)], 4.0f);
    // Compares addresses: the table must refer to the loaded object's own colour list, not to a
    // copy.
    EXPECT_EQ(swamp._grassInfo, &grass->ZoneColors());
    EXPECT_TRUE(grass->HasResistanceTable("Meadow"));
    EXPECT_FALSE(grass->HasResistanceTable("Desert"));
    // Asking for an unknown table is a caller's mistake, so it is not reported as a ContentError.
    // HasResistanceTable is the way to ask first.
    EXPECT_THROW(grass->ResistanceTable("Desert"), std::out_of_range);
}

TEST(GrassContentLoaderTest, BadFilesAreRefusedWithTheFileAndTheFieldNamed) {
    struct Case {
        const char* expected;
        std::function<void(Json&)> breakIt;
    } cases[] = {
        {"zoneColors: missing", [](Json& f) { f.erase("zoneColors"); }},
        {"zoneColors: expected at least one colour", [](Json& f) { f["zoneColors"] = Json::array(); }},
        {"zoneColors[0].grassLevel: expected one of LVL_1, LVL_2, LVL_3, LVL_4, LVL_5, LVL_6",
         [](Json& f) { f["zoneColors"][0]["grassLevel"] = "LVL_7"; }},
        {"zoneColors[1].color: expected four channel values",
         [](Json& f) {
             f["zoneColors"][1]["color"] = {1, 2, 3};
         }},
        {"zoneColors[1].color[2]: expected a whole number",
         [](Json& f) { f["zoneColors"][1]["color"][2] = 50.5; }},
        {"zoneColors[1].color[0]: expected a whole number from 0 to 255",
         [](Json& f) { f["zoneColors"][1]["color"][0] = 256; }},
        {"zoneColors[1].color[3]: alpha must be 255", [](Json& f) { f["zoneColors"][1]["color"][3] = 254; }},
        {"zoneColors[2].color: [0, 100, 50, 255] is already listed at zoneColors[0]",
         [](Json& f) {
             // Repeats the colour of row 0. The later row is reported and the message points back
             // to the earlier one.
             f["zoneColors"][2]["color"] = {0, 100, 50, 255};
         }},
        {"zoneColors: no colour for LVL_6", [](Json& f) { f["zoneColors"].erase(5); }},
        {"resistanceTables: missing", [](Json& f) { f.erase("resistanceTables"); }},
        {"resistanceTables: expected at least one table",
         [](Json& f) { f["resistanceTables"] = Json::array(); }},
        {"resistanceTables[0].resistance.LVL_4: missing",
         [](Json& f) { f["resistanceTables"][0]["resistance"].erase("LVL_4"); }},
        {"resistanceTables[0].resistance.LVL_2: expected a number of at least 0",
         [](Json& f) { f["resistanceTables"][0]["resistance"]["LVL_2"] = -1; }},
        {"resistanceTables[0].resistance.LVL_3: expected a number",
         [](Json& f) { f["resistanceTables"][0]["resistance"]["LVL_3"] = "hard"; }},
        {"resistanceTables[0].name: expected a name", [](Json& f) { f["resistanceTables"][0]["name"] = ""; }},
        {"resistanceTables[1].name: \"Meadow\" names an earlier table too",
         [](Json& f) { f["resistanceTables"].push_back(f["resistanceTables"][0]); }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one case's damage never reaches the next.
        Json file = ValidFile();
        c.breakIt(file);
        // Only the start is compared, so the loader may add detail after the expected text. The
        // file's name is in the message although plain text was passed in.
        EXPECT_THAT(ErrorOf(file.dump()), StartsWith(std::string("content/grass.json: ") + c.expected));
    }
    EXPECT_THAT(ErrorOf("{\"zoneColors\": ["), StartsWith("content/grass.json: not valid JSON"));
    // The control: the unbroken tree loads, so the refusals above come from the edits.
    EXPECT_EQ(ErrorOf(ValidFile().dump()), "(loaded)");
}

TEST(GrassContentLoaderTest, AMissingFileIsNamed) {
    try {
        GrassContentLoader::LoadFile("/nonexistent/grass.json");
        FAIL() << "a missing file must not load";
    } catch (const ContentError& e) {
        // The message uses the content name of the file, not the path that was asked for.
        EXPECT_THAT(e.what(), StartsWith("content/grass.json: cannot be read"));
    }
}

TEST(GrassContentLoaderTest, ZonesPicturesMayUseOnlyListedColours) {
    auto grass = GrassContentLoader::LoadText(ValidFile().dump());
    Texture zones(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            zones.SetPixel(x, y, Color::FromBytes(static_cast<uint8_t>(10 * x), 100, 50));
    EXPECT_NO_THROW(grass->CheckZonesPicture(zones, "tile_0_zones"));

    // One channel of the last pixel is off by one, 101 for 100. The check therefore has to compare
    // exactly and look at the picture to its end.
    zones.SetPixel(2, 1, Color::FromBytes(20, 101, 50));
    try {
        grass->CheckZonesPicture(zones, "tile_0_zones");
        FAIL() << "a stray colour must be refused";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "tile_0_zones: pixel (2, 1) has zone colour [20, 101, 50, 255], which "
                               "content/grass.json does not list");
    }
}

} // namespace
