#pragma once
// Everything the field scene is built from, loaded and checked at start-up: the grass tables, the upgrade
// tables, the field, the vehicle's settings and the pictures made at build time. Read-only while scenes
// built from it live (they share its pictures and point into its tables), so it outlives them.

#include "game/FieldContent.h"
#include "game/GrassContentLoader.h"
#include "game/UpgradeTables.h"
#include "game/VehiclePrefabSettings.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

#include <memory>
#include <vector>

class FieldContentPack {
public:
    struct TilePictures {
        std::shared_ptr<Sprite> mask;   // named after the tile's mask; world width = the tile's side
        std::shared_ptr<Sprite> zones;  // the flat zone colours, same grid
        std::shared_ptr<Texture> grass; // the grass colours, same grid
    };

    std::unique_ptr<GrassContentLoader> grass;
    UpgradeTables upgrades;
    FieldContent field;
    VehiclePrefabSettings vehicle;
    std::vector<TilePictures> tilePictures;            // in field.tiles order
    std::vector<std::shared_ptr<Sprite>> bladeSprites; // in vehicle.bladeStages order
    std::shared_ptr<Sprite> particleSprite;

    // The level's resistance table (checked to exist when the content loaded).
    GrassResistanceInfo& ResistanceTable() { return grass->ResistanceTable(field.resistanceTable); }
};
