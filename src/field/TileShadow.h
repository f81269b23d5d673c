#pragma once
// A tile's shadow: a second cut mask with a material of its own. Mowing never stamps it, so it shows its
// picture or the state restored from its saved file.

#include "field/DrawableTileBase.h"
#include "platform/Sprite.h"

#include <memory>

class Material;
class MeshRenderer;

namespace Tiled {

class TileShadow : public DrawableTileBase {
public:
    std::shared_ptr<Sprite> _drawableSprite; // the shadow's mask picture
    MeshRenderer* _meshRenderer = nullptr;

    // Takes the renderer's own material, prepares the mask from _drawableSprite (restoring its saved file)
    // and binds it as "Cut_texture". Without a renderer or a picture it logs an error and binds nothing.
    void Init();

    Material* GetMaterial() const { return _material; }

private:
    Material* _material = nullptr; // owned by _meshRenderer
};

} // namespace Tiled
