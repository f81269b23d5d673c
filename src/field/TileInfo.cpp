/*
 * OnCreate collects the materials, prepares the mask, finds the grass and zones textures, and
 * finally binds the mask. In a stroke, DrawTile empties the list and runs the base's brush, whose
 * pixels arrive at SetColorToTextureInCoordinate; that override fills the list DrawTile returns.
 * The mask itself remembers what is cut, so a later stroke over the same ground reports nothing
 * for it.
 */
#include "field/TileInfo.h"

#include "field/GrassPool.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Shader.h"

#include <algorithm>

namespace Tiled {

namespace {
constexpr const char* kLogSource = "TileInfo";

// The static inside the function is built at first use, so it does not depend on the order in
// which globals are initialised.
const PropertyId& CutTextureId() {
    static const PropertyId id("Cut_texture");
    return id;
}
const PropertyId& GrassTextureId() {
    static const PropertyId id("GrassTexture");
    return id;
}
} // namespace

void TileInfo::OnCreate() {
    _pixelResistanceColors.reserve(kInitialStrokeCapacity);

    for (MeshRenderer* renderer : _meshRenderers) {
        if (renderer && renderer->sharedMaterial) _materials.push_back(renderer->sharedMaterial);
    }

    if (_drawbleSprite)
        PrepareTexture(*_drawbleSprite);
    else
        Log::Error(kLogSource, "tile '" + Object().Name() + "' has no mask picture; it cannot be cut");

    // This needs the material list filled above; front() on an empty list would be undefined.
    if (!_materials.empty()) _grassTexture = _materials.front()->GetTexture(GrassTextureId());
    if (!_grassTexture)
        Log::Error(kLogSource, "tile '" + Object().Name() + "' has no grass picture on its first material");
    if (_zonesSprite) _zonesTexture = _zonesSprite->GetTexture();
    if (!_zonesTexture) Log::Error(kLogSource, "tile '" + Object().Name() + "' has no zones picture");

    // Binding comes last because PrepareTexture has to set _drawableTexture first.
    for (const std::shared_ptr<Material>& material : _materials)
        material->SetTexture(CutTextureId(), _drawableTexture);
}

const std::vector<PixelColorInfo>& TileInfo::DrawTile(Vector3 position, int penRadius) {
    _pixelResistanceColors.clear();
    // A stroke cuts at most its disc's bounding square, and never more than the whole mask: grow the list
    // once for a wider cutter rather than during the stroke.
    if (_drawableTexture && penRadius >= 0) {
        // Radius 40 gives side 81 and 6561 pixels; a 64 x 64 mask caps that at 4096, which the
        // initial reservation already holds. Working in size_t keeps the square from overflowing
        // an int.
        size_t side = 2 * static_cast<size_t>(penRadius) + 1;
        size_t bound = std::min(side * side, static_cast<size_t>(_drawableTexture->Width()) *
                                                 static_cast<size_t>(_drawableTexture->Height()));
        if (_pixelResistanceColors.capacity() < bound) _pixelResistanceColors.reserve(bound);
    }
    PenBrush(position, penRadius);
    return _pixelResistanceColors;
}

void TileInfo::SetColorToTextureInCoordinate(int x, int y, Color col) {
    if (!_drawableTexture) return;
    Texture& mask = *_drawableTexture;
    // Non-zero red marks a cut pixel. The brush may visit a pixel twice, and this test keeps it
    // from being recorded and launching an effect again, as long as `col` has some red.
    if (mask.Pixel(x, y)[0] != 0) return;
    mask.SetPixel(x, y, col);

    const Color grass = _grassTexture ? _grassTexture->GetPixel(x, y) : Color::White();
    // A disc can hang over the tile's edge: on a 64-pixel mask, x = -3 becomes 0 and x = 70
    // becomes 63, so the zone lookup and the effect's start stay on the tile.
    const int cx = std::clamp(x, 0, mask.Width() - 1);
    const int cy = std::clamp(y, 0, mask.Height() - 1);
    const Color zone = _zonesTexture ? _zonesTexture->GetPixel(cx, cy) : Color::Clear();
    _pixelResistanceColors.push_back({grass, zone});

    if (_grassPool) _grassPool->SpawnParticles(grass, PixelCoordinatesToWorld(cx, cy));
}

void TileInfo::SetupTileInfo(std::shared_ptr<Sprite> drawableSprite, std::shared_ptr<Sprite> zonesSprite,
                             MeshRenderer* shadowRenderer) {
    SetupSprites(std::move(drawableSprite), std::move(zonesSprite));
    SetupRenderers(shadowRenderer);
}

void TileInfo::SetupSprites(std::shared_ptr<Sprite> drawableSprite, std::shared_ptr<Sprite> zonesSprite) {
    _drawbleSprite = std::move(drawableSprite);
    _zonesSprite = std::move(zonesSprite);
}

void TileInfo::SetupRenderers(MeshRenderer* shadowRenderer) {
    if (_meshRenderers.size() == kRendererCount) _meshRenderers.back() = shadowRenderer;
}

} // namespace Tiled
