/*
 * Tests PNG encoding and decoding through ImageIO, using generated pictures, files built directly
 * with libspng and deliberately damaged bytes. Sample makes the input for most encoder tests,
 * while EncodeRaw supplies colour types and depths that the tested encoder does not produce here.
 * FindChunk and Crc32 let the damage tests aim at an exact field or alter one and keep its
 * checksum valid. A successful decode is compared byte for byte, and a refused one must yield no
 * texture.
 */
#include "platform/ImageIO.h"

#include "platform/Files.h"
#include "support/TempDir.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <spng.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A mask-like picture: flat runs, a few cut discs, and noise in the green channel so filters matter.
Texture Sample(int width, int height, uint32_t seed) {
    Texture t(width, height);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Three bytes per pixel. For width 37 and height 23 the disc is centred at (12, 11)
            // with a squared radius below 152, the green noise stays within 0 to 15, and the blue
            // ramp wraps at 256.
            uint8_t* p = t.MutablePixel(x, y);
            bool cut =
                (x - width / 3) * (x - width / 3) + (y - height / 2) * (y - height / 2) < width * width / 9;
            p[0] = cut ? 255 : 0;
            p[1] = static_cast<uint8_t>(random() & 0x0f);
            p[2] = static_cast<uint8_t>(x * 7 + y);
        }
    return t;
}

Bytes Pixels(const Texture& t) {
    return {t.Data(), t.Data() + t.ByteSize()};
}

// Byte offset of the first chunk of this type (its length field), or npos.
size_t FindChunk(const Bytes& png, const char* type) {
    // Chunks start after the 8-byte signature. Each has a 4-byte big-endian length, a 4-byte type,
    // the data and a 4-byte checksum, hence the step of 12 + length. The loop condition keeps the
    // length and type reads inside the buffer.
    for (size_t at = 8; at + 8 <= png.size();) {
        uint32_t length =
            uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
        at += 12 + length;
    }
    return std::string::npos;
}

// Computes the checksum PNG stores after each chunk, one bit at a time and without a table.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // When the low bit is 1, 0u - 1u is all ones and the polynomial is mixed in; when it is 0
        // the mask is zero and only the shift happens.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// 16-bit samples as libspng's encoder takes them: in the host's byte order.
Bytes Samples16(std::initializer_list<uint16_t> samples) {
    Bytes raw(samples.size() * 2);
    std::memcpy(raw.data(), std::data(samples), raw.size());
    return raw;
}

// A PNG of any colour type and depth, written by libspng from raw rows in PNG layout.
Bytes EncodeRaw(uint32_t width, uint32_t height, uint8_t colorType, uint8_t bitDepth, Bytes raw,
                const std::vector<std::array<uint8_t, 3>>& palette = {}, bool interlaced = false) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    // Must be set before encoding, because the finished file is fetched from memory below.
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{width, height, bitDepth, colorType, 0, 0, uint8_t(interlaced ? 1 : 0)};
    spng_set_ihdr(ctx, &ihdr);
    if (!palette.empty()) {
        spng_plte plte{};
        plte.n_entries = static_cast<uint32_t>(palette.size());
        for (size_t i = 0; i < palette.size(); ++i)
            plte.entries[i] = {palette[i][0], palette[i][1], palette[i][2], 255};
        spng_set_plte(ctx, &plte);
    }
    // SPNG_FMT_PNG says the rows already match the header's colour type and depth, so nothing is
    // converted. Finalizing also writes the end marker.
    int ret = spng_encode_image(ctx, raw.data(), raw.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    EXPECT_EQ(ret, 0) << spng_strerror(ret);
    size_t size = 0;
    void* buffer = spng_get_png_buffer(ctx, &size, &ret);
    Bytes png(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    // spng_get_png_buffer hands the buffer to the caller, so it is released separately from the
    // context once its bytes are copied.
    std::free(buffer);
    spng_ctx_free(ctx);
    return png;
}

TEST(ImageIOTest, EveryEncoderSettingRoundTripsExactly) {
    struct Case {
        const char* name;
        PngEncodeOptions options;
    } cases[] = {
        {"mask settings", {}},
        {"library defaults", PngEncodeOptions::LibraryDefaults()},
        {"store", {0, PngFilter::None, PngStrategy::Default}},
        {"sub", {1, PngFilter::Sub, PngStrategy::Rle}},
        {"up", {1, PngFilter::Up, PngStrategy::Rle}},
        {"average", {3, PngFilter::Average, PngStrategy::Filtered}},
        {"paeth", {6, PngFilter::Paeth, PngStrategy::HuffmanOnly}},
        {"adaptive", {9, PngFilter::Adaptive, PngStrategy::Fixed}},
    };
    Texture original = Sample(37, 23, 1); // odd sizes: no row is a multiple of anything convenient
    // Filter and strategy may change the file's size but not one pixel, so each case is held to
    // the same original.
    for (const Case& c : cases) {
        std::string error;
        Bytes png = ImageIO::EncodePng(original, c.options, &error);
        ASSERT_FALSE(png.empty()) << c.name << ": " << error;
        std::optional<Texture> decoded = ImageIO::DecodePng(png, &error);
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        EXPECT_EQ(decoded->Width(), 37);
        EXPECT_EQ(decoded->Height(), 23);
        EXPECT_EQ(Pixels(*decoded), Pixels(original)) << c.name;
        EXPECT_EQ(decoded->wrapMode, TextureWrapMode::Clamp);
    }
}

TEST(ImageIOTest, WritesAStandard8BitRgbPng) {
    Bytes png = ImageIO::EncodePng(Sample(16, 8, 2));
    // 33 bytes are the 8-byte signature plus the 25-byte header chunk: length 4, type 4, fields
    // 13, checksum 4.
    ASSERT_GE(png.size(), 33u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
    EXPECT_EQ(std::memcmp(&png[12], "IHDR", 4), 0);
    // The header fields begin at offset 16 with width and height, four bytes each, which puts the
    // bit depth at 24, the colour type at 25 and the interlace flag at 28.
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 2) << "colour type: truecolour, no alpha";
    EXPECT_EQ(png[28], 0) << "not interlaced";
    // The end chunk carries no data, so its type sits just before the final four checksum bytes.
    EXPECT_EQ(std::memcmp(&png[png.size() - 8], "IEND", 4), 0);

    TempDir dir;
    std::string path = dir.File("sample.png");
    ASSERT_TRUE(Files::WriteAllBytes(path, png));
    // Has a separate program judge the file, so a mistake shared by our encoder and decoder cannot
    // hide. A result of 0 means the command ran and exited with success.
    EXPECT_EQ(std::system((std::string(MOWFIELD_PNGCHECK) + " -q '" + path + "' >/dev/null").c_str()), 0);
}

TEST(ImageIOTest, RefusesToEncodeAMismatchedBuffer) {
    // Starts filled to show that a failed encode empties the output.
    Bytes out = {1, 2, 3};
    std::string error;
    // One byte short of the 12 that a 2 by 2 RGB picture needs.
    Bytes pixels(2 * 2 * 3 - 1);
    EXPECT_FALSE(ImageIO::EncodePng(2, 2, pixels, {}, out, &error));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(error.empty());
    // An empty buffer does match a width of 0, so this must be refused for the size itself.
    EXPECT_FALSE(ImageIO::EncodePng(0, 2, {}, {}, out, &error));
}

TEST(ImageIOTest, OtherColourTypesAndDepthsDecodeToRgb8) {
    struct Case {
        const char* name;
        uint8_t colorType, bitDepth;
        Bytes raw; // two pixels, one row, in PNG layout
        std::vector<std::array<uint8_t, 3>> palette;
        bool interlaced;
        // Grey is copied to all three channels, 16-bit samples keep their high byte (0x1210
        // becomes 0x12), and alpha is dropped without blending, so a pixel with alpha 0 keeps its
        // colour. Palette indices 1, 0 give the second entry first.
        Bytes rgb;
    } cases[] = {
        {"grey 8", 0, 8, {0, 200}, {}, false, {0, 0, 0, 200, 200, 200}},
        {"grey 16", 0, 16, Samples16({0x1210, 0xff00}), {}, false, {0x12, 0x12, 0x12, 0xff, 0xff, 0xff}},
        {"grey + alpha", 4, 8, {90, 0, 30, 255}, {}, false, {90, 90, 90, 30, 30, 30}},
        {"rgba 8", 6, 8, {1, 2, 3, 0, 4, 5, 6, 255}, {}, false, {1, 2, 3, 4, 5, 6}},
        {"rgb 16",
         2,
         16,
         Samples16({0xab10, 0x0000, 0xff20, 0x0100, 0x8011, 0x7f00}),
         {},
         false,
         {0xab, 0, 0xff, 0x01, 0x80, 0x7f}},
        {"palette", 3, 8, {1, 0}, {{10, 20, 30}, {255, 0, 128}}, false, {255, 0, 128, 10, 20, 30}},
        {"interlaced rgb", 2, 8, {9, 8, 7, 6, 5, 4}, {}, true, {9, 8, 7, 6, 5, 4}},
    };
    for (const Case& c : cases) {
        Bytes png = EncodeRaw(2, 1, c.colorType, c.bitDepth, c.raw, c.palette, c.interlaced);
        std::string error;
        std::optional<Texture> decoded = ImageIO::DecodePng(png, &error);
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        EXPECT_EQ(Pixels(*decoded), c.rgb) << c.name;
    }
}

TEST(ImageIOTest, CutOffFilesAreRefusedAtEveryLength) {
    Bytes png = ImageIO::EncodePng(Sample(64, 64, 3));
    size_t idat = FindChunk(png, "IDAT");
    size_t iend = FindChunk(png, "IEND");
    ASSERT_NE(idat, std::string::npos);
    ASSERT_NE(iend, std::string::npos);
    // Up to the header, inside the header, inside the pixel data, just after it, and inside the end marker.
    size_t lengths[] = {0, 4, 8, 20, 33, idat + 10, (idat + iend) / 2, iend, iend + 6, png.size() - 1};
    // The cut at iend + 6 leaves the end chunk's length and two letters of its type; the last one
    // loses a single checksum byte.
    for (size_t length : lengths) {
        Bytes cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(length));
        std::string error;
        EXPECT_FALSE(ImageIO::DecodePng(cut, &error)) << "cut at " << length << " of " << png.size();
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(ImageIOTest, CorruptBytesAreRefused) {
    Bytes png = ImageIO::EncodePng(Sample(64, 64, 4));
    size_t idat = FindChunk(png, "IDAT");
    size_t iend = FindChunk(png, "IEND");
    struct Case {
        const char* name;
        // Offsets count from the start of the file. 8 + 8 skips the signature and the header's
        // length and type, so + 1 is the second width byte and + 13 the first checksum byte. iend
        // - 2 lies in the checksum of the chunk before the end marker.
        size_t offset;
    } cases[] = {
        {"signature", 1},
        {"header field", 8 + 8 + 1},
        {"header checksum", 8 + 8 + 13},
        {"pixel data", idat + 8 + 40},
        {"pixel data checksum", iend - 2},
        {"end marker type", iend + 5},
        {"end marker checksum", iend + 9},
    };
    for (const Case& c : cases) {
        Bytes bad = png;
        // Flips a single bit, a change that CRC-32 is certain to detect.
        bad[c.offset] ^= 0x10;
        EXPECT_FALSE(ImageIO::DecodePng(bad)) << c.name;
    }
    Bytes notPng(200, 'x');
    EXPECT_FALSE(ImageIO::DecodePng(notPng));
    Bytes trailing = png;
    trailing.push_back(0);
    EXPECT_FALSE(ImageIO::DecodePng(trailing)) << "nothing may follow the end marker";
}

TEST(ImageIOTest, ImagesBeyondTheSizeLimitAreRefusedBeforeDecoding) {
    Bytes png = ImageIO::EncodePng(Texture(1, 1));
    // The first side beyond the limit, and the largest one the PNG format permits.
    for (uint32_t width : {ImageIO::kMaxSide + 1, 0x7fffffffu}) {
        Bytes big = png;
        big[16] = uint8_t(width >> 24);
        big[17] = uint8_t(width >> 16);
        big[18] = uint8_t(width >> 8);
        big[19] = uint8_t(width);
        // Without a fresh checksum the file would be refused as corrupt and the size limit would
        // go untested.
        uint32_t crc = Crc32(&big[12], 17); // type + fields, so only the size is wrong
        big[29] = uint8_t(crc >> 24);
        big[30] = uint8_t(crc >> 16);
        big[31] = uint8_t(crc >> 8);
        big[32] = uint8_t(crc);
        std::string error;
        EXPECT_FALSE(ImageIO::DecodePng(big, &error)) << width;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
