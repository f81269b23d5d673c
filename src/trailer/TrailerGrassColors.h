#pragma once
// The look of the trailer's load. Every grass unit paints its colour into a small texture that the load
// material samples, spawns a load particle and grows the sheaf; the texture is uploaded once per cutting
// pass. The texture fills row by row: row 0 from column 0 to MaxPixelsX() - 1, then row 1, and so on; once
// the last row (_maxPixelsY - 1) is reached, further units keep overwriting it from column 0.
//
// Set-up runs once, at creation, from the sheaf row of the saved trailer capacity level: a capacity bought
// later changes the trailer's capacity and pose, not this look, until the trailer is created again.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Shader.h"

#include <cstdint>
#include <memory>

class Material;
class MeshRenderer;
class SheafInfo;
class Texture;
class TrailerGrassAnimationHandler;
class TrailerSheafParticles;

class TrailerGrassColors : public Component {
public:
    // Authored.
    int32_t _textureSize = 256;        // pixels, width and height of the colour texture; must be positive
    int32_t _maxPixelsY = 100;         // texture rows written (at most _textureSize)
    MeshRenderer* _renderer = nullptr; // its shared material is the load material
    TrailerGrassAnimationHandler* _animationHandler = nullptr; // the sheaf growth
    const SheafInfo* _sheafInfo = nullptr;                     // the look per trailer capacity level

    // Takes the material, finds TrailerSheafParticles on this object and runs the set-up. A saved level
    // without a sheaf row keeps the construction defaults, with a warning.
    void OnCreate() override;

    // Records one grass unit: a particle, a sheaf step and a pixel write (alpha dropped), visible from the
    // next ApplyTexture. Allocates nothing.
    void AddPixel(const Color& pixelColor);
    // Uploads the pixels painted since the last call; once per cutting pass.
    void ApplyTexture();
    // Back to an empty look: writing restarts at (0, 0), no particles, the sheaf at frame 0. The texture's
    // pixels stay until the next load overwrites them.
    void ResetSheafGrass();

    int MaxPixelsX() const { return _maxPixelsX; } // pixels per row
    int PixelPosX() const { return _pixelPosX; }   // where the next unit is written
    int PixelPosY() const { return _pixelPosY; }
    const Texture& GrassColorTexture() const { return *_grassColorTexture; }

private:
    void Setup();
    void KeepRowsInsideTexture();

    PropertyId _colorProperty{"_Color"};
    int32_t _maxPixelsX = 100; // pixels per row; the sheaf row's maxPixelsX once set up
    int32_t _pixelPosX = 0;
    int32_t _pixelPosY = 0;
    Material* _material = nullptr;
    std::shared_ptr<Texture> _grassColorTexture;
    TrailerSheafParticles* _sheafParticles = nullptr;
};
