/*
 * Holds a pixel buffer, copies clipped blocks between textures, and tracks which rows changed.
 * Changes gather as pending rows until Apply publishes them and raises the version.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <cassert>
#include <cstring>

// Negative sizes are raised to zero because the buffer is allocated before the assert runs, and a
// negative cast to size_t would be huge.
Texture::Texture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(std::max(width, 0)) *
                                              static_cast<size_t>(std::max(height, 0)) * kBytesPerPixel) {
    assert(width > 0 && height > 0 && "a texture needs a positive size");
}

bool Texture::CopyBlock(const Texture& source, int srcX, int srcY, int width, int height, int dstX,
                        int dstY) {
    // Clip the block against both pictures; what remains is copied row by row.
    int x0 = std::max({0, -srcX, -dstX});
    int y0 = std::max({0, -srcY, -dstY});
    // The bounds are relative to the block: width 10 at dstX -3 copies columns 3 to 9 if the rest
    // fits, and returns false because it was clipped.
    int x1 = std::min({width, source._width - srcX, _width - dstX});
    int y1 = std::min({height, source._height - srcY, _height - dstY});
    bool whole = x0 == 0 && y0 == 0 && x1 == width && y1 == height;
    if (x1 <= x0 || y1 <= y0) return whole && (width <= 0 || height <= 0);
    size_t rowBytes = static_cast<size_t>(x1 - x0) * kBytesPerPixel;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* from =
            &source._pixels[(static_cast<size_t>(srcY + row) * source._width + (srcX + x0)) * kBytesPerPixel];
        uint8_t* to = &_pixels[(static_cast<size_t>(dstY + row) * _width + (dstX + x0)) * kBytesPerPixel];
        std::memcpy(to, from, rowBytes);
    }
    MarkRowsChanged(dstY + y0, dstY + y1);
    return whole;
}

void Texture::Apply() {
    // Without pending rows the version stays, so an unchanged texture does not look new.
    if (_pending.Empty()) return;
    if (_applied.Empty()) {
        _applied = _pending;
    } else {
        // Merging spans the gap: rows 2..4 and 10..12 become 2..12.
        _applied.begin = std::min(_applied.begin, _pending.begin);
        _applied.end = std::max(_applied.end, _pending.end);
    }
    _pending = {};
    ++_version;
}
