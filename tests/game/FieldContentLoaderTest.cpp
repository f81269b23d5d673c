// Start-up checks of the field's content: the shipped files and pictures load, and each kind of bad file
// or bad picture stops the start with one message naming the file and the field.
#include "game/FieldContentLoader.h"

#include "game/ContentError.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;
namespace fs = std::filesystem;

// A copy of the shipped content and pictures that one case breaks in one place.
class ContentCopy {
public:
    // The member directory already exists when this body runs, so both trees have somewhere to go.
    // A failed copy throws here and fails the case before the loader is reached.
    ContentCopy() {
        // The recursive flag is needed because the level files sit in a levels subfolder. Without
        // it the copy would lack them, and each case would fail on a missing file, not on its own
        // edit.
        fs::copy(MOWFIELD_SOURCE_CONTENT_DIR, Content(), fs::copy_options::recursive);
        // No recursive flag here: only files lying directly in the pictures folder are copied, so
        // a picture moved to a subfolder would be missing from the copy.
        fs::copy(MOWFIELD_PICTURES_DIR, Pictures());
    }
    std::string Content() const { return _dir.File("content"); }
    std::string Pictures() const { return _dir.File("pictures"); }

    // Rewrites one JSON file of the copy through a parsed tree. The method is const because only
    // the disk changes. The file name is relative to the content folder, as in
    // "levels/meadow.json", and the file must exist and parse, or the parse throws out of the
    // case.
    void Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
        std::string path = Content() + "/" + file;
        // The stream is a temporary that closes at the end of this statement, so the file is no
        // longer open for reading when it is written below.
        Json json = Json::parse(std::ifstream(path));
        edit(json);
        // Opening for output empties the old file first, and the temporary stream flushes and
        // closes at the semicolon. The loader therefore finds the whole new text when it runs
        // next.
        std::ofstream(path) << json.dump(2);
    }
    // Decodes a picture, lets the case change its pixels and encodes it back under the same name,
    // so the result is still a proper PNG and just its content is wrong. The named picture must be
    // present in the copy and decodable.
    void Repaint(const std::string& picture, const std::function<void(Texture&)>& paint) const {
        std::string path = Pictures() + "/" + picture;
        std::optional<Texture> texture = ImageIO::DecodePng(*Files::ReadAllBytes(path));
        paint(*texture);
        std::vector<uint8_t> png = ImageIO::EncodePng(*texture);
        // A failed ASSERT marks the test as failed and returns from this helper alone; the calling
        // case still goes on to load.
        ASSERT_TRUE(Files::WriteAllBytes(path, png));
    }

    // Turns the outcome of a load into text the cases can search. Only ContentError is caught, so
    // a bad file that raises some other exception, such as a raw JSON error, escapes and fails the
    // test.
    std::string LoadError() const {
        try {
            FieldContentLoader::Load(Content(), Pictures());
        } catch (const ContentError& e) {
            return e.what();
        }
        // This text contains none of the fragments the cases expect, so a broken copy that loads
        // anyway fails the comparison.
        return "(loaded without complaint)";
    }

private:
    TempDir _dir;
};

TEST(FieldContentLoaderTest, TheShippedRosterLoadsWithAPictureSetPerTile) {
    std::unique_ptr<FieldContentPack> pack =
        FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    ASSERT_GE(pack->levels.size(), 6u);
    // Both sets live outside the loop over levels, so a name or mask repeated in a later level is
    // caught as well as one repeated within a level.
    std::set<std::string> names, masks;
    for (const FieldContentPack::Level& level : pack->levels) {
        const FieldContent& field = level.field;
        SCOPED_TRACE(field.level);
        EXPECT_TRUE(names.insert(field.level).second);
        // The loop below indexes the pictures by the tile's position in the list, so a difference
        // in length has to end the test here.
        ASSERT_EQ(level.tilePictures.size(), field.tiles.size());
        for (size_t i = 0; i < field.tiles.size(); ++i) {
            const FieldContentPack::TilePictures& p = level.tilePictures[i];
            EXPECT_EQ(p.mask->Name(), field.tiles[i].mask) << "the mask's name is the tile's saved file";
            EXPECT_TRUE(masks.insert(field.tiles[i].mask).second) << "unique across the levels";
            EXPECT_EQ(p.mask->WorldWidth(), field.tileSize);
            EXPECT_EQ(p.mask->GetTexture()->Width(), field.tilePixels);
            EXPECT_EQ(p.grass->Width(), field.tilePixels);
        }
        EXPECT_TRUE(pack->grass->HasResistanceTable(field.resistanceTable));
        EXPECT_FALSE(field.fences.empty());
        EXPECT_GE(field.grassInfo.LevelGrassCount(), 1);
        EXPECT_EQ(field.grassInfo.PercentagesCount(), 3);
        // The same limit shows in the FieldWiderThanASlot case below: four columns of tiles 12
        // wide come to 48, which is refused.
        EXPECT_LE(field.Width(), 46.0f);
    }
    EXPECT_EQ(pack->bladeSprites.size(), pack->vehicle.bladeStages.size());
}

// The pictures are made from the content: every tile's mask has standing grass and ground that never was
// grass, and all six kinds grow somewhere on the field.
TEST(FieldContentLoaderTest, TheGeneratedPicturesHoldGrassObstaclesAndEveryKind) {
    std::unique_ptr<FieldContentPack> pack =
        FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    // Indexed by the numeric value of the grass kind. The braces zero the counts, which the loop
    // then only adds to.
    std::array<int, GRASS_LEVEL_COUNT> kinds{};
    int grass = 0, ground = 0;
    // Only the first level of the roster is counted, so the claims below say nothing of the later
    // ones.
    for (const FieldContentPack::TilePictures& p : pack->levels[0].tilePictures) {
        const Texture& mask = *p.mask->GetTexture();
        // A first channel of 0 counts as standing grass and anything else as ground. The zones
        // picture is read at the same x and y as the mask, so the two have to be the same size.
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x) {
                (mask.Pixel(x, y)[0] == 0 ? grass : ground) += 1;
                // The zone colour of the pixel is looked up to get its kind. This happens for
                // ground pixels too, so a kind can be counted where no grass stands.
                kinds[static_cast<size_t>(
                    pack->grass->ZoneColors()[p.zones->GetTexture()->GetPixel(x, y)])] += 1;
            }
    }
    EXPECT_GT(grass, 10 * ground) << "mostly grass";
    EXPECT_GT(ground, 0) << "paths, beds and stones";
    for (int count : kinds) EXPECT_GT(count, 0);
}

// One way to break the content and what the loader must answer. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct BadCase {
    const char* name;
    // Gets a fresh copy for each case and may edit, repaint, overwrite or delete files in it. It
    // must leave everything else valid, or another check could speak first.
    std::function<void(const ContentCopy&)> breakIt;
    std::vector<std::string> expected; // parts of the one message
};

class FieldContentLoaderBadCase : public testing::TestWithParam<BadCase> {};

TEST_P(FieldContentLoaderBadCase, StopsWithOneMessageNamingTheFileAndTheField) {
    ContentCopy copy;
    GetParam().breakIt(copy);
    std::string message = copy.LoadError();
    // The parts are searched for separately, so their order in the message does not matter.
    for (const std::string& part : GetParam().expected) EXPECT_THAT(message, HasSubstr(part));
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

// Indexes in the expected texts count from 0 in file order. The meadow's tiles run along the rows
// of a grid four wide, so meadow_tile_1_1, column 1 and row 1, is tiles[5], and meadow_tile_3_3 is
// tiles[15]. Reordering the shipped tiles, pickups or enablers, or rewording a loader message,
// means changing the entries here.
const BadCase kBadCases[] = {
    {"UnsafeMaskName",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["tiles"][2]["mask"] = "../escape"; }); },
     {"levels/meadow.json", "tiles[2].mask", "'../escape' is not a safe file name"}},
    {"MaskNameTwice",
     [](const ContentCopy& c) {
         // The first use of the name is accepted and the repeat is reported, hence tiles[1] and
         // not tiles[0].
         c.Edit("levels/meadow.json", [](Json& j) { j["tiles"][1]["mask"] = j["tiles"][0]["mask"]; });
     },
     {"levels/meadow.json", "tiles[1].mask", "names another tile too"}},
    {"CellWithoutTile",
     [](const ContentCopy& c) {
         // Removing the last entry keeps the other indexes as they were and leaves 15 tiles for 16
         // cells.
         c.Edit("levels/meadow.json", [](Json& j) { j["tiles"].erase(j["tiles"].size() - 1); });
     },
     {"levels/meadow.json", "tiles", "expected a tile on each of the 16 cells"}},
    {"TwoTilesOnACell",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["tiles"][1]["column"] = 0; }); },
     {"levels/meadow.json", "tiles[1]", "a second tile at column 0, row 0"}},
    {"TileOffTheGrid",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["tiles"][0]["row"] = 4; }); },
     {"levels/meadow.json", "tiles[0].row"}},
    {"UnknownResistanceTable",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["resistanceTable"] = "Swamp"; }); },
     {"levels/meadow.json", "resistanceTable", "'Swamp' is not a table of"}},
    {"TileWithoutSize",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["tileSize"] = 0; }); },
     {"levels/meadow.json", "tileSize"}},
    {"FenceColourOutOfRange",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["fences"][0]["color"][0] = 2; }); },
     {"levels/meadow.json", "fences[0].color[0]"}},
    {"PriceListWithoutAKind",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["grassPrices"].erase("LVL_4"); }); },
     {"levels/meadow.json", "grassPrices.LVL_4", "missing"}},
    {"NegativeGrassPrice",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["grassPrices"]["LVL_2"] = -0.5; }); },
     {"levels/meadow.json", "grassPrices.LVL_2"}},
    {"ParkingOutsideItsTrigger",
     [](const ContentCopy& c) {
         c.Edit("base.json", [](Json& j) { j["factory"]["parking"] = Json::array({30.0, 0.0}); });
     },
     {"base.json", "factory.parking", "inside the trigger"}},
    {"LevelNameTwice",
     [](const ContentCopy& c) { c.Edit("levels/clover.json", [](Json& j) { j["level"] = "Meadow"; }); },
     {"levels/clover.json", "level", "'Meadow' names an earlier level too"}},
    {"LevelNamePrefixingAnother",
     [](const ContentCopy& c) { c.Edit("levels/clover.json", [](Json& j) { j["level"] = "Meadow_0"; }); },
     {"levels/clover.json", "level", "would share saved keys"}},
    {"LevelNamedAfterAFixedKey",
     [](const ContentCopy& c) { c.Edit("levels/dunes.json", [](Json& j) { j["level"] = "coins_count"; }); },
     {"levels/dunes.json", "level", "is a key of the saved progress"}},
    {"MaskOfAnotherLevel",
     [](const ContentCopy& c) {
         // The name is unique within clover and clashes only with the meadow, so this reaches the
         // check across levels, not the one in MaskNameTwice.
         c.Edit("levels/clover.json", [](Json& j) { j["tiles"][0]["mask"] = "meadow_tile_0_0"; });
     },
     {"levels/clover.json", "tiles[0].mask", "names a tile of an earlier level"}},
    {"ThresholdsOutOfOrder",
     [](const ContentCopy& c) {
         // 0.5 after 0.6 is the first value that does not rise, so index 1 is reported; the
         // closing 1.0 is valid.
         c.Edit("levels/meadow.json", [](Json& j) { j["target"]["percentages"] = Json::array({0.6, 0.5, 1.0}); });
     },
     {"levels/meadow.json", "target.percentages[1]", "above the previous star's"}},
    {"ThresholdAboveTheTarget",
     [](const ContentCopy& c) {
         // 1.5 is still above the star before it, so the order holds and only the upper bound is
         // broken.
         c.Edit("levels/meadow.json", [](Json& j) { j["target"]["percentages"][2] = 1.5; });
     },
     {"levels/meadow.json", "target.percentages[2]", "at most 1"}},
    {"TargetBelowOne",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["target"]["levelGrassCount"] = 0; }); },
     {"levels/meadow.json", "target.levelGrassCount"}},
    {"FieldWiderThanASlot",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["tileSize"] = 12.0; }); },
     {"levels/meadow.json", "columns", "fit a level's slot"}},
    {"EmptyRoster",
     [](const ContentCopy& c) { c.Edit("levels.json", [](Json& j) { j["levels"] = Json::array(); }); },
     {"levels.json", "levels", "expected at least one level"}},
    {"PickupOffTheField",
     [](const ContentCopy& c) {
         c.Edit("levels/meadow.json", [](Json& j) { j["pickups"][0]["position"] = Json::array({40.0, 0.0}); });
     },
     {"levels/meadow.json", "pickups[0].position", "on the field"}},
    {"HiddenPickupNothingReveals",
     [](const ContentCopy& c) { c.Edit("levels/clover.json", [](Json& j) { j["boosterEnablers"] = Json::array(); }); },
     {"levels/clover.json", "pickups[2].hidden", "no enabler reveals this pickup"}},
    {"EnablerRevealingAShownPickup",
     [](const ContentCopy& c) { c.Edit("levels/clover.json", [](Json& j) { j["boosterEnablers"][0]["reveals"] = 0; }); },
     {"levels/clover.json", "boosterEnablers[0].reveals", "expected a hidden pickup"}},
    {"BoosterTypeNobodyDescribes",
     [](const ContentCopy& c) { c.Edit("boosters.json", [](Json& j) { j["boosters"].erase(1); }); },
     {"boosters.json", "boosters", "no entry for SIZE"}},
    {"BoosterTypeTwice",
     [](const ContentCopy& c) { c.Edit("boosters.json", [](Json& j) { j["boosters"][1]["type"] = "POWER"; }); },
     {"boosters.json", "boosters[1].type", "listed twice"}},
    {"UnknownBoosterType",
     [](const ContentCopy& c) { c.Edit("levels/meadow.json", [](Json& j) { j["pickups"][1]["type"] = "TURBO"; }); },
     {"levels/meadow.json", "pickups[1].type", "expected POWER or SIZE"}},
    {"StationOverFactory",
     [](const ContentCopy& c) {
         // The parking spot moves along with the trigger so that it stays inside it. With the
         // trigger alone changed, the parking check could complain before the overlap is noticed.
         c.Edit("base.json", [](Json& j) { j["station"]["trigger"] = j["factory"]["trigger"];
                                           j["station"]["parking"] = j["factory"]["parking"]; });
     },
     {"base.json", "station.trigger", "overlaps the factory's trigger"}},
    {"MissingStageIcon",
     [](const ContentCopy& c) { fs::remove(c.Pictures() + "/icon_power_3.png"); },
     {"icon_power_3.png", "items.knifePower.icons[3]", "upgrades.json", "cannot be read"}},
    {"LoadTextureNarrowerThanASheafRow",
     [](const ContentCopy& c) {
         c.Edit("vehicle.json", [](Json& j) {
             // Both numbers change together: 50 stays below the new size of 64, which leaves the
             // width of a sheaf's row as the thing that does not fit.
             j["trailer"]["textureSize"] = 64;
             j["trailer"]["maxPixelsY"] = 50;
         });
     },
     {"vehicle.json", "trailer.textureSize", "sheafs["}},
    {"UnsafeSpriteName",
     [](const ContentCopy& c) {
         // An absolute path, where UnsafeMaskName tries a relative one that climbs out of the
         // folder. Both forms have to be refused.
         c.Edit("vehicle.json", [](Json& j) { j["cutter"]["bladeStages"][0]["sprite"] = "/etc/passwd"; });
     },
     {"vehicle.json", "cutter.bladeStages[0].sprite", "not a safe file name"}},
    {"MissingVehicleFile",
     [](const ContentCopy& c) { fs::remove(c.Content() + "/vehicle.json"); },
     {"vehicle.json"}},
    {"MissingZonesPicture",
     [](const ContentCopy& c) { fs::remove(c.Pictures() + "/meadow_tile_2_0_zones.png"); },
     {"meadow_tile_2_0_zones.png", "tiles[2].mask", "levels/meadow.json", "cannot be read"}},
    {"ZonesPictureWithAnUnlistedColour",
     [](const ContentCopy& c) {
         // A single pixel is changed, so the message has to give exactly its coordinates, x before
         // y.
         c.Repaint("meadow_tile_0_1_zones.png", [](Texture& t) { t.SetPixel(5, 7, Color(1, 0, 1)); });
     },
     {"meadow_tile_0_1_zones.png", "pixel (5, 7)", "does not list"}},
    {"GrassPictureOfTheWrongSize",
     [](const ContentCopy& c) {
         // The replacement is a valid PNG of 64 by 64, so decoding succeeds and the size check is
         // what must refuse it.
         ASSERT_TRUE(Files::WriteAllBytes(c.Pictures() + "/meadow_tile_3_3_grass.png",
                                          ImageIO::EncodePng(Texture(64, 64))));
     },
     {"meadow_tile_3_3_grass.png", "tiles[15].mask", "is 64x64, expected 128x128"}},
    {"MaskPictureNotAPng",
     [](const ContentCopy& c) { std::ofstream(c.Pictures() + "/meadow_tile_1_1.png") << "not a picture"; },
     {"meadow_tile_1_1.png", "tiles[5].mask"}},
};

INSTANTIATE_TEST_SUITE_P(, FieldContentLoaderBadCase, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& param) {
                             // Without this function the cases would be numbered, and inserting
                             // one would rename those after it.
                             return std::string(param.param.name);
                         });

} // namespace
