#pragma once
// Everything the field scene is built from, loaded and checked at start-up: the grass tables, the upgrade
// tables, the field, the vehicle's settings, the home base and the pictures made at build time. Read-only while scenes
// built from it live (they share its pictures and point into its tables), so it outlives them.

#include "boosters/BoosterInfo.h"
#include "game/BaseContent.h"
#include "game/FieldContent.h"
#include "game/GrassContentLoader.h"
#include "game/UpgradeTables.h"
#include "game/VehiclePrefabSettings.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FieldContentPack {
public:
    struct TilePictures {
        std::shared_ptr<Sprite> mask;   // named after the tile's mask; world width = the tile's side
        std::shared_ptr<Sprite> zones;  // the flat zone colours, same grid
        std::shared_ptr<Texture> grass; // the grass colours, same grid
    };

    // One level of the roster: its field and the pictures of its tiles.
    struct Level {
        std::string file; // its content file's name under levels/, without ".json"
        FieldContent field;
        std::vector<TilePictures> tilePictures; // in field.tiles order
        std::shared_ptr<Sprite> picture;        // the level in the selector: the grass of its middle tile
    };

    std::unique_ptr<GrassContentLoader> grass;
    UpgradeTables upgrades;
    std::vector<Level> levels; // the roster, in the order of content/levels.json
    VehiclePrefabSettings vehicle;
    std::vector<std::shared_ptr<Sprite>> bladeSprites; // in vehicle.bladeStages order
    std::shared_ptr<Sprite> particleSprite;
    BaseContent base;
    BoosterInfo boosterInfo; // from content/boosters.json; its pictures are among the interface sprites
    // The upgrade panel's stage pictures and the currency glyphs, by picture name.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> interfaceSprites;

    static constexpr const char* kCoinGlyph = "glyph_coin";
    static constexpr const char* kCrystalGlyph = "glyph_crystal";
    static constexpr const char* kStarGlyph = "glyph_star";
    static constexpr const char* kLockGlyph = "glyph_lock";

    // The interface picture `name` (checked to exist when the content loaded).
    const Sprite* InterfaceSprite(std::string_view name) const { return interfaceSprites.find(name)->second.get(); }

    // A level's resistance table (checked to exist when the content loaded).
    GrassResistanceInfo& ResistanceTable(const FieldContent& field) {
        return grass->ResistanceTable(field.resistanceTable);
    }
};
