/*
 * Reads the content folder's JSON files and the pictures they name into one FieldContentPack,
 * throwing at the first problem, so that a returned pack has passed every check here. ReadField
 * and ReadVehicle check a file by itself; Load and its helpers check what must agree between
 * files. The order in Load matters: the grass tables come before the levels that refer to them,
 * the upgrades before the trailer's width check, and the levels before the boosters their pickups
 * need. Interface pictures are shared by name through one map in the pack.
 */
#include "game/FieldContentLoader.h"

#include "game/BaseContentLoader.h"
#include "game/ContentError.h"
#include "game/ContentFile.h"
#include "game/ContentReaders.h"
#include "foundation/ProgressStore.h"
#include "game/UpgradeTablesLoader.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

using namespace ContentReaders;

namespace {

// Reads the picture at `path`; `where` names it in messages. `side` > 0 asks for a square of that size.
std::shared_ptr<Texture> ReadPicture(const std::string& path, const std::string& where, int side) {
    // A missing file, a broken PNG and a wrong size each get their own message. A `side` of 0
    // skips the size check, as for icons and glyphs, while a tile of 128 pixels must be exactly
    // 128x128.
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
    if (!bytes) throw ContentError(where + ": cannot be read; the build makes it from the content");
    std::string problem;
    std::optional<Texture> picture = ImageIO::DecodePng(*bytes, &problem);
    if (!picture) throw ContentError(where + ": " + problem);
    if (side > 0 && (picture->Width() != side || picture->Height() != side))
        throw ContentError(where + ": is " + std::to_string(picture->Width()) + "x" +
                           std::to_string(picture->Height()) + ", expected " + std::to_string(side) + "x" +
                           std::to_string(side));
    return std::make_shared<Texture>(std::move(*picture));
}

// Reads one picture the build made; `field` says which content field named it.
std::shared_ptr<Texture> LoadPicture(const std::string& picturesFolder, const std::string& name,
                                     const ContentNode& field, int side) {
    std::string path = Files::Join(picturesFolder, name + ".png");
    // The message names both the picture and the field that asked for it, for example
    // "pictures/a.png (tiles[3].mask in content/levels/b.json)", so that either end can be
    // corrected.
    return ReadPicture(path, path + " (" + field.Path() + " in " + field.File() + ")", side);
}

// The upgrade panel's stage pictures and the currency glyphs. The icons are named by upgrades.json, so a
// missing one names its field there; the glyphs are the game's own.
void LoadInterfacePictures(FieldContentPack& pack, const std::string& picturesFolder,
                           const std::string& upgradesPath) {
    // The upgrade tables are in the pack by now, but the file is opened again for its nodes: they
    // give a missing icon the path of the field that names it.
    const ContentFile upgrades = ContentFile::Load(upgradesPath, upgradesPath);
    const ContentNode items = upgrades.Root()["items"];
    for (const char* item : {"playerSpeed", "knifePower", "knifeSize", "trailerCapacity"}) {
        const ContentNode icons = items[item]["icons"];
        for (size_t i = 0; i < icons.Size(); ++i) {
            const std::string name = icons.At(i).String();
            // Stages and upgrades may share an icon; its picture is read once, for the first field
            // that names it.
            if (pack.interfaceSprites.contains(name)) continue;
            pack.interfaceSprites.emplace(
                name, std::make_shared<Sprite>(name, LoadPicture(picturesFolder, name, icons.At(i), 0), 1.0f));
        }
    }
    for (const char* glyph : {FieldContentPack::kCoinGlyph, FieldContentPack::kCrystalGlyph,
                              FieldContentPack::kStarGlyph, FieldContentPack::kLockGlyph}) {
        // No content field names a glyph, so its path alone stands for it in messages.
        const std::string path = Files::Join(picturesFolder, std::string(glyph) + ".png");
        pack.interfaceSprites.emplace(glyph, std::make_shared<Sprite>(glyph, ReadPicture(path, path, 0), 1.0f));
    }
}

// Both limits may be reached but not passed. Two islands of the full 49 units in neighbouring
// slots still leave 51.2 - 49 = 2.2 units between them.
constexpr float kMostFieldWidth = 46.0f;  // world units along x
constexpr float kMostIslandWidth = 49.0f; // world units: the slot is 51.2

// The target, the stars' thresholds (fractions of it, rising, 0 < p <= 1) and the rewards.
void ReadTarget(const ContentNode& target, LevelGrassInfo& info) {
    info._levelGrassCount = target["levelGrassCount"].Int(1);
    info._coinsReward = target["coinsReward"].Int(0);
    info._crystalsReward = target["crystalsReward"].Int(0);
    const ContentNode percentages = target["percentages"];
    if (percentages.Size() == 0) percentages.Fail("expected the stars' thresholds");
    info.percentages.clear(); // a new asset holds three empty thresholds
    // Starting from 0 puts the first threshold under the same rule as the rest. Thresholds 0.3,
    // 0.6, 1 pass; 0.5, 0.5 fail at the second, and a leading 0 fails at once.
    float previous = 0.0f;
    for (size_t i = 0; i < percentages.Size(); ++i) {
        const ContentNode node = percentages.At(i);
        const float p = node.Float(0.0f);
        if (!(p > previous) || p > 1.0f)
            node.Fail("expected a fraction of the target above the previous star's and at most 1");
        previous = p;
        info.percentages.push_back({p});
    }
}

// The match is exact, so "power" gives nothing; the caller turns that into a failure that names
// the field.
std::optional<BoosterType> ParseBoosterType(const std::string& name) {
    if (name == "POWER") return BoosterType::POWER;
    if (name == "SIZE") return BoosterType::SIZE;
    return std::nullopt;
}

BoosterType ReadBoosterType(const ContentNode& node) {
    std::optional<BoosterType> type = ParseBoosterType(node.String());
    if (!type) node.Fail("expected POWER or SIZE");
    // Fail does not return, so the type is known to be set here.
    return *type;
}

bool OnField(const FieldContent& f, Vector2 p) {
    // The point's y is the world's z. The comparisons are strict, so a point on the edge counts as
    // off the field: four columns and four rows of 8-unit tiles allow x and z between -16 and 16,
    // and x = 16 is refused.
    return std::fabs(p.x) < f.Width() * 0.5f && p.y > FieldContent::kShoreZ && p.y < FieldContent::kShoreZ + f.Depth();
}

// The pickups on the field and the enablers that reveal the hidden ones: every hidden pickup is revealed by
// exactly one enabler, and an enabler reveals a hidden pickup.
void ReadBoosters(const ContentNode& root, FieldContent& f) {
    // The pickups come first because the enablers refer to them by index, and their count sets the
    // range of a valid index.
    const ContentNode pickups = root["pickups"];
    for (size_t i = 0; i < pickups.Size(); ++i) {
        const ContentNode node = pickups.At(i);
        FieldContent::Pickup pickup;
        pickup.type = ReadBoosterType(node["type"]);
        pickup.position = ReadVector2(node["position"]);
        if (!OnField(f, pickup.position)) node["position"].Fail("expected a point on the field");
        // The field is optional and means false when left out. Has must be asked first, since
        // reading a missing field throws.
        pickup.hidden = node.Has("hidden") && node["hidden"].Bool();
        f.pickups.push_back(pickup);
    }
    const ContentNode enablers = root["boosterEnablers"];
    // One entry per pickup: the index of the enabler that reveals it, or -1 for none yet. It
    // serves both the test for a second enabler and the last loop's test for none.
    std::vector<int> revealedBy(f.pickups.size(), -1);
    for (size_t i = 0; i < enablers.Size(); ++i) {
        const ContentNode node = enablers.At(i);
        FieldContent::BoosterEnabler enabler;
        enabler.center = ReadVector2(node["center"]);
        // Only the centre has to be on the field; the patch itself may reach over the edge.
        if (!OnField(f, enabler.center)) node["center"].Fail("expected a point on the field");
        enabler.size = ReadSize(node["size"]);
        const ContentNode reveals = node["reveals"];
        // The range also guards the indexing below. With three pickups 0..2 is accepted; with none
        // the upper bound is -1, so no number fits and any enabler fails here.
        enabler.reveals = static_cast<size_t>(reveals.Int(0, static_cast<int>(f.pickups.size()) - 1));
        if (!f.pickups[enabler.reveals].hidden) reveals.Fail("expected a hidden pickup");
        if (revealedBy[enabler.reveals] >= 0)
            reveals.Fail("the pickup is revealed by boosterEnablers[" + std::to_string(revealedBy[enabler.reveals]) + "] too");
        revealedBy[enabler.reveals] = static_cast<int>(i);
        f.boosterEnablers.push_back(enabler);
    }
    // Needs all the enablers read. The failing node is there to name, because a pickup is hidden
    // only if its `hidden` field was present.
    for (size_t i = 0; i < f.pickups.size(); ++i)
        if (f.pickups[i].hidden && revealedBy[i] < 0)
            pickups.At(i)["hidden"].Fail("no enabler reveals this pickup: it would never show");
}

// A level's name becomes the prefix of its saved keys ("<name>_unlock", "<name>_0", "<name>_booster_1" and
// the bare name): it must not be empty, a fixed key, another level's name, or a prefix that another level's
// keys could share.
void CheckLevelName(const ContentNode& node, const std::string& name, const std::vector<std::string>& earlier) {
    // Only a whole match with a fixed key is refused here; ReadField has already refused an empty
    // name.
    for (std::string_view fixed :
         {ProgressStore::GAME_PASSED_KEY, ProgressStore::CURRENT_LVL_INDEX_KEY, ProgressStore::CURRENT_LVL_NUMBER_KEY,
          ProgressStore::PLAYER_SPEED_LVL_KEY, ProgressStore::KNIFE_POWER_LVL_KEY, ProgressStore::KNIFE_SIZE_LVL_KEY,
          ProgressStore::TRAILER_CAPACITY_LVL_KEY, ProgressStore::COINS_COUNT_KEY, ProgressStore::CRYSTALS_COUNT_KEY,
          ProgressStore::TUTORIAL_UPGRADE_KEY, ProgressStore::TUTORIAL_FACTORY_KEY, ProgressStore::TUTORIAL_MAP_KEY})
        if (name == fixed) node.Fail("'" + name + "' is a key of the saved progress");
    for (const std::string& other : earlier) {
        if (name == other) node.Fail("'" + name + "' names an earlier level too");
        // Tested both ways round, since either name may be the longer. The underscore is part of
        // the comparison: "lake" and "lake_2" clash, because the second could also be a key of the
        // first, while "lake" and "lakeside" do not.
        const bool clash = (name.size() > other.size() && name.compare(0, other.size() + 1, other + "_") == 0) ||
                           (other.size() > name.size() && other.compare(0, name.size() + 1, name + "_") == 0);
        if (clash) node.Fail("'" + name + "' and '" + other + "' would share saved keys");
    }
}

// content/boosters.json: one entry per booster type (each at most once), its seconds per take and its two
// pictures; every type a level's pickups offer must be there.
void LoadBoosters(FieldContentPack& pack, const std::string& path, const std::string& picturesFolder) {
    const ContentFile file = ContentFile::Load(path, path);
    const ContentNode entries = file.Root()["boosters"];
    // Gives the sprite of that name, loading it if the map has none yet. The booster data keeps a
    // bare pointer; the map's shared_ptr owns the sprite, so the pointer holds however the map
    // grows, but only while that entry keeps the sprite.
    auto sprite = [&](const ContentNode& node) {
        const std::string name = SafeName(node);
        auto found = pack.interfaceSprites.find(name);
        if (found == pack.interfaceSprites.end())
            found = pack.interfaceSprites
                        .emplace(name, std::make_shared<Sprite>(name, LoadPicture(picturesFolder, name, node, 0), 1.0f))
                        .first;
        return found->second.get();
    };
    for (size_t i = 0; i < entries.Size(); ++i) {
        const ContentNode node = entries.At(i);
        BoosterData data;
        data.boosterType = ReadBoosterType(node["type"]);
        // The new entry is appended only at the end of the loop, so it is never compared with
        // itself.
        for (const BoosterData& earlier : pack.boosterInfo._boostersData)
            if (earlier.boosterType == data.boosterType) node["type"].Fail("the type is listed twice");
        data.boosterParameters.duration = Positive(node["duration"]);
        if (data.boosterParameters.duration > 600.0f) node["duration"].Fail("expected at most 600 seconds");
        data.boosterParameters.boosterIcon = sprite(node["icon"]);
        data.boosterParameters.boosterInfo = sprite(node["info"]);
        pack.boosterInfo._boostersData.push_back(data);
    }
    // Hidden pickups count too. The levels must be loaded by now: with none in the pack this loop
    // would pass without checking anything.
    for (const FieldContentPack::Level& level : pack.levels)
        for (const FieldContent::Pickup& pickup : level.field.pickups) {
            bool listed = false;
            for (const BoosterData& data : pack.boosterInfo._boostersData) listed |= data.boosterType == pickup.type;
            if (!listed)
                entries.Fail(std::string("no entry for ") + (pickup.type == BoosterType::POWER ? "POWER" : "SIZE") +
                             ", which a pickup of levels/" + level.file + ".json offers");
        }
}

// The pictures the build made of one level's tiles, checked against the field.
std::vector<FieldContentPack::TilePictures> LoadTilePictures(const FieldContentPack& pack, const FieldContent& field,
                                                             const ContentNode& tiles,
                                                             const std::string& picturesFolder) {
    // The result runs parallel to field.tiles, and so does the file's array, because ReadField
    // keeps the file's order: index i means the same tile in all three.
    std::vector<FieldContentPack::TilePictures> all;
    for (size_t i = 0; i < field.tiles.size(); ++i) {
        const std::string& mask = field.tiles[i].mask;
        const ContentNode maskNode = tiles.At(i)["mask"];
        FieldContentPack::TilePictures pictures;
        pictures.mask = std::make_shared<Sprite>(
            mask, LoadPicture(picturesFolder, mask, maskNode, field.tilePixels), field.tileSize);
        // The zones are checked while this pointer still holds the texture; it is moved into the
        // sprite just after.
        std::shared_ptr<Texture> zones = LoadPicture(picturesFolder, mask + "_zones", maskNode, field.tilePixels);
        pack.grass->CheckZonesPicture(*zones, Files::Join(picturesFolder, mask + "_zones.png"));
        pictures.zones = std::make_shared<Sprite>(mask + "_zones", std::move(zones), field.tileSize);
        pictures.grass = LoadPicture(picturesFolder, mask + "_grass", maskNode, field.tilePixels);
        // Clamping keeps sampling at a tile's border from wrapping round to the opposite edge.
        pictures.grass->wrapMode = TextureWrapMode::Clamp;
        all.push_back(std::move(pictures));
    }
    return all;
}

// The roster of levels.json and each level's own file under levels/: names that make sound saved keys, mask
// names unique across every level (each is a file of the data folder), known resistance tables, pictures.
void LoadLevels(FieldContentPack& pack, const std::string& contentFolder, const std::string& picturesFolder,
                const std::string& grassPath) {
    const std::string rosterPath = Files::Join(contentFolder, "levels.json");
    const ContentFile roster = ContentFile::Load(rosterPath, rosterPath);
    const ContentNode files = roster.Root()["levels"];
    if (files.Size() == 0) files.Fail("expected at least one level");
    std::vector<std::string> names;
    // These sets live across the whole roster, unlike the one in ReadField, which sees a single
    // level.
    std::set<std::string> masks, fileNames;
    for (size_t i = 0; i < files.Size(); ++i) {
        const std::string file = SafeName(files.At(i));
        // Checked before the level is opened, so a repeated file is reported as such and not as a
        // clash of level names.
        if (!fileNames.insert(file).second) files.At(i).Fail("'" + file + "' is listed twice");
        const std::string path = Files::Join(Files::Join(contentFolder, "levels"), file + ".json");
        const ContentFile levelFile = ContentFile::Load(path, path);
        // The tile pictures and the level's picture start empty and are filled in below, once the
        // names have passed their checks.
        FieldContentPack::Level level{file, FieldContentLoader::ReadField(levelFile), {}, nullptr};
        const ContentNode root = levelFile.Root();
        CheckLevelName(root["level"], level.field.level, names);
        // Added only after the check, or the level would be found to clash with itself.
        names.push_back(level.field.level);
        if (!pack.grass->HasResistanceTable(level.field.resistanceTable))
            root["resistanceTable"].Fail("'" + level.field.resistanceTable + "' is not a table of " + grassPath);
        // ReadField has already refused a repeat within the level, so a mask found in the set here
        // must come from an earlier one.
        for (size_t t = 0; t < level.field.tiles.size(); ++t)
            if (!masks.insert(level.field.tiles[t].mask).second)
                root["tiles"].At(t)["mask"].Fail("'" + level.field.tiles[t].mask + "' names a tile of an earlier level");
        level.tilePictures = LoadTilePictures(pack, level.field, root["tiles"], picturesFolder);
        // The roster picture is the grass of the tile halfway through the file's list, index 8 of
        // 16, and shares that tile's texture instead of loading it again. The list cannot be
        // empty: a field has at least one column and one row, and a tile on every cell.
        level.picture = std::make_shared<Sprite>(level.field.level + " picture",
                                                 level.tilePictures[level.tilePictures.size() / 2].grass, 1.0f);
        pack.levels.push_back(std::move(level));
    }
}

} // namespace

FieldContent FieldContentLoader::ReadField(const ContentFile& file) {
    const ContentNode root = file.Root();
    FieldContent f;
    f.level = root["level"].String();
    if (f.level.empty()) root["level"].Fail("expected the level's name");
    f.resistanceTable = root["resistanceTable"].String();
    f.grassCost.levelName = f.level;
    // The loop goes by the game's kinds, not by the file's entries, so a kind without a price
    // throws instead of being left unpriced.
    const ContentNode prices = root["grassPrices"];
    for (int k = 0; k < GRASS_LEVEL_COUNT; ++k) {
        const auto kind = static_cast<GrassLevel>(k);
        const ContentNode price = prices[std::string(GrassLevelName(kind))];
        const float coins = price.Float(0.0f);
        // A unit never pays more than a coin: the sale sums single-precision products, and a load of 150,000
        // units at a coin each is as far as a trailer goes.
        if (coins > 1.0f) price.Fail("expected coins per grass unit, 0..1");
        f.grassCost.grassPrice.Add(kind, coins);
    }
    f.tileSize = Positive(root["tileSize"]);
    f.tilePixels = root["tilePixels"].Int(8, 2048);
    f.columns = root["columns"].Int(1, 64);
    f.rows = root["rows"].Int(1, 64);

    const ContentNode tiles = root["tiles"];
    // Cells already taken, as column and row. Together with the range checks and the count after
    // the loop they prove that the grid is covered.
    std::set<std::pair<int, int>> cells;
    std::set<std::string> masks;
    for (size_t i = 0; i < tiles.Size(); ++i) {
        const ContentNode node = tiles.At(i);
        FieldContent::Tile tile;
        tile.column = node["column"].Int(0, f.columns - 1);
        tile.row = node["row"].Int(0, f.rows - 1);
        if (!cells.insert({tile.column, tile.row}).second)
            node.Fail("a second tile at column " + std::to_string(tile.column) + ", row " +
                      std::to_string(tile.row));
        tile.mask = SafeName(node["mask"]);
        // Two tiles with one mask name would save over each other's cut state.
        if (!masks.insert(tile.mask).second) node["mask"].Fail("'" + tile.mask + "' names another tile too");
        f.tiles.push_back(std::move(tile));
    }
    // Distinct cells inside the grid, as many as the grid has, leave no gap: 3 columns and 2 rows
    // need exactly 6 tiles. The product is at most 64 * 64 = 4096, so it cannot overflow.
    if (f.tiles.size() != static_cast<size_t>(f.columns) * static_cast<size_t>(f.rows))
        tiles.Fail("expected a tile on each of the " + std::to_string(f.columns * f.rows) + " cells, got " +
                   std::to_string(f.tiles.size()));

    const ContentNode zone = root["gatherZone"];
    f.gatherZoneCenter = ReadVector2(zone["center"]);
    // The minimum of 0 makes a negative size fail at its own element; a size of exactly 0 gets
    // past it and is caught by the next line.
    f.gatherZoneSize = ReadVector2(zone["size"], 0.0f);
    if (!(f.gatherZoneSize.x > 0 && f.gatherZoneSize.y > 0)) zone["size"].Fail("expected sizes above 0");

    // The list may be empty, but the field itself must be there.
    const ContentNode fences = root["fences"];
    for (size_t i = 0; i < fences.Size(); ++i) {
        const ContentNode node = fences.At(i);
        FieldContent::Fence fence;
        fence.center = ReadVector2(node["center"]);
        fence.size = ReadVector2(node["size"], 0.0f);
        if (!(fence.size.x > 0 && fence.size.y > 0)) node["size"].Fail("expected sizes above 0");
        fence.height = Positive(node["height"]);
        fence.color = ReadColor(node["color"]);
        f.fences.push_back(fence);
    }

    const ContentNode ground = root["ground"];
    f.groundSize = ReadVector2(ground["size"], 0.0f);
    if (!(f.groundSize.x > 0 && f.groundSize.y > 0)) ground["size"].Fail("expected sizes above 0");
    f.groundColor = ReadColor(ground["color"]);

    // Neighbouring levels stand one 51.2-unit slot apart and are both shown during a journey.
    if (f.Width() > kMostFieldWidth)
        root["columns"].Fail("the field is " + std::to_string(f.Width()) + " units wide; at most " +
                             std::to_string(kMostFieldWidth) + " fit a level's slot");
    // Only the width along x is limited; the island's depth is left free.
    if (f.groundSize.x > kMostIslandWidth) ground["size"].Fail("the island is wider than a level's slot allows");

    ReadTarget(root["target"], f.grassInfo);
    // Has to follow the tile size, columns and rows, from which the field's bounds are worked out.
    ReadBoosters(root, f);
    return f;
}

// Checks each value on its own or against others of this file. What depends on the upgrades or the
// pictures is checked in Load, which keeps the file open for that.
VehiclePrefabSettings FieldContentLoader::ReadVehicle(const ContentFile& file) {
    const ContentNode root = file.Root();
    VehiclePrefabSettings v;

    const ContentNode move = root["move"];
    v.rotationSpeed = Positive(move["rotationSpeed"]);
    v.trailerRotationSpeed = Positive(move["trailerRotationSpeed"]);
    v.slowDownSpeed = Positive(move["slowDownSpeed"]);
    v.minPixelsCount = root["mowing"]["minPixelsCount"].Int(0, 1000000);

    const ContentNode cutter = root["cutter"];
    v.knifeRotationSpeed = cutter["rotationSpeed"].Float(0.0f);
    v.changeSpeedDuration = Positive(cutter["changeSpeedDuration"]);
    v.normalAlpha = cutter["normalAlpha"].Float(0.0f);
    if (v.normalAlpha > 1.0f) cutter["normalAlpha"].Fail("expected an opacity 0..1");
    v.scaleDuration = Positive(cutter["scaleDuration"]);
    const ContentNode stages = cutter["bladeStages"];
    if (stages.Size() == 0) stages.Fail("expected at least one blade stage");
    for (size_t i = 0; i < stages.Size(); ++i) {
        const ContentNode stage = stages.At(i);
        // Keeps just the picture's name; Load reads the pictures later, in this same order.
        v.bladeStages.push_back({SafeName(stage["sprite"]), ReadColor(stage["color"])});
    }

    const ContentNode trailer = root["trailer"];
    v.trailerTextureSize = trailer["textureSize"].Int(1, 4096);
    // The texture's size is the upper limit here and so must be read first: with 512, a value of
    // 512 passes and 513 fails.
    v.trailerMaxPixelsY = trailer["maxPixelsY"].Int(1, v.trailerTextureSize);
    v.hitchDistance = Positive(trailer["hitchDistance"]);

    v.lightDuration = root["vibration"]["lightDuration"].Int(1, 10000);

    const ContentNode effects = root["effects"];
    v.effectCapacity = effects["capacity"].Int(0, 20000);
    v.particlesPerEffect = effects["particlesPerEffect"].Int(1, 64);
    v.effectLifetime = Positive(effects["lifetime"]);
    v.effectSpeed = effects["speed"].Float(0.0f);
    v.particleSprite = SafeName(effects["sprite"]);

    const ContentNode camera = root["camera"];
    v.followSpeed = Positive(camera["followSpeed"]);
    v.zoomDuration = Positive(camera["zoomDuration"]);
    v.farView = ReadVector3(camera["farView"]);
    v.nearView = ReadVector3(camera["nearView"]);
    return v;
}

std::unique_ptr<FieldContentPack> FieldContentLoader::Load(const std::string& contentFolder,
                                                           const std::string& picturesFolder) {
    auto pack = std::make_unique<FieldContentPack>();
    const std::string grassPath = Files::Join(contentFolder, "grass.json");
    const std::string vehiclePath = Files::Join(contentFolder, "vehicle.json");

    // LoadLevels asks the grass content whether a resistance table exists and whether a zones
    // picture is valid, so it must be set first.
    pack->grass = GrassContentLoader::LoadFile(grassPath, grassPath);
    const std::string upgradesPath = Files::Join(contentFolder, "upgrades.json");
    pack->upgrades = UpgradeTablesLoader::Load(upgradesPath, upgradesPath);
    LoadLevels(*pack, contentFolder, picturesFolder, grassPath);

    const ContentFile vehicleFile = ContentFile::Load(vehiclePath, vehiclePath);
    pack->vehicle = ReadVehicle(vehicleFile);
    const std::vector<Sheaf>& sheafs = pack->upgrades.sheafs._sheafInfos;
    // Two files have to agree here: a sheaf 300 pixels wide does not fit a texture of 256, while
    // an equal width does. The failure is put on the vehicle's field, and its text points to the
    // sheaf in the upgrades.
    for (size_t i = 0; i < sheafs.size(); ++i)
        if (sheafs[i].sheafInfo.maxPixelsX > pack->vehicle.trailerTextureSize)
            vehicleFile.Root()["trailer"]["textureSize"].Fail(
                "narrower than the " + std::to_string(sheafs[i].sheafInfo.maxPixelsX) +
                " pixels a row that sheafs[" + std::to_string(i) + "] of " + upgradesPath + " writes");

    // The nodes and the stages read from them share their indices, so blade sprite i belongs to
    // stage i. These sprites stay out of the interface map, and a name used by two stages is
    // loaded for each.
    const ContentNode stages = vehicleFile.Root()["cutter"]["bladeStages"];
    for (size_t i = 0; i < pack->vehicle.bladeStages.size(); ++i) {
        const std::string& name = pack->vehicle.bladeStages[i].sprite;
        pack->bladeSprites.push_back(std::make_shared<Sprite>(
            name, LoadPicture(picturesFolder, name, stages.At(i)["sprite"], 0), 1.0f));
    }
    const std::string basePath = Files::Join(contentFolder, "base.json");
    pack->base = BaseContentLoader::Load(basePath, basePath);
    LoadInterfacePictures(*pack, picturesFolder, upgradesPath);
    // Comes after LoadLevels because it checks that every booster type the pickups offer has an
    // entry.
    LoadBoosters(*pack, Files::Join(contentFolder, "boosters.json"), picturesFolder);

    // The name comes from the settings already read, and the node is fetched again so that a
    // missing picture is reported against the field in the vehicle file.
    const std::string& particle = pack->vehicle.particleSprite;
    pack->particleSprite = std::make_shared<Sprite>(
        particle, LoadPicture(picturesFolder, particle, vehicleFile.Root()["effects"]["sprite"], 0), 0.15f);
    return pack;
}
