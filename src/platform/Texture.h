#pragma once
// A CPU-side picture: 8-bit RGB pixels, row-major, row y = 0 first, three bytes a pixel, no alpha and no
// mipmaps. Game code reads and writes it; the renderer polls Version() and uploads the rows that Apply()
// reported as changed.
//
// Every coordinate access (GetPixel, SetPixel, Pixel, MutablePixel) goes through the wrap mode: Clamp
// moves a coordinate outside the picture to the nearest edge pixel, Repeat wraps it around. So a brush that
// overhangs a clamped mask writes the border pixels instead of the far side.

#include "platform/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TextureWrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
public:
    static constexpr int kBytesPerPixel = 3;

    // Rows [begin, end) that changed; empty when begin == end.
    struct RowRange {
        int begin = 0;
        int end = 0;
        bool Empty() const { return begin >= end; }
        bool operator==(const RowRange&) const = default;
    };

    // A black picture, clamped, bilinear. Sizes must be positive.
    Texture(int width, int height);

    int Width() const { return _width; }   // pixels
    int Height() const { return _height; } // pixels

    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear; // read by the renderer only

    // Channels as byte/255; alpha is always 1.
    Color GetPixel(int x, int y) const {
        const uint8_t* p = Pixel(x, y);
        return Color::FromBytes(p[0], p[1], p[2]);
    }
    // Channels rounded to the nearest byte, clamped to 0..1 first; alpha is dropped.
    void SetPixel(int x, int y, Color color) {
        uint8_t* p = MutablePixel(x, y);
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
        p[2] = ToByte(color.b);
    }
    // Color::ToByte without the library call, for the brush's per-pixel writes: the same byte for every
    // input (x + 0.5 is exact in double, so truncating it rounds half up like lround); NaN gives 0.
    static uint8_t ToByte(float channel) {
        if (!(channel > 0.0f)) return 0;
        if (channel >= 1.0f) return 255;
        return static_cast<uint8_t>(static_cast<double>(channel * 255.0f) + 0.5);
    }

    // The three bytes of the addressed pixel.
    const uint8_t* Pixel(int x, int y) const { return &_pixels[Offset(x, y)]; }
    // As Pixel, and marks the pixel's row changed for the next Apply().
    uint8_t* MutablePixel(int x, int y) {
        int row = AddressY(y);
        MarkRowsChanged(row, row + 1);
        return &_pixels[(static_cast<size_t>(row) * _width + AddressX(x)) * kBytesPerPixel];
    }

    const uint8_t* Data() const { return _pixels.data(); }
    // Write access to every byte; marks the whole picture changed.
    uint8_t* MutableData() {
        MarkRowsChanged(0, _height);
        return _pixels.data();
    }
    size_t ByteSize() const { return _pixels.size(); }
    size_t RowBytes() const { return static_cast<size_t>(_width) * kBytesPerPixel; }

    // Copies the width x height block whose corner is (srcX, srcY) in `source` to (dstX, dstY) here, without
    // addressing: the part of the block that lies outside either picture is not copied. Returns whether the
    // whole block was copied. `source` may be this picture only if the blocks do not overlap.
    bool CopyBlock(const Texture& source, int srcX, int srcY, int width, int height, int dstX, int dstY);

    // Hands the rows changed since the last Apply() to the renderer: they join ChangedRows() and Version()
    // advances when anything changed. Cheap; call once per stroke, not per pixel.
    void Apply();

    // Renderer side: the version moves on with every Apply() that carried changes; ChangedRows() covers
    // every row applied since the renderer last called MarkUploaded().
    uint64_t Version() const { return _version; }
    RowRange ChangedRows() const { return _applied; }
    void MarkUploaded() { _applied = {}; }

private:
    int AddressX(int x) const { return Address(x, _width); }
    int AddressY(int y) const { return Address(y, _height); }
    int Address(int v, int size) const {
        if (v >= 0 && v < size) return v;
        if (wrapMode == TextureWrapMode::Clamp) return v < 0 ? 0 : size - 1;
        int m = v % size;
        return m < 0 ? m + size : m;
    }
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(AddressY(y)) * _width + AddressX(x)) * kBytesPerPixel;
    }
    void MarkRowsChanged(int begin, int end) {
        if (_pending.Empty()) {
            _pending = {begin, end};
            return;
        }
        if (begin < _pending.begin) _pending.begin = begin;
        if (end > _pending.end) _pending.end = end;
    }

    int _width;                   // pixels
    int _height;                  // pixels
    std::vector<uint8_t> _pixels; // _width * _height * 3 bytes, row-major
    RowRange _pending;            // written since the last Apply()
    RowRange _applied;            // applied, not yet uploaded
    uint64_t _version = 0;
};
