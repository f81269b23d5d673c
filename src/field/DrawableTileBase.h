#pragma once
// A field tile's cut mask: a square RGB texture where red 0 is standing grass and anything else is cut (or
// never was grass). The tile builds the mask from its mask picture or restores the PNG it saved earlier,
// maps world positions to mask pixels and back, stamps the cutter's disc into it, and saves it off the frame
// every time the trailer has been unloaded at the factory.
//
// Tile geometry: a square of side _boundsSize in the node's local x-z plane, centred on the node; pixel x
// runs along local x and pixel y along local z, both from the -x/-z corner.

#include "platform/Component.h"
#include "platform/ImageIO.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

#include <memory>
#include <string>

namespace Tiled {

// A pixel position as the tile reports it: (px, 0, py).
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    bool operator==(const Vector3Int&) const = default;
};

class DrawableTileBase : public Component {
public:
    // How the masks are saved: chosen by measurement on half-mowed 512x512 masks (bench/FieldSaveBench.cpp).
    static PngEncodeOptions MaskPngOptions();

    // Nothing in this class; a subclass that overrides one PrepareTexture brings the other in with
    // `using DrawableTileBase::PrepareTexture;`.
    virtual void PrepareTexture();
    // Builds the mask from `drawableSprite` or restores it from "{data folder}/{sprite name}.png", then sets
    // _boundsSize to the sprite's world width. Waits for pending saves before reading the file. A file that
    // cannot be decoded or has the wrong size is moved aside ("*.bad-<time>"), one warning is logged and the
    // mask is built from the picture. A sprite name that is not a safe file name is never made into a path:
    // an error is logged and the tile keeps no file (it neither restores nor saves).
    virtual void PrepareTexture(const Sprite& drawableSprite);

    // One stroke: stamps a white disc of `penRadius` pixels centred on the pixel under `position` (world),
    // then hands the changed rows to the renderer once. Does nothing before the mask is prepared.
    virtual void PenBrush(Vector3 position, int penRadius);
    // Stamps the filled disc a^2 + b^2 <= r^2 around (cx, cy): for i = 0..r, n = floor(sqrt(r^2 - i^2)) in
    // single precision, for j = 0..n the pixels (cx+i, cy+j), (cx-i, cy+j), (cx+i, cy-j), (cx-i, cy-j) in
    // that order, each through SetColorToTextureInCoordinate. The centre comes first; pixels on the axes
    // are visited more than once, which the red-0 test below makes harmless.
    virtual void Circle(int cx, int cy, int r, Color col);
    // Writes `col` at (x, y), clamped to the mask's edge, only while that pixel's red is exactly 0: so each
    // pixel is cut at most once ever, and pixels that were never grass are never written.
    virtual void SetColorToTextureInCoordinate(int x, int y, Color col);

    // World position -> (px, 0, py) with px = floor(l.x * w / S + w / 2), py = floor(l.z * w / S + h / 2),
    // l the local point, S = _boundsSize. May lie outside the mask; the pixel access clamps. (0, 0, 0)
    // before the mask is prepared.
    Vector3Int WorldToPixelCoordinates(Vector3 position) const;
    // The world position of pixel (x, y)'s -x/-z corner (not its centre).
    Vector3 PixelCoordinatesToWorld(int x, int y) const;

    // The cut mask; null until prepared.
    const std::shared_ptr<Texture>& DrawableTexture() const { return _drawableTexture; }
    // The tile's PNG path; empty until prepared, and for a sprite whose name cannot be a file name.
    const std::string& PathToTexture() const { return _pathToTexture; }
    float BoundsSize() const { return _boundsSize; } // local units

    // FactoryManager::OnTrailerUnloaded: copies the mask and queues its PNG on the background writer.
    // Skipped while the mask is unprepared or the tile has no file.
    void OnTrailerUnloaded();

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::string _pathToTexture;
    std::shared_ptr<Texture> _drawableTexture;
    float _boundsSize = 0; // side of the tile, local units

private:
    void GenerateTexture(const Sprite& drawableSprite);
    std::shared_ptr<Texture> RestoreTexture(int width);
};

} // namespace Tiled
