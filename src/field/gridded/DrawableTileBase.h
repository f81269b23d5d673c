#pragma once
// The gridded tiles' base: one large mask picture and one large grass picture cover a whole field, and each
// tile cuts its own square out of both by its column and row. Unlike the live tiles (Tiled::) these keep no
// file: their cut state lasts as long as the scene.
//
// Tile geometry as for the live tiles: a square of side _boundsSize in the node's local x-z plane, centred
// on the node; pixel x runs along local x and pixel y along local z, both from the -x/-z corner.

#include "field/gridded/TileSize.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

#include <memory>

class DrawableTileBase : public Component {
public:
    FilterMode _tetxureFilterMode = FilterMode::Bilinear; // filtering of both textures

    // Cuts the mask's size x size square at grid cell tilePos (column, row) out of the picture, then sets
    // _boundsSize to the picture's world width divided by the number of tiles per row.
    void PrepareTexture(TileSize size, const Sprite& drawableSprite, Vector2Int tilePos);
    // The same, and the grass texture from the grass picture's cell at the same place.
    void PrepareTexture(TileSize size, const Sprite& drawableSprite, const Sprite& grassSprite,
                        Vector2Int tilePos);

    // One stroke: a white disc of penRadius pixels around the pixel under `position` (world), then one
    // upload.
    virtual void PenBrush(Vector3 position, int penRadius);
    // The filled disc a^2 + b^2 <= r^2 around (cx, cy), centre first, each pixel through
    // SetColorToTextureInCoordinate (pixels on the axes are visited more than once).
    virtual void Circle(int cx, int cy, int r, Color col);
    // Writes `col` at (x, y), clamped to the edge, only while that pixel's red is exactly 0.
    virtual void SetColorToTextureInCoordinate(int x, int y, Color col);

    // (px, 0, py) as whole numbers held in floats: px = floor(l.x * w / S + w / 2), py likewise along z.
    Vector3 WorldToPixelCoordinates(Vector3 position) const;
    // The world position of pixel (x, y)'s -x/-z corner.
    Vector3 PixelCoordinatesToWorld(int x, int y) const;

    const std::shared_ptr<Texture>& DrawableTexture() const {
        return _drawableTexture;
    }                                                                              // null until prepared
    const std::shared_ptr<Texture>& GrassTexture() const { return _grassTexture; } // null until prepared
    float BoundsSize() const { return _boundsSize; }                               // local units

protected:
    std::shared_ptr<Texture> _drawableTexture;
    std::shared_ptr<Texture> _grassTexture;
    float _boundsSize = 0; // side of the tile, local units

private:
    std::shared_ptr<Texture> GenerateTexture(int size, const Sprite& picture, Vector2Int tilePos) const;
    void SetBoundsSize(int size, const Sprite& drawableSprite);
};
