#pragma once
// What a renderer draws with: textures, texture scales, colours and vectors, each stored under a shader
// property id. A material is a plain value: copying it copies the property lists, and the copy shares the
// same textures (textures are held by std::shared_ptr, so a texture lives while any material holds it).
// Lookups are a linear search over a handful of integer ids.

#include "platform/Math.h"
#include "platform/Shader.h"
#include "platform/Texture.h"

#include <memory>
#include <utility>
#include <vector>

class Material {
public:
    // The texture under `id`, or an empty pointer when none is set.
    const std::shared_ptr<Texture>& GetTexture(PropertyId id) const;
    // Sets (or, with an empty pointer, clears) the texture under `id`.
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    // The scale the shader applies to the texture coordinates of texture `id`; (1, 1) when never set.
    Vector2 GetTextureScale(PropertyId id) const;
    void SetTextureScale(PropertyId id, Vector2 scale);

    // The colour under `id`, or white when never set.
    Color GetColor(PropertyId id) const;
    void SetColor(PropertyId id, Color color);

    // The vector under `id`, or zero when never set.
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, Vector4 value);

    bool HasTexture(PropertyId id) const;

private:
    template <class T> using Properties = std::vector<std::pair<int, T>>;

    Properties<std::shared_ptr<Texture>> _textures;
    Properties<Vector2> _textureScales;
    Properties<Color> _colors;
    Properties<Vector4> _vectors;
};
