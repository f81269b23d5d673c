#pragma once
// The GPU copies of the game's CPU textures. Each frame the renderer asks for the handle of every texture it
// draws; the cache uploads a texture the first time, then only when its Version() has moved on, and then only
// the rows that Apply() reported since the last upload. A texture the game has freed (no shared_ptr left) has
// its GPU copy freed at the next Sweep().

#include "render/GpuTextures.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class TextureCache {
public:
    explicit TextureCache(GpuTextures& gpu) : _gpu(gpu) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GPU handle of `texture`, uploaded or brought up to date first; 0 for a null texture. Allocates only
    // for a texture it has not seen before.
    uint32_t Acquire(const std::shared_ptr<Texture>& texture);
    // Frees the GPU copies of textures that no longer exist. Call once per frame.
    void Sweep();

    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture; // tells a freed texture from a new one at the same address
        uint32_t handle = 0;
        uint64_t version = 0;
        TextureWrapMode wrap = TextureWrapMode::Clamp;
        FilterMode filter = FilterMode::Bilinear;
    };

    void Refresh(Entry& entry, Texture& texture);

    GpuTextures& _gpu;
    std::unordered_map<const Texture*, Entry> _entries;
};
