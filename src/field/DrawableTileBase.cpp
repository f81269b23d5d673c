/*
 * Keeps a tile's cut mask through its whole life: restored from the saved PNG or built from the
 * picture, stamped by strokes, and queued for saving when the factory reports an unloaded trailer.
 * A stroke goes from world position to pixel, then through Circle to the single-pixel write, where
 * the red channel decides whether anything changes. `_drawableTexture` and `_pathToTexture` are
 * the shared state: without a mask strokes do nothing, and without a path nothing is restored or
 * saved. PrepareTexture must run before the first stroke, since it also sets the side length the
 * coordinate mapping divides by.
 */
#include "field/DrawableTileBase.h"

#include "economy/FactoryManager.h"
#include "field/BrushStamp.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Transform.h"

#include <cassert>
#include <cmath>

namespace Tiled {

namespace {

constexpr const char* kLogSource = "DrawableTileBase";

// Far beyond any mask, yet small enough that the brush's cx +/- r stays an int. NaN lands on the low end.
constexpr float kPixelLimit = 16777216.0f;

int FloorToPixel(float v) {
    // The test is negated because every comparison with NaN is false; converting a float outside
    // int's range would be undefined.
    if (!(v >= -kPixelLimit)) return -static_cast<int>(kPixelLimit);
    if (!(v <= kPixelLimit)) return static_cast<int>(kPixelLimit);
    // Floor rather than a bare cast, which rounds towards zero: -0.25 gives -1, just outside the
    // mask, where the cast would give 0.
    return static_cast<int>(std::floor(v));
}

} // namespace

PngEncodeOptions DrawableTileBase::MaskPngOptions() {
    // Masks are long runs of a few colours. Level 1 without row filters encodes a half-mowed 512x512 mask
    // in about 1.4 ms, a tenth of libspng's defaults, and reads back four times faster than with Z_RLE,
    // whose files are also twice as large here. Filters only cost time on such pictures.
    PngEncodeOptions options;
    options.compressionLevel = 1;
    options.filter = PngFilter::None;
    options.strategy = PngStrategy::Default;
    return options;
}

void DrawableTileBase::PrepareTexture() {}

void DrawableTileBase::PrepareTexture(const Sprite& drawableSprite) {
    GenerateTexture(drawableSprite);
    _boundsSize = drawableSprite.WorldWidth();
}

void DrawableTileBase::GenerateTexture(const Sprite& drawableSprite) {
    // Cleared first, so that an early return or a refused name does not leave the path of an
    // earlier sprite behind.
    _pathToTexture.clear();
    const std::shared_ptr<Texture>& picture = drawableSprite.GetTexture();
    if (!picture) {
        Log::Error(kLogSource,
                   "mask picture '" + drawableSprite.Name() + "' has no pixels; the tile has no mask");
        _drawableTexture.reset();
        return;
    }
    // The width serves for both sides, as the mask is square: a 512x600 picture gives a 512x512
    // mask from its rows 0 to 511.
    int w = picture->Width();

    if (Files::IsSafeFileName(drawableSprite.Name())) {
        _pathToTexture = Files::Join(Files::PersistentDataPath(), drawableSprite.Name() + ".png");
    } else {
        Log::Error(kLogSource, "mask picture name '" + drawableSprite.Name() +
                                   "' cannot be a file name; the tile's cut state is not saved");
    }

    // A saved mask takes precedence over the picture, so earlier cuts survive a reload.
    if (!_pathToTexture.empty()) {
        if (std::shared_ptr<Texture> restored = RestoreTexture(w)) {
            _drawableTexture = std::move(restored);
            return;
        }
    }

    auto texture = std::make_shared<Texture>(w, w);
    texture->wrapMode = TextureWrapMode::Clamp;
    if (!texture->CopyBlock(*picture, 0, 0, w, w, 0, 0))
        Log::Warning(kLogSource, "mask picture '" + drawableSprite.Name() + "' is shorter than it is wide");
    texture->Apply();
    _drawableTexture = std::move(texture);
}

std::shared_ptr<Texture> DrawableTileBase::RestoreTexture(int width) {
    // The last unload's save may still be on its way to this very file.
    BackgroundWriter::Shared().Flush();
    if (!Files::Exists(_pathToTexture)) return nullptr;

    // Set by the first check that fails and quoted in the warning; the decoder writes its own
    // reason here, which is then wrapped.
    std::string problem;
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(_pathToTexture);
    std::optional<Texture> decoded;
    if (!bytes) {
        problem = "cannot be read";
    } else if (decoded = ImageIO::DecodePng(*bytes, &problem); !decoded) {
        problem = "cannot be decoded (" + problem + ")";
    } else if (decoded->Width() != width || decoded->Height() != width) {
        problem = "is " + std::to_string(decoded->Width()) + "x" + std::to_string(decoded->Height()) +
                  ", the mask is " + std::to_string(width) + "x" + std::to_string(width);
    } else {
        auto texture = std::make_shared<Texture>(std::move(*decoded));
        texture->wrapMode = TextureWrapMode::Clamp;
        texture->Apply();
        return texture;
    }

    // Keep the bad file for a look later, out of the way of the next save, and start from the picture.
    std::string aside = Files::MoveAside(_pathToTexture, "bad");
    Log::Warning(kLogSource, "saved mask " + _pathToTexture + " " + problem + "; rebuilt from its picture" +
                                 (aside.empty() ? " (could not move the file aside)" : ", kept as " + aside));
    // Null tells GenerateTexture to build the mask from the picture.
    return nullptr;
}

void DrawableTileBase::PenBrush(Vector3 position, int penRadius) {
    if (!_drawableTexture) return;
    Vector3Int p = WorldToPixelCoordinates(position);
    // The pixel row travels in z, while y stays 0. White has a non-zero red, which is what marks a
    // pixel as cut.
    Circle(p.x, p.z, penRadius, Color::White());
    // Applied once for the whole disc, not for each pixel.
    _drawableTexture->Apply();
}

void DrawableTileBase::Circle(int cx, int cy, int r, Color col) {
    // Each pixel goes through the virtual setter, so a subclass that overrides it sees every
    // visit, repeats included.
    BrushStamp::Disc(cx, cy, r, [this, col](int x, int y) { SetColorToTextureInCoordinate(x, y, col); });
}

void DrawableTileBase::SetColorToTextureInCoordinate(int x, int y, Color col) {
    // After a write with non-zero red, later visits to the pixel stop here. A `col` with red 0
    // would leave it counting as standing grass.
    if (!_drawableTexture || _drawableTexture->Pixel(x, y)[0] != 0) return;
    _drawableTexture->SetPixel(x, y, col);
}

Vector3Int DrawableTileBase::WorldToPixelCoordinates(Vector3 position) const {
    if (!_drawableTexture) return {};
    Vector3 l = GetTransform().InverseTransformPoint(position);
    float w = static_cast<float>(_drawableTexture->Width());
    float h = static_cast<float>(_drawableTexture->Height());
    float pixelsPerUnit = w / _boundsSize;
    // With a 512-pixel mask and a side of 10, local x -5 maps to pixel 0, 0 to 256, and 5 to 512,
    // one past the last column.
    return {FloorToPixel(l.x * pixelsPerUnit + w * 0.5f), 0, FloorToPixel(l.z * pixelsPerUnit + h * 0.5f)};
}

Vector3 DrawableTileBase::PixelCoordinatesToWorld(int x, int y) const {
    // Without a mask the width counts as 1, which avoids a division by zero.
    float w = _drawableTexture ? static_cast<float>(_drawableTexture->Width()) : 1.0f;
    float unitsPerPixel = _boundsSize / w;
    // Undoes the mapping above: with 512 pixels and a side of 10, pixel 256 gives 0 and pixel 0
    // gives -5.
    Vector3 local{unitsPerPixel * static_cast<float>(x) - _boundsSize / 2, 0,
                  unitsPerPixel * static_cast<float>(y) - _boundsSize / 2};
    return GetTransform().TransformPoint(local);
}

void DrawableTileBase::OnTrailerUnloaded() {
    if (!_drawableTexture || _pathToTexture.empty()) return;
    BackgroundWriter::Shared().SubmitPng(_pathToTexture, *_drawableTexture, MaskPngOptions());
}

void DrawableTileBase::OnEnable() {
    // The subscription lasts from enable to disable, so a disabled tile does not save when a
    // trailer is unloaded.
    FactoryManager::OnTrailerUnloaded.Subscribe<&DrawableTileBase::OnTrailerUnloaded>(this);
}

void DrawableTileBase::OnDisable() {
    FactoryManager::OnTrailerUnloaded.Unsubscribe<&DrawableTileBase::OnTrailerUnloaded>(this);
}

} // namespace Tiled
