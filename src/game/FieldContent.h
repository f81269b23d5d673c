#pragma once
// One level as its file under content/levels/ authors it: a grid of square tiles north of the shore line,
// each with its own mask picture, a gather zone over it, fences around it, the island beneath, what the
// factory pays for its grass and the level's target with its stars. Plain data, filled and checked by FieldContentLoader.
//
// Each tile's pictures are made at build time under its mask name: "<mask>.png" (the cut mask),
// "<mask>_zones.png" and "<mask>_grass.png". The mask name is also the tile's saved file in the data folder,
// so it is unique and a safe file name.

#include "boosters/BoosterType.h"
#include "economy/GrassCostInfo.h"
#include "levels/LevelGrassInfo.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

struct FieldContent {
    struct Tile {
        int column = 0; // 0 .. columns - 1, along +x
        int row = 0;    // 0 .. rows - 1, along +z
        std::string mask;
    };
    struct Fence {
        Vector2 center; // world x, z
        Vector2 size;   // world units along x and z
        float height = 1.0f;
        Color color = Color::White();
    };

    // A booster pickup on the field; a hidden one waits for the enabler that reveals it.
    struct Pickup {
        BoosterType type = BoosterType::POWER;
        Vector2 position; // level frame x, z
        bool hidden = false;
    };
    // A patch of the field that reveals a hidden pickup the first time the vehicle drives over it (once per
    // saved progress).
    struct BoosterEnabler {
        Vector2 center; // level frame x, z
        Vector2 size;   // world units
        size_t reveals = 0; // index into pickups
    };

    std::string level;           // the level's name (its saved-progress keys)
    std::string resistanceTable; // a table of content/grass.json
    GrassCostInfo grassCost;     // coins per grass unit of each kind, all six kinds
    LevelGrassInfo grassInfo;    // the target, the star thresholds and the rewards
    float tileSize = 8.0f;       // world units, one side
    int tilePixels = 128;        // pixels, one side of every tile picture
    int columns = 4;
    int rows = 4;
    std::vector<Tile> tiles; // every cell once, in the file's order

    Vector2 gatherZoneCenter; // world x, z
    Vector2 gatherZoneSize;   // world units
    std::vector<Fence> fences;
    std::vector<Pickup> pickups;
    std::vector<BoosterEnabler> boosterEnablers; // in the order of their saved keys
    Vector2 groundSize; // world units, the island under the field, centred on it
    Color groundColor = Color::White();

    // Every field's south edge, the shore facing the base, lies on this line of the level's own frame, so the
    // base's bridge meets every island alike; the field runs north from it, centred on x = 0.
    static constexpr float kShoreZ = -16.0f;

    float Width() const { return static_cast<float>(columns) * tileSize; } // world units along x
    float Depth() const { return static_cast<float>(rows) * tileSize; }    // world units along z
    // The field's centre in the level's frame, on the ground.
    Vector3 Center() const { return {0.0f, 0.0f, kShoreZ + Depth() * 0.5f}; }
    // The position of a tile's centre in the level's frame, on the ground (y = 0).
    Vector3 TileCenter(const Tile& tile) const {
        return {-Width() * 0.5f + (static_cast<float>(tile.column) + 0.5f) * tileSize, 0.0f,
                kShoreZ + (static_cast<float>(tile.row) + 0.5f) * tileSize};
    }
    float PixelsPerUnit() const { return static_cast<float>(tilePixels) / tileSize; }
};
