/*
 * Copies the shared material lazily, so renderers that never ask keep sharing it.
 */
#include "platform/MeshRenderer.h"

Material& MeshRenderer::GetMaterial() {
    if (!_material)
        _material =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    return *_material;
}
