/*
 * Binds the mask as it stands when Init is called. PrepareTexture makes a new texture object, so
 * any preparing belongs before Init.
 */
#include "field/gridded/TileShadow.h"

#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Shader.h"

void TileShadow::Init() {
    if (!_meshRenderer) {
        Log::Error("GriddedTile", "shadow '" + Object().Name() + "' has no renderer");
        return;
    }
    _material = &_meshRenderer->GetMaterial();
    static const PropertyId cutTexture("Cut_texture");
    _material->SetTexture(cutTexture, _drawableTexture);
}
