/*
 * Converts between 8-bit RGB pixels and PNG bytes through libspng. Encoding checks the dimensions
 * and buffer length, configures a context, sets the header and streams the result into the
 * caller's vector; the texture overload wraps that path. Decoding sets its limits before reading
 * the header, checks the output size before creating a texture, then verifies what follows the
 * pixels. A context lives only as long as the call that made it, so no state carries over between
 * calls.
 */
#include "platform/ImageIO.h"

#include <cstring>
#include <memory>
#include <spng.h>
#include <zlib.h>

namespace {

// Ties the C context to a unique_ptr, so the early returns below free it without cleanup code of
// their own.
struct ContextDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// The result is false in every case, so the encoder can return it directly; DecodePng ignores it
// and returns nullopt. A null `error` discards the text.
bool Fail(std::string* error, const char* what, int code) {
    if (error) *error = std::string(what) + ": " + spng_strerror(code);
    return false;
}

// Stream callback: `user` is the vector given to spng_set_png_stream, and 0 tells libspng the
// write succeeded. Output arrives in pieces, so each one is appended.
int AppendToVector(spng_ctx*, void* user, void* data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(user);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + length);
    return 0;
}

// Adaptive maps to the set of all filters, from which libspng picks. The return after the switch
// covers a value that matches no enumerator.
int FilterChoice(PngFilter filter) {
    switch (filter) {
    case PngFilter::None:
        return SPNG_FILTER_CHOICE_NONE;
    case PngFilter::Sub:
        return SPNG_FILTER_CHOICE_SUB;
    case PngFilter::Up:
        return SPNG_FILTER_CHOICE_UP;
    case PngFilter::Average:
        return SPNG_FILTER_CHOICE_AVG;
    case PngFilter::Paeth:
        return SPNG_FILTER_CHOICE_PAETH;
    case PngFilter::Adaptive:
        return SPNG_FILTER_CHOICE_ALL;
    }
    return SPNG_FILTER_CHOICE_NONE;
}

int Strategy(PngStrategy strategy) {
    switch (strategy) {
    case PngStrategy::Default:
        return Z_DEFAULT_STRATEGY;
    case PngStrategy::Filtered:
        return Z_FILTERED;
    case PngStrategy::HuffmanOnly:
        return Z_HUFFMAN_ONLY;
    case PngStrategy::Rle:
        return Z_RLE;
    case PngStrategy::Fixed:
        return Z_FIXED;
    }
    return Z_DEFAULT_STRATEGY;
}

} // namespace

bool ImageIO::EncodePng(int width, int height, std::span<const uint8_t> rgb, const PngEncodeOptions& options,
                        std::vector<uint8_t>& out, std::string* error) {
    // Clearing before the checks means a rejected call leaves no old image behind; the texture
    // overload relies on this to return an empty vector.
    out.clear();
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > kMaxSide ||
        static_cast<uint32_t>(height) > kMaxSide) {
        if (error)
            *error = "cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " image";
        return false;
    }
    // Widening before multiplying keeps the product out of int arithmetic. A 640x480 RGB image
    // needs 921600 bytes; a shorter or longer buffer is refused.
    size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * Texture::kBytesPerPixel;
    if (rgb.size() != expected) {
        if (error)
            *error = "pixel buffer holds " + std::to_string(rgb.size()) + " bytes, expected " +
                     std::to_string(expected);
        return false;
    }
    Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return Fail(error, "cannot create encoder", SPNG_EMEM);

    // From here `ret` carries the first failure: each later step runs only while it is 0, and one
    // check reports the result. Options must be in place before encoding starts.
    int ret = spng_set_png_stream(ctx.get(), AppendToVector, &out);
    if (ret == 0 && !options.libraryDefaults) {
        ret = spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, options.compressionLevel);
        if (ret == 0) ret = spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, FilterChoice(options.filter));
        if (ret == 0)
            ret = spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_STRATEGY, Strategy(options.strategy));
    }
    if (ret != 0) return Fail(error, "cannot set encoder options", ret);

    // Eight-bit truecolour without alpha matches the caller's buffer byte for byte, which
    // SPNG_FMT_PNG below requires because it converts nothing. The fields left at zero select no
    // interlacing and the standard methods.
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(width);
    ihdr.height = static_cast<uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    ret = spng_set_ihdr(ctx.get(), &ihdr);
    if (ret != 0) return Fail(error, "cannot set header", ret);

    // The encoder only reads the pixels; its interface just lacks the const.
    ret = spng_encode_image(ctx.get(), const_cast<uint8_t*>(rgb.data()), rgb.size(), SPNG_FMT_PNG,
                            SPNG_ENCODE_FINALIZE);
    if (ret != 0) {
        // Pieces may already have been appended when encoding fails, so the partial file is
        // dropped.
        out.clear();
        return Fail(error, "cannot encode", ret);
    }
    return true;
}

std::vector<uint8_t> ImageIO::EncodePng(const Texture& texture, const PngEncodeOptions& options,
                                        std::string* error) {
    std::vector<uint8_t> out;
    // The bool can be ignored because a failed encode leaves `out` empty.
    EncodePng(texture.Width(), texture.Height(), {texture.Data(), texture.ByteSize()}, options, out, error);
    return out;
}

std::optional<Texture> ImageIO::DecodePng(std::span<const uint8_t> bytes, std::string* error) {
    Context ctx(spng_ctx_new(0));
    if (!ctx) {
        Fail(error, "cannot create decoder", SPNG_EMEM);
        return std::nullopt;
    }
    // The limits must precede the first read, so that an oversized header fails in spng_get_ihdr
    // before any pixel memory is reserved.
    int ret = spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
    if (ret == 0) ret = spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxCachedChunkBytes);
    if (ret == 0) ret = spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    // libspng reads from the caller's bytes without copying them, so they must stay valid until
    // decoding ends.
    if (ret == 0) ret = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    if (ret != 0) {
        Fail(error, "cannot set up decoder", ret);
        return std::nullopt;
    }

    spng_ihdr ihdr{};
    ret = spng_get_ihdr(ctx.get(), &ihdr);
    if (ret != 0) {
        Fail(error, "not a readable PNG", ret);
        return std::nullopt;
    }
    size_t size = 0;
    ret = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGB8, &size);
    size_t expected = static_cast<size_t>(ihdr.width) * ihdr.height * Texture::kBytesPerPixel;
    // The texture's buffer is sized from the header, so libspng's own figure must agree before it
    // writes there. If only the sizes differ there is no libspng code to report, hence SPNG_EFMT.
    if (ret != 0 || size != expected) {
        Fail(error, "unsupported image format", ret != 0 ? ret : SPNG_EFMT);
        return std::nullopt;
    }

    // The casts to int cannot overflow: both sides are at most kMaxSide.
    Texture texture(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
    ret = spng_decode_image(ctx.get(), texture.MutableData(), size, SPNG_FMT_RGB8, 0);
    if (ret != 0) {
        Fail(error, "cannot decode pixels", ret);
        return std::nullopt;
    }
    // The decoder stops after the pixel data; a file cut off after it, or with a broken chunk after it,
    // would otherwise pass. Read on to the end marker.
    ret = spng_decode_chunks(ctx.get());
    if (ret != 0) {
        Fail(error, "broken after the pixel data", ret);
        return std::nullopt;
    }
    // libspng does not insist on the end marker's last bytes either; a whole file ends with it, checksum
    // and all, and nothing after it.
    static constexpr uint8_t kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    // The length test comes first, since stepping back from the end of a shorter input would land
    // before its start.
    if (bytes.size() < sizeof kEnd ||
        std::memcmp(bytes.data() + bytes.size() - sizeof kEnd, kEnd, sizeof kEnd) != 0) {
        if (error) *error = "the file does not end with a whole end marker";
        return std::nullopt;
    }
    return texture;
}
