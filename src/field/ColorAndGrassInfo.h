#pragma once
// The zone colour table: which grass kind each flat colour of the zones pictures marks. Authored data,
// shared read-only by every level that classifies with it.

#include "field/ColorAndGrassLevel.h"
#include "field/GrassLevel.h"
#include "platform/Math.h"

#include <optional>
#include <string>
#include <vector>

class Texture;

class ColorAndGrassInfo {
public:
    std::vector<ColorAndGrassLevel> colorAndGrassLevel; // rows in authored order; the first match decides

    // The kind of the first row whose colour equals `color` (squared RGBA distance below 1e-10, so one
    // 8-bit step in any channel is no match). Throws std::out_of_range naming the colour when no row
    // matches.
    GrassLevel operator[](Color color) const;

    // The kind of the row whose colour is nearest to `color` by squared RGBA distance (the first of equally
    // near rows). Never fails, so a stroke that has already cut its pixels can always finish; an empty
    // table answers LVL_1.
    GrassLevel NearestGrassLevel(Color color) const;

    // "(r, g, b, a)" with four decimals, for messages about a zone colour.
    static std::string Describe(Color color);

    // Whether some row matches `color` exactly (as the indexer would).
    bool Lists(Color color) const;
    // The first row matching `color` exactly (as the indexer would), or null: the indexer's answer without
    // the exception, for callers that have a fallback of their own.
    const ColorAndGrassLevel* Find(Color color) const;

    // The pixel coordinates of the first texel of the picture, row by row from (0, 0), whose colour no
    // row lists; nothing when every texel's colour is listed. Content validation uses it to keep unlisted
    // colours out of the zones pictures, so play never meets one.
    std::optional<Vector2Int> FindUnlistedColor(const Texture& picture) const;
};
