#pragma once
// What the texture cache asks of the GPU: make a texture from a whole picture, replace some of its rows, set
// how it is sampled, and free it. The OpenGL renderer implements it; tests implement it with a recorder.

#include "platform/Texture.h"

#include <cstdint>

class GpuTextures {
public:
    virtual ~GpuTextures() = default;
    // A new GPU texture holding every pixel of `texture`; returns its non-zero handle.
    virtual uint32_t Create(const Texture& texture) = 0;
    // Replaces rows [beginRow, endRow) of `handle` with those of `texture` (same size as at creation).
    virtual void UploadRows(uint32_t handle, const Texture& texture, int beginRow, int endRow) = 0;
    virtual void SetSampling(uint32_t handle, TextureWrapMode wrap, FilterMode filter) = 0;
    virtual void Destroy(uint32_t handle) = 0;
};
