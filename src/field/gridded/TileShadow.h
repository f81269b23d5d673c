#pragma once
// A gridded tile's shadow: binds its mask to its renderer's own material. Nothing prepares a mask for it
// in this family, so it binds whatever it has (nothing, until prepared).

#include "field/gridded/DrawableTileBase.h"

class Material;
class MeshRenderer;

class TileShadow : public DrawableTileBase {
public:
    MeshRenderer* _meshRenderer = nullptr;

    // Takes the renderer's own material and sets its "Cut_texture" to the mask. Without a renderer it logs
    // an error and does nothing.
    void Init();

    Material* GetMaterial() const { return _material; }

private:
    Material* _material = nullptr; // owned by _meshRenderer
};
