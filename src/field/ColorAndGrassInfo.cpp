/*
 * Matches zone colours to grass kinds by scanning the authored rows in order. Find does the exact
 * match; the indexer and Lists build on it and differ in how they answer a miss. NearestGrassLevel
 * ranks the rows by distance instead, and FindUnlistedColor runs Lists over a picture's texels.
 */
#include "field/ColorAndGrassInfo.h"

#include "platform/Texture.h"

#include <cstdio>
#include <stdexcept>
#include <string>

std::string ColorAndGrassInfo::Describe(Color c) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.4f, %.4f, %.4f, %.4f)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return text;
}

const ColorAndGrassLevel* ColorAndGrassInfo::Find(Color color) const {
    for (const ColorAndGrassLevel& row : colorAndGrassLevel)
        if (row.color == color) return &row;
    return nullptr;
}

GrassLevel ColorAndGrassInfo::operator[](Color color) const {
    if (const ColorAndGrassLevel* row = Find(color)) return row->grassLevel;
    throw std::out_of_range("ColorAndGrassInfo: no grass kind is listed for the zone colour " +
                            Describe(color));
}

bool ColorAndGrassInfo::Lists(Color color) const {
    return Find(color) != nullptr;
}

GrassLevel ColorAndGrassInfo::NearestGrassLevel(Color color) const {
    GrassLevel nearest = GrassLevel::LVL_1;
    float best = 0;
    bool found = false;
    for (const ColorAndGrassLevel& row : colorAndGrassLevel) {
        float d = row.color.SqrDistance(color);
        // `found` admits the first row whatever its distance; the strict comparison then keeps the
        // earlier of two equally near rows.
        if (!found || d < best) {
            nearest = row.grassLevel;
            best = d;
            found = true;
        }
    }
    return nearest;
}

std::optional<Vector2Int> ColorAndGrassInfo::FindUnlistedColor(const Texture& picture) const {
    // Zones pictures are flat areas: remember the last listed texel so a run of it costs one compare.
    const uint8_t* lastListed = nullptr;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const uint8_t* p = picture.Pixel(x, y);
            if (lastListed && p[0] == lastListed[0] && p[1] == lastListed[1] && p[2] == lastListed[2])
                continue;
            if (!Lists(picture.GetPixel(x, y))) return Vector2Int(x, y);
            // Reached only after Lists has accepted the texel, so a run of an unlisted colour is
            // reported at its first texel.
            lastListed = p;
        }
    }
    return std::nullopt;
}
