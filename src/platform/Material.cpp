/*
 * Keeps each kind of property in its own list of id and value pairs. Getters search with Find and
 * fall back to a default; setters go through Put, which keeps each id unique within its list.
 */
#include "platform/Material.h"

namespace {

// The pointer refers into the vector, so it holds only until that list next grows.
template <class T> const T* Find(const std::vector<std::pair<int, T>>& properties, PropertyId id) {
    for (const auto& [key, value] : properties)
        if (key == id.Value()) return &value;
    return nullptr;
}

// Overwrites in place when the id exists and appends otherwise.
template <class T> void Put(std::vector<std::pair<int, T>>& properties, PropertyId id, T value) {
    for (auto& [key, stored] : properties) {
        if (key == id.Value()) {
            stored = std::move(value);
            return;
        }
    }
    properties.emplace_back(id.Value(), std::move(value));
}

} // namespace

const std::shared_ptr<Texture>& Material::GetTexture(PropertyId id) const {
    // Static, so that a miss can still return a reference to something that outlives the call.
    static const std::shared_ptr<Texture> none;
    const std::shared_ptr<Texture>* texture = Find(_textures, id);
    return texture ? *texture : none;
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Put(_textures, id, std::move(texture));
}

bool Material::HasTexture(PropertyId id) const {
    // An id whose stored pointer is empty counts as having no texture, just like an unknown id.
    return GetTexture(id) != nullptr;
}

Vector2 Material::GetTextureScale(PropertyId id) const {
    const Vector2* scale = Find(_textureScales, id);
    return scale ? *scale : Vector2{1, 1};
}

void Material::SetTextureScale(PropertyId id, Vector2 scale) {
    Put(_textureScales, id, scale);
}

Color Material::GetColor(PropertyId id) const {
    const Color* color = Find(_colors, id);
    return color ? *color : Color::White();
}

void Material::SetColor(PropertyId id, Color color) {
    Put(_colors, id, color);
}

Vector4 Material::GetVector(PropertyId id) const {
    const Vector4* value = Find(_vectors, id);
    return value ? *value : Vector4{};
}

void Material::SetVector(PropertyId id, Vector4 value) {
    Put(_vectors, id, value);
}
