/*
 * Cuts a tile's textures out of field-wide pictures and converts between world positions and mask
 * pixels. PrepareTexture must run first, since it sets both the texture and _boundsSize that the
 * conversions divide by. A stroke goes from PenBrush to Circle to SetColorToTextureInCoordinate,
 * and a derived tile can override each of these steps.
 */
#include "field/gridded/DrawableTileBase.h"

#include "field/BrushStamp.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

#include <cmath>
#include <string>

namespace {
constexpr const char* kLogSource = "GriddedTile";

// Far beyond any mask, yet small enough that the brush's cx +/- r stays an int. NaN lands on the low end.
constexpr float kPixelLimit = 16777216.0f;

// The comparisons are negated so that NaN, which fails every comparison, is caught by the first
// line. Without the limits, converting a huge float to int in PenBrush would be undefined.
float FloorToPixel(float v) {
    if (!(v >= -kPixelLimit)) return -kPixelLimit;
    if (!(v <= kPixelLimit)) return kPixelLimit;
    return std::floor(v);
}
} // namespace

void DrawableTileBase::PrepareTexture(TileSize size, const Sprite& drawableSprite, Vector2Int tilePos) {
    _drawableTexture = GenerateTexture(static_cast<int>(size), drawableSprite, tilePos);
    SetBoundsSize(static_cast<int>(size), drawableSprite);
}

// Both textures come from the same cell, so one (x, y) addresses matching mask and grass pixels.
// The tile's side is derived from the mask picture alone.
void DrawableTileBase::PrepareTexture(TileSize size, const Sprite& drawableSprite, const Sprite& grassSprite,
                                      Vector2Int tilePos) {
    _drawableTexture = GenerateTexture(static_cast<int>(size), drawableSprite, tilePos);
    _grassTexture = GenerateTexture(static_cast<int>(size), grassSprite, tilePos);
    SetBoundsSize(static_cast<int>(size), drawableSprite);
}

std::shared_ptr<Texture> DrawableTileBase::GenerateTexture(int size, const Sprite& picture,
                                                           Vector2Int tilePos) const {
    auto texture = std::make_shared<Texture>(size, size);
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->filterMode = _tetxureFilterMode;
    const std::shared_ptr<Texture>& source = picture.GetTexture();
    // Cell (2, 1) of a 64-pixel grid is copied from the block starting at pixel (128, 64).
    if (!source || !texture->CopyBlock(*source, size * tilePos.x, size * tilePos.y, size, size, 0, 0)) {
        Log::Warning(kLogSource, "picture '" + picture.Name() + "' does not cover cell (" +
                                     std::to_string(tilePos.x) + ", " + std::to_string(tilePos.y) +
                                     ") of a " + std::to_string(size) +
                                     "-pixel grid; the rest of the tile stays black");
    }
    texture->Apply();
    return texture;
}

void DrawableTileBase::SetBoundsSize(int size, const Sprite& drawableSprite) {
    const std::shared_ptr<Texture>& picture = drawableSprite.GetTexture();
    // A 512-pixel picture with 128-pixel tiles has 4 per row; at a world width of 10 each tile is
    // 2.5 wide. The division is whole, so a leftover strip narrower than a tile is not counted.
    int tilesPerRow = picture ? picture->Width() / size : 0;
    // A picture narrower than one tile still makes one tile rather than a division by zero.
    if (tilesPerRow < 1) tilesPerRow = 1;
    _boundsSize = drawableSprite.WorldWidth() / static_cast<float>(tilesPerRow);
}

void DrawableTileBase::PenBrush(Vector3 position, int penRadius) {
    if (!_drawableTexture) return;
    Vector3 p = WorldToPixelCoordinates(position);
    // The plane is x-z, so z supplies the pixel row. The values are already whole and limited,
    // which makes the casts exact.
    Circle(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z)), penRadius, Color::White());
    _drawableTexture->Apply();
}

void DrawableTileBase::Circle(int cx, int cy, int r, Color col) {
    // The call is virtual, so an override in a derived tile receives each pixel of the disc.
    BrushStamp::Disc(cx, cy, r, [this, col](int x, int y) { SetColorToTextureInCoordinate(x, y, col); });
}

void DrawableTileBase::SetColorToTextureInCoordinate(int x, int y, Color col) {
    if (!_drawableTexture || _drawableTexture->Pixel(x, y)[0] != 0) return;
    _drawableTexture->SetPixel(x, y, col);
}

Vector3 DrawableTileBase::WorldToPixelCoordinates(Vector3 position) const {
    // An unprepared tile answers (0, 0, 0), which looks the same as the corner pixel.
    if (!_drawableTexture || _boundsSize <= 0) return {};
    Vector3 l = GetTransform().InverseTransformPoint(position);
    float w = static_cast<float>(_drawableTexture->Width());
    float h = static_cast<float>(_drawableTexture->Height());
    float pixelsPerUnit = w / _boundsSize;
    // With a side of 10 and 64 pixels, local x = 2.5 gives 2.5 * 6.4 + 32 = 48. The far edge, x =
    // 5, gives 64, one past the last pixel; results are not clamped to the tile.
    return {FloorToPixel(l.x * pixelsPerUnit + w * 0.5f), 0, FloorToPixel(l.z * pixelsPerUnit + h * 0.5f)};
}

Vector3 DrawableTileBase::PixelCoordinatesToWorld(int x, int y) const {
    float w = _drawableTexture ? static_cast<float>(_drawableTexture->Width()) : 1.0f;
    float unitsPerPixel = _boundsSize / w;
    // This reverses the mapping above: pixel 48 of 64 on a side of 10 gives 48 * 0.15625 - 5 =
    // 2.5.
    Vector3 local{unitsPerPixel * static_cast<float>(x) - _boundsSize / 2, 0,
                  unitsPerPixel * static_cast<float>(y) - _boundsSize / 2};
    return GetTransform().TransformPoint(local);
}
