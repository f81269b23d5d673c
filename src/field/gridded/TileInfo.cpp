/*
 * OnCreate cuts the textures and collects the materials, and OnStart binds the one to the other.
 * DrawTile clears the list and runs the base's stroke, which calls back into
 * SetColorToTextureInCoordinate to refill it.
 */
#include "field/gridded/TileInfo.h"

#include "field/GrassPool.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Shader.h"

#include <algorithm>

void TileInfo::OnCreate() {
    if (_drawableSprite && _grassSprite)
        PrepareTexture(_tileSize, *_drawableSprite, *_grassSprite, _tilePos);
    else
        Log::Error("GriddedTile", "tile '" + Object().Name() + "' needs a mask picture and a grass picture");
    for (MeshRenderer* renderer : _meshRenderers)
        if (renderer) _materials.push_back(&renderer->GetMaterial());
    // The smallest size, 64, already gives 4096, so each size reserves 4096; a longer stroke makes
    // the list grow.
    const size_t side = static_cast<size_t>(_tileSize);
    _pixelColors.reserve(std::min<size_t>(side * side, 4096));
}

void TileInfo::OnStart() {
    static const PropertyId cutTexture("Cut_texture");
    static const PropertyId grassTexture("GrassTexture");
    for (Material* material : _materials) {
        material->SetTexture(cutTexture, _drawableTexture);
        material->SetTexture(grassTexture, _grassTexture);
    }
}

const std::vector<Color>& TileInfo::DrawTile(Vector3 position, int penRadius) {
    _pixelColors.clear();
    PenBrush(position, penRadius);
    return _pixelColors;
}

void TileInfo::SetColorToTextureInCoordinate(int x, int y, Color col) {
    if (!_drawableTexture) return;
    Texture& mask = *_drawableTexture;
    // The mask is both picture and record: a pixel with red in it was cut before and adds no
    // colour and no effect.
    if (mask.Pixel(x, y)[0] != 0) return;
    mask.SetPixel(x, y, col);
    const Color grass = _grassTexture ? _grassTexture->GetPixel(x, y) : Color::White();
    // Pixels past the edge launch their effect from the nearest edge pixel, so x = -2 starts at 0.
    const int cx = std::clamp(x, 0, mask.Width() - 1);
    const int cy = std::clamp(y, 0, mask.Height() - 1);
    _pixelColors.push_back(grass);
    if (_grassPool) _grassPool->SpawnParticles(grass, PixelCoordinatesToWorld(cx, cy));
}
