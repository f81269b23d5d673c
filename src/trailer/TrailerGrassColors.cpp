/*
 * Setup reads the row length, tiling, growth speed and particle cap for the saved level, then
 * creates the texture and puts it on the material. From then on AddPixel passes each unit to the
 * particles, the sheaf and the texture and moves the write position on, while ApplyTexture does
 * the upload separately. These methods use the pointers gathered in OnCreate unchecked, so it has
 * to run first.
 */
#include "trailer/TrailerGrassColors.h"

#include "foundation/ProgressStore.h"
#include "foundation/UpgradeRows.h"
#include "foundation/SheafInfo.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Texture.h"
#include "trailer/TrailerGrassAnimationHandler.h"
#include "trailer/TrailerSheafParticles.h"

#include <cassert>
#include <stdexcept>
#include <string>

void TrailerGrassColors::OnCreate() {
    assert(_renderer && _renderer->sharedMaterial && "TrailerGrassColors: _renderer has no shared material");
    assert(_animationHandler && "TrailerGrassColors: _animationHandler is not authored");
    assert(_sheafInfo && "TrailerGrassColors: _sheafInfo is not authored");
    assert(_textureSize > 0 && "TrailerGrassColors: _textureSize must be positive");
    // A plain pointer that does not keep the material alive; the renderer must go on holding it.
    // The material is shared, so the tiling and texture set on it reach its other users too.
    _material = _renderer->sharedMaterial.get();
    _sheafParticles = Get<TrailerSheafParticles>();
    assert(_sheafParticles && "TrailerGrassColors: no TrailerSheafParticles on the load object");
    Setup();
}

void TrailerGrassColors::Setup() {
    const int level = UpgradeRows::ClampLevel(ProgressStore::TrailerCapacityLvl(), _sheafInfo->SheafInfosCount());
    try {
        // Looked up before anything is applied, so a missing row leaves row length, tiling, speed
        // and particle cap all at their defaults.
        const Sheaf::SheafInfo look = (*_sheafInfo)[level];
        _maxPixelsX = look.maxPixelsX;
        _material->SetTextureScale(_colorProperty, {look.shaderTileX, 1.0f});
        _animationHandler->SetSpeed(look.animationSpeed);
        _sheafParticles->SetParticlesMaxCount(look.particlesCount);
    } catch (const std::out_of_range& error) {
        // A saved level beyond the table (an older save, a shorter table): the load still shows, as authored.
        Log::Warning("TrailerGrassColors", std::string(error.what()) + "; the load keeps its default look");
    }
    // Has to follow the lookup, which may have replaced _maxPixelsX. It also runs after a failed
    // lookup, because the authored _maxPixelsY and _textureSize may not fit each other either.
    KeepRowsInsideTexture();

    _grassColorTexture = std::make_shared<Texture>(_textureSize, _textureSize);
    _grassColorTexture->wrapMode = TextureWrapMode::Clamp;
    _material->SetTexture(_colorProperty, _grassColorTexture);
}

// Rows longer, or more rows, than the texture holds would pile every extra unit onto its edge pixels.
void TrailerGrassColors::KeepRowsInsideTexture() {
    // A row length of 300 on a 256-pixel texture becomes 256, which makes 255 the last column
    // written.
    if (_maxPixelsX > _textureSize) {
        Log::Warning("TrailerGrassColors", "maxPixelsX " + std::to_string(_maxPixelsX) + " exceeds the " +
                                               std::to_string(_textureSize) +
                                               "-pixel colour texture; rows are cut to fit");
        _maxPixelsX = _textureSize;
    }
    if (_maxPixelsY > _textureSize) {
        Log::Warning("TrailerGrassColors", "_maxPixelsY " + std::to_string(_maxPixelsY) + " exceeds the " +
                                               std::to_string(_textureSize) +
                                               "-pixel colour texture; rows are cut to fit");
        _maxPixelsY = _textureSize;
    }
}

void TrailerGrassColors::AddPixel(const Color& pixelColor) {
    _sheafParticles->SpawnParticles(pixelColor);
    _animationHandler->PlayAnimationForward();
    _grassColorTexture->SetPixel(_pixelPosX, _pixelPosY, pixelColor);
    ++_pixelPosX;
    // With 100 columns and 100 rows, the 100th unit is written at (99, 0) and the next at (0, 1).
    // After the 10,000th at (99, 99) the column returns to 0 while the row stays 99.
    if (_pixelPosX < _maxPixelsX) return;
    _pixelPosX = 0;
    if (_pixelPosY + 1 < _maxPixelsY) ++_pixelPosY;
}

void TrailerGrassColors::ApplyTexture() {
    _grassColorTexture->Apply();
}

// Write position, particles and sheaf restart together, since AddPixel advances them together;
// leaving one out would carry part of the old load into the next.
void TrailerGrassColors::ResetSheafGrass() {
    _pixelPosX = 0;
    _pixelPosY = 0;
    _sheafParticles->ResetParticles();
    _animationHandler->ResetAnimation();
}
