/*
 * Copies CPU pictures into OpenGL textures, whole at creation and by bands of rows afterwards.
 * Creating, uploading and setting the sampling each bind the texture to GL_TEXTURE_2D and leave it
 * bound. Every call needs a current GL context.
 */
#include "render/GlTextures.h"

// Must come before the include, or the header declares no function prototypes.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

uint32_t GlTextures::Create(const Texture& texture) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // rows are tightly packed RGB
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, texture.Width(), texture.Height(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 texture.Data());
    // Only level 0 exists; without this limit a mipmapping filter, GL's default for minification,
    // would find the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return handle;
}

void GlTextures::UploadRows(uint32_t handle, const Texture& texture, int beginRow, int endRow) {
    glBindTexture(GL_TEXTURE_2D, handle);
    // At GL's default alignment of 4, a 5-pixel row of 15 bytes would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, beginRow, texture.Width(), endRow - beginRow, GL_RGB,
                    GL_UNSIGNED_BYTE, texture.Data() + static_cast<size_t>(beginRow) * texture.RowBytes());
}

void GlTextures::SetSampling(uint32_t handle, TextureWrapMode wrap, FilterMode filter) {
    glBindTexture(GL_TEXTURE_2D, handle);
    GLint w = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint f =
        filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR; // no mipmaps: trilinear samples as bilinear
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

void GlTextures::Destroy(uint32_t handle) {
    GLuint h = handle;
    if (h != 0) glDeleteTextures(1, &h);
}
