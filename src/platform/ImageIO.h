#pragma once
// PNG encoding and decoding of textures (libspng).
//
// Decoding never trusts its input: a file that is cut off anywhere (including after its pixel data), has a
// bad checksum, is not a PNG, or is larger than the limits below gives an error message and no texture.
// Every standard colour type and bit depth is converted to 8-bit RGB; alpha is dropped.

#include "platform/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Which row filter the encoder tries; Adaptive lets it pick per row (slower, usually smaller).
enum class PngFilter { None, Sub, Up, Average, Paeth, Adaptive };
// zlib's deflate strategies.
enum class PngStrategy { Default, Filtered, HuffmanOnly, Rle, Fixed };

struct PngEncodeOptions {
    int compressionLevel = 1; // zlib 0 (store) .. 9 (smallest)
    PngFilter filter = PngFilter::None;
    PngStrategy strategy = PngStrategy::Default;
    bool libraryDefaults = false; // when set, the three above are ignored and libspng chooses

    // Whatever libspng does when told nothing: the yardstick the chosen settings are measured against.
    static PngEncodeOptions LibraryDefaults() {
        PngEncodeOptions options;
        options.libraryDefaults = true;
        return options;
    }
};

class ImageIO {
public:
    static constexpr uint32_t kMaxSide = 8192;               // pixels, either side
    static constexpr size_t kMaxChunkBytes = 1u << 24;       // one chunk's length
    static constexpr size_t kMaxCachedChunkBytes = 1u << 24; // all ancillary chunks kept while decoding

    // Encodes width x height pixels of 8-bit RGB (row-major, y = 0 first) as a PNG, replacing the contents
    // of `out` (whose capacity is reused). Returns false with a reason in *error on failure.
    static bool EncodePng(int width, int height, std::span<const uint8_t> rgb,
                          const PngEncodeOptions& options, std::vector<uint8_t>& out,
                          std::string* error = nullptr);
    // The texture's pixels as a PNG; empty with a reason in *error on failure.
    static std::vector<uint8_t> EncodePng(const Texture& texture, const PngEncodeOptions& options = {},
                                          std::string* error = nullptr);

    // Decodes a whole PNG file's bytes into a texture (clamped, bilinear) of the image's size, or nothing
    // with a reason in *error.
    static std::optional<Texture> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
};
