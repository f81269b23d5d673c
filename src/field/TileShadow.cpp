/*
 * Gives the shadow a mask of its own. Both references are checked before anything changes, and the
 * mask is prepared before it is bound, because PrepareTexture is what sets _drawableTexture.
 */
#include "field/TileShadow.h"

#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Shader.h"

namespace Tiled {

void TileShadow::Init() {
    if (!_meshRenderer || !_drawableSprite) {
        Log::Error("TileShadow", "shadow '" + Object().Name() + "' needs a renderer and a mask picture");
        return;
    }
    _material = &_meshRenderer->GetMaterial();
    PrepareTexture(*_drawableSprite);
    static const PropertyId cutTexture("Cut_texture");
    _material->SetTexture(cutTexture, _drawableTexture);
}

} // namespace Tiled
