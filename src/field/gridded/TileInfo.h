#pragma once
// A gridded tile: shows its cell of the field-wide mask and grass pictures and, when stamped, records the
// grass colour of each newly cut pixel and launches an effect from it. The mowing component cuts only the
// live tiles (Tiled::TileInfo), so in play these tiles show their textures and are never cut.

#include "field/gridded/DrawableTileBase.h"
#include "field/gridded/TileSize.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

#include <memory>
#include <vector>

class GrassPool;
class Material;
class MeshRenderer;
class TileShadow;

class TileInfo : public DrawableTileBase {
public:
    std::shared_ptr<Sprite> _drawableSprite; // the field-wide mask picture
    std::shared_ptr<Sprite> _grassSprite;    // the field-wide grass picture
    Vector2Int _tilePos{0, 0};               // column and row in the field grid
    TileSize _tileSize = TileSize::x64;
    std::vector<MeshRenderer*> _meshRenderers;
    GrassPool* _grassPool = nullptr;
    TileShadow* _tileShadow = nullptr; // kept for the authoring; the tile does not call it

    // Clears the list, stamps the disc and returns the grass colours of the newly cut pixels in cut order.
    // The list is the tile's own, refilled by the next DrawTile.
    const std::vector<Color>& DrawTile(Vector3 position, int penRadius);
    void SetColorToTextureInCoordinate(int x, int y, Color col) override;

    const std::vector<Material*>& Materials() const { return _materials; }

    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Material*> _materials; // each renderer's own material instance, owned by the renderer
    std::vector<Color> _pixelColors;   // the latest stroke; reused
};
