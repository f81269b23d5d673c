#pragma once
// Draws a mesh with a material. The authoring assigns `sharedMaterial`, which several renderers may share;
// GetMaterial() gives this renderer a material of its own, copied from the shared one the first time it is
// asked for, so changes to it touch no other renderer. The renderer draws its own material once it has one,
// otherwise the shared one.

#include "platform/Component.h"
#include "platform/Material.h"

#include <memory>
#include <string>

class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial; // authored; may be shared with other renderers
    std::string mesh;                         // authored: the name of the mesh kind the renderer draws

    // This renderer's own material: on the first call a copy of `sharedMaterial` (an empty material when
    // none is assigned); the same object on every later call.
    Material& GetMaterial();
    // Whether GetMaterial() has made this renderer's own material yet.
    bool HasOwnMaterial() const { return _material != nullptr; }
    // What the renderer draws with: its own material if made, else the shared one (may be null).
    const Material* DrawnMaterial() const { return _material ? _material.get() : sharedMaterial.get(); }

private:
    std::shared_ptr<Material> _material; // made by the first GetMaterial()
};
