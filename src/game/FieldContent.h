#pragma once
// One level's field as content/field.json authors it: a grid of square tiles centred on the world origin,
// each with its own mask picture, a gather zone over it, fences around it, the ground beneath and where the
// vehicle starts, and what the factory pays for its grass. Plain data, filled and checked by FieldContentLoader.
//
// Each tile's pictures are made at build time under its mask name: "<mask>.png" (the cut mask),
// "<mask>_zones.png" and "<mask>_grass.png". The mask name is also the tile's saved file in the data folder,
// so it is unique and a safe file name.

#include "economy/GrassCostInfo.h"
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

    std::string level;           // the level's name (its saved-progress keys)
    std::string resistanceTable; // a table of content/grass.json
    GrassCostInfo grassCost;     // coins per grass unit of each kind, all six kinds
    float tileSize = 8.0f;       // world units, one side
    int tilePixels = 128;        // pixels, one side of every tile picture
    int columns = 4;
    int rows = 4;
    std::vector<Tile> tiles; // every cell once, in the file's order

    Vector2 gatherZoneCenter; // world x, z
    Vector2 gatherZoneSize;   // world units
    std::vector<Fence> fences;
    Vector2 groundSize; // world units
    Color groundColor = Color::White();
    Vector2 vehicleStart;        // world x, z
    float vehicleHeading = 0.0f; // degrees about world up, 0 facing +z

    float Width() const { return static_cast<float>(columns) * tileSize; } // world units along x
    float Depth() const { return static_cast<float>(rows) * tileSize; }    // world units along z
    // The world position of a tile's centre, on the ground (y = 0).
    Vector3 TileCenter(const Tile& tile) const {
        return {-Width() * 0.5f + (static_cast<float>(tile.column) + 0.5f) * tileSize, 0.0f,
                -Depth() * 0.5f + (static_cast<float>(tile.row) + 0.5f) * tileSize};
    }
    float PixelsPerUnit() const { return static_cast<float>(tilePixels) / tileSize; }
};
