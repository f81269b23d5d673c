#pragma once
// GpuTextures on OpenGL: RGB8 textures without mipmaps, rows uploaded with glTexSubImage2D.

#include "render/GpuTextures.h"

class GlTextures : public GpuTextures {
public:
    uint32_t Create(const Texture& texture) override;
    void UploadRows(uint32_t handle, const Texture& texture, int beginRow, int endRow) override;
    void SetSampling(uint32_t handle, TextureWrapMode wrap, FilterMode filter) override;
    void Destroy(uint32_t handle) override;
};
