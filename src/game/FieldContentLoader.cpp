#include "game/FieldContentLoader.h"

#include "game/BaseContentLoader.h"
#include "game/ContentError.h"
#include "game/ContentFile.h"
#include "game/ContentReaders.h"
#include "game/UpgradeTablesLoader.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"

#include <set>
#include <utility>

using namespace ContentReaders;

namespace {

// Reads the picture at `path`; `where` names it in messages. `side` > 0 asks for a square of that size.
std::shared_ptr<Texture> ReadPicture(const std::string& path, const std::string& where, int side) {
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
    return ReadPicture(path, path + " (" + field.Path() + " in " + field.File() + ")", side);
}

// The upgrade panel's stage pictures and the currency glyphs. The icons are named by upgrades.json, so a
// missing one names its field there; the glyphs are the game's own.
void LoadInterfacePictures(FieldContentPack& pack, const std::string& picturesFolder,
                           const std::string& upgradesPath) {
    const ContentFile upgrades = ContentFile::Load(upgradesPath, upgradesPath);
    const ContentNode items = upgrades.Root()["items"];
    for (const char* item : {"playerSpeed", "knifePower", "knifeSize", "trailerCapacity"}) {
        const ContentNode icons = items[item]["icons"];
        for (size_t i = 0; i < icons.Size(); ++i) {
            const std::string name = icons.At(i).String();
            if (pack.interfaceSprites.contains(name)) continue;
            pack.interfaceSprites.emplace(
                name, std::make_shared<Sprite>(name, LoadPicture(picturesFolder, name, icons.At(i), 0), 1.0f));
        }
    }
    for (const char* glyph : {FieldContentPack::kCoinGlyph, FieldContentPack::kCrystalGlyph}) {
        const std::string path = Files::Join(picturesFolder, std::string(glyph) + ".png");
        pack.interfaceSprites.emplace(glyph, std::make_shared<Sprite>(glyph, ReadPicture(path, path, 0), 1.0f));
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
    if (f.tiles.size() != static_cast<size_t>(f.columns) * static_cast<size_t>(f.rows))
        tiles.Fail("expected a tile on each of the " + std::to_string(f.columns * f.rows) + " cells, got " +
                   std::to_string(f.tiles.size()));

    const ContentNode zone = root["gatherZone"];
    f.gatherZoneCenter = ReadVector2(zone["center"]);
    f.gatherZoneSize = ReadVector2(zone["size"], 0.0f);
    if (!(f.gatherZoneSize.x > 0 && f.gatherZoneSize.y > 0)) zone["size"].Fail("expected sizes above 0");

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

    const ContentNode start = root["vehicleStart"];
    f.vehicleStart = ReadVector2(start["position"]);
    f.vehicleHeading = start["heading"].Float();
    return f;
}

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
        v.bladeStages.push_back({SafeName(stage["sprite"]), ReadColor(stage["color"])});
    }

    const ContentNode trailer = root["trailer"];
    v.trailerTextureSize = trailer["textureSize"].Int(1, 4096);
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
    const std::string fieldPath = Files::Join(contentFolder, "field.json");
    const std::string vehiclePath = Files::Join(contentFolder, "vehicle.json");

    pack->grass = GrassContentLoader::LoadFile(grassPath, grassPath);
    const std::string upgradesPath = Files::Join(contentFolder, "upgrades.json");
    pack->upgrades = UpgradeTablesLoader::Load(upgradesPath, upgradesPath);

    const ContentFile fieldFile = ContentFile::Load(fieldPath, fieldPath);
    pack->field = ReadField(fieldFile);
    if (!pack->grass->HasResistanceTable(pack->field.resistanceTable))
        fieldFile.Root()["resistanceTable"].Fail("'" + pack->field.resistanceTable + "' is not a table of " +
                                                 grassPath);

    const ContentFile vehicleFile = ContentFile::Load(vehiclePath, vehiclePath);
    pack->vehicle = ReadVehicle(vehicleFile);
    const std::vector<Sheaf>& sheafs = pack->upgrades.sheafs._sheafInfos;
    for (size_t i = 0; i < sheafs.size(); ++i)
        if (sheafs[i].sheafInfo.maxPixelsX > pack->vehicle.trailerTextureSize)
            vehicleFile.Root()["trailer"]["textureSize"].Fail(
                "narrower than the " + std::to_string(sheafs[i].sheafInfo.maxPixelsX) +
                " pixels a row that sheafs[" + std::to_string(i) + "] of " + upgradesPath + " writes");

    const FieldContent& field = pack->field;
    const ContentNode tiles = fieldFile.Root()["tiles"];
    for (size_t i = 0; i < field.tiles.size(); ++i) {
        const std::string& mask = field.tiles[i].mask;
        const ContentNode maskNode = tiles.At(i)["mask"];
        FieldContentPack::TilePictures pictures;
        pictures.mask = std::make_shared<Sprite>(
            mask, LoadPicture(picturesFolder, mask, maskNode, field.tilePixels), field.tileSize);
        std::shared_ptr<Texture> zones =
            LoadPicture(picturesFolder, mask + "_zones", maskNode, field.tilePixels);
        pack->grass->CheckZonesPicture(*zones, Files::Join(picturesFolder, mask + "_zones.png"));
        pictures.zones = std::make_shared<Sprite>(mask + "_zones", std::move(zones), field.tileSize);
        pictures.grass = LoadPicture(picturesFolder, mask + "_grass", maskNode, field.tilePixels);
        pictures.grass->wrapMode = TextureWrapMode::Clamp;
        pack->tilePictures.push_back(std::move(pictures));
    }

    const ContentNode stages = vehicleFile.Root()["cutter"]["bladeStages"];
    for (size_t i = 0; i < pack->vehicle.bladeStages.size(); ++i) {
        const std::string& name = pack->vehicle.bladeStages[i].sprite;
        pack->bladeSprites.push_back(std::make_shared<Sprite>(
            name, LoadPicture(picturesFolder, name, stages.At(i)["sprite"], 0), 1.0f));
    }
    const std::string basePath = Files::Join(contentFolder, "base.json");
    pack->base = BaseContentLoader::Load(basePath, basePath);
    LoadInterfacePictures(*pack, picturesFolder, upgradesPath);

    const std::string& particle = pack->vehicle.particleSprite;
    pack->particleSprite = std::make_shared<Sprite>(
        particle, LoadPicture(picturesFolder, particle, vehicleFile.Root()["effects"]["sprite"], 0), 0.15f);
    return pack;
}
