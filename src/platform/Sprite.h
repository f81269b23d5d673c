#pragma once
// An authored picture: a name (unique per picture; tiles use it as their file name), its pixels, shared
// with everything that draws or reads them, and how wide it is in world units.

#include "platform/Texture.h"

#include <memory>
#include <string>
#include <utility>

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, float worldWidth)
        : _name(std::move(name)), _texture(std::move(texture)), _worldWidth(worldWidth) {}

    const std::string& Name() const { return _name; }
    // The pixel data; may be null for a picture that failed to load.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    float WorldWidth() const { return _worldWidth; } // world units

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    float _worldWidth; // world units
};
