#pragma once
// The grass tile the mower cuts. It prepares its cut mask, binds it to its materials, and for every pixel a
// stroke newly cuts it records the pixel's grass and zone colours and launches one cut-grass effect in the
// grass colour from the pixel. The mask, the grass picture and the zones picture share one w x w grid.

#include "field/DrawableTileBase.h"
#include "field/PixelColorInfo.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

#include <memory>
#include <vector>

class GrassPool;
class MeshRenderer;

namespace Tiled {

class TileShadow;

class TileInfo : public DrawableTileBase {
public:
    // The renderer slot SetupRenderers fills: the last of the 65 shells, which draws the shadow.
    static constexpr size_t kRendererCount = 65;

    std::shared_ptr<Sprite> _drawbleSprite;    // the mask picture
    std::shared_ptr<Sprite> _zonesSprite;      // each pixel the flat colour of the grass kind growing there
    std::vector<MeshRenderer*> _meshRenderers; // the first one's material holds the grass picture
    GrassPool* _grassPool = nullptr;           // launches the cut-grass effects
    TileShadow* _tileShadow = nullptr;         // kept for the authoring; the tile does not call it

    // One stroke of the cutter: clears the list, stamps the disc (see DrawableTileBase::PenBrush) and returns
    // the newly cut pixels in the order they were cut, centre first. The list is the tile's own and is
    // refilled by the next DrawTile: read it before cutting this tile again.
    const std::vector<PixelColorInfo>& DrawTile(Vector3 position, int penRadius);

    // Cuts one pixel of a stroke, if it is still standing grass: writes `col`, records the grass colour at
    // (x, y) and the zone colour at the pixel clamped into the tile, and launches an effect from there.
    void SetColorToTextureInCoordinate(int x, int y, Color col) override;

    const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
    const std::shared_ptr<Texture>& GrassTexture() const { return _grassTexture; }
    const std::shared_ptr<Texture>& ZonesTexture() const { return _zonesTexture; }

    // Authoring helpers for building tiles; nothing calls them during play. SetupRenderers stores the
    // shadow's renderer as the last entry when there are exactly kRendererCount renderers, else does nothing.
    void SetupTileInfo(std::shared_ptr<Sprite> drawableSprite, std::shared_ptr<Sprite> zonesSprite,
                       MeshRenderer* shadowRenderer);
    void SetupSprites(std::shared_ptr<Sprite> drawableSprite, std::shared_ptr<Sprite> zonesSprite);
    void SetupRenderers(MeshRenderer* shadowRenderer);

    void OnCreate() override;

private:
    static constexpr size_t kInitialStrokeCapacity = 4096; // pixels: a disc of radius 36

    std::shared_ptr<Texture> _grassTexture;             // from the first material's "GrassTexture"
    std::shared_ptr<Texture> _zonesTexture;             // the zones picture's pixels
    std::vector<std::shared_ptr<Material>> _materials;  // each renderer's shared material, in renderer order
    std::vector<PixelColorInfo> _pixelResistanceColors; // the latest stroke; reserved, cleared, refilled
};

} // namespace Tiled
