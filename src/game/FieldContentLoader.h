#pragma once
// Loads and checks, before anything is written anywhere, all the content the game's scene needs:
// grass.json, upgrades.json, levels.json with every level's file under levels/, base.json and vehicle.json
// from the content folder, and the pictures the build made from them. Any problem is one ContentError naming the file and the field:
//   "<content>/levels/meadow.json: tiles[3].mask: 'a/b' is not a safe file name"
//   "<pictures>/meadow_tile_0_0_zones.png (tiles[0].mask in <content>/levels/meadow.json): cannot be read"
//
// Checks beyond the types: each field has a tile on every cell of its grid and no cell twice and fits a
// level's slot; mask names are safe file names unique across all levels; level names make sound saved keys;
// star thresholds rise within 0 < p <= 1 of a target of at least 1; sizes, rates and durations are positive; colours are in 0..1; the resistance table
// is one of grass.json's; every picture exists, decodes, has the tile's size, and every zones picture uses
// only the listed zone colours; the trailer's load texture is wide enough for every sheaf row.

#include "game/FieldContentPack.h"

#include <memory>
#include <string>

class ContentFile;

class FieldContentLoader {
public:
    static std::unique_ptr<FieldContentPack> Load(const std::string& contentFolder,
                                                  const std::string& picturesFolder);

    // One level's file, or the vehicle's, already parsed.
    static FieldContent ReadField(const ContentFile& file);
    static VehiclePrefabSettings ReadVehicle(const ContentFile& file);
};
