/*
 * Checks a picture that stores three bytes per pixel, row after row. The tests cover how colours
 * become bytes, where coordinates outside the picture land, how block copies are clipped, and how
 * changes are reported. Writes mark rows, Apply publishes them as a new version with a row range,
 * and MarkUploaded empties that range, so the order of those calls decides what ChangedRows
 * returns. Numbered gives each pixel a colour made from its own coordinates, so a read or copy
 * from the wrong place shows up as a wrong colour.
 */
#include "platform/Texture.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// A picture whose pixel (x, y) holds (x, y, 7): every pixel says where it is.
Texture Numbered(int width, int height) {
    Texture t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = t.MutablePixel(x, y);
            // The casts keep the low eight bits, so coordinates stay distinct for pictures up to
            // 256 pixels on a side.
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 7;
        }
    // Publishes the writes and then marks them uploaded, so the picture is handed over with no
    // changed rows pending.
    t.Apply();
    t.MarkUploaded();
    return t;
}

std::vector<uint8_t> Bytes(const Texture& t) {
    // The braces pick the constructor that takes a pair of iterators, because pointers do not
    // convert to uint8_t elements. The result is a copy of the pixel bytes.
    return {t.Data(), t.Data() + t.ByteSize()};
}

TEST(TextureTest, StartsBlackClampedAndBilinear) {
    Texture t(3, 2);
    EXPECT_EQ(t.Width(), 3);
    EXPECT_EQ(t.Height(), 2);
    EXPECT_EQ(t.ByteSize(), 18u);
    EXPECT_EQ(t.wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(t.filterMode, FilterMode::Bilinear);
    EXPECT_EQ(Bytes(t), std::vector<uint8_t>(18, 0));
    EXPECT_EQ(t.GetPixel(2, 1), Color::Black());
}

TEST(TextureTest, PixelsAreStoredRowMajorFromRowZero) {
    Texture t(4, 3);
    t.SetPixel(1, 2, Color::FromBytes(10, 20, 30));
    // Row 2 starts after 2 * 4 = 8 pixels, column 1 makes it pixel 9, and three bytes each put it
    // at byte 27.
    size_t offset = (2 * 4 + 1) * 3;
    EXPECT_EQ(t.Data()[offset], 10);
    EXPECT_EQ(t.Data()[offset + 1], 20);
    EXPECT_EQ(t.Data()[offset + 2], 30);
    EXPECT_EQ(t.Pixel(1, 2), t.Data() + offset);
}

TEST(TextureTest, ChannelsConvertAsBytesOver255) {
    // Values are limited to 0..1 and rounded to the nearest byte: 0.5 * 255 = 127.5 goes up to
    // 128, 0.499 / 255 falls to 0 and 0.501 / 255 rises to 1.
    struct Case {
        float in;
        uint8_t byte;
    } cases[] = {{0.0f, 0},  {1.0f, 255}, {0.5f, 128},       {1.0f / 255, 1},  {254.0f / 255, 254},
                 {-0.5f, 0}, {1.5f, 255}, {0.499f / 255, 0}, {0.501f / 255, 1}};
    Texture t(1, 1);
    for (const Case& c : cases) {
        // An alpha of 0 goes in so that reading back 1 cannot be the stored value.
        t.SetPixel(0, 0, Color(c.in, c.in, c.in, 0.0f));
        EXPECT_EQ(t.Pixel(0, 0)[0], c.byte) << c.in;
        Color back = t.GetPixel(0, 0);
        EXPECT_EQ(back, Color::FromBytes(c.byte, c.byte, c.byte)) << c.in;
        EXPECT_EQ(back.a, 1.0f) << "no alpha is stored: it reads back as 1";
    }
    // A cut pixel reads back with red exactly 1, an uncut one exactly 0.
    t.SetPixel(0, 0, Color::White());
    EXPECT_EQ(t.GetPixel(0, 0).r, 1.0f);
}

TEST(TextureTest, TheFastByteConversionMatchesColorToByte) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-0.2f, 1.2f);
    std::vector<float> inputs;
    // For k = 255 the halfway point lies above 1, so the upper limit is tested along with the
    // rounding.
    for (int k = 0; k < 256; ++k) {
        float exact = k / 255.0f;
        // Each byte, and the halfway points on either side of it, where rounding decides.
        for (float v : {exact, (k + 0.5f) / 255.0f, std::nextafter((k + 0.5f) / 255.0f, 0.0f),
                        std::nextafter((k + 0.5f) / 255.0f, 2.0f)})
            inputs.push_back(v);
    }
    for (int i = 0; i < 100000; ++i) inputs.push_back(anywhere(random));
    // An ASSERT, so that a broken conversion stops at the first bad value instead of reporting up
    // to a hundred thousand.
    for (float v : inputs) ASSERT_EQ(Texture::ToByte(v), Color::ToByte(v)) << v;
    // NaN fails ordered comparisons, so it can slip through a range check, and converting it to an
    // integer is undefined in C++. The result is fixed at 0.
    EXPECT_EQ(Texture::ToByte(std::nanf("")), 0);
}

TEST(TextureTest, ClampAndRepeatAddressOutsideCoordinates) {
    // On the 4x3 picture, (-5, 7) clamps to (0, 2) and repeats to (3, 1). A plain C++ remainder
    // would give -5 % 4 = -1, so negative coordinates need a remainder that stays in range.
    struct Case {
        int x, y;
        int clampX, clampY;
        int repeatX, repeatY;
    } cases[] = {
        {1, 2, 1, 2, 1, 2}, {-1, 0, 0, 0, 3, 0}, {4, 0, 3, 0, 0, 0},      {0, -1, 0, 0, 0, 2},
        {0, 3, 0, 2, 0, 0}, {-5, 7, 0, 2, 3, 1}, {100, -100, 3, 0, 0, 2}, {-4, -3, 0, 0, 0, 0},
    };
    Texture t = Numbered(4, 3);
    for (const Case& c : cases) {
        t.wrapMode = TextureWrapMode::Clamp;
        EXPECT_EQ(t.GetPixel(c.x, c.y), Color::FromBytes(uint8_t(c.clampX), uint8_t(c.clampY), 7))
            << "clamp " << c.x << "," << c.y;
        // Changed between reads of the same picture: the mode is applied at each access and does
        // not touch the stored pixels.
        t.wrapMode = TextureWrapMode::Repeat;
        EXPECT_EQ(t.GetPixel(c.x, c.y), Color::FromBytes(uint8_t(c.repeatX), uint8_t(c.repeatY), 7))
            << "repeat " << c.x << "," << c.y;
    }
}

TEST(TextureTest, WritesOutsideLandOnTheAddressedPixel) {
    Texture t(4, 3);
    t.SetPixel(-2, 5, Color::White()); // clamps to (0, 2)
    EXPECT_EQ(t.GetPixel(0, 2), Color::White());
    t.wrapMode = TextureWrapMode::Repeat;
    t.SetPixel(5, -1, Color::White()); // wraps to (1, 2)
    EXPECT_EQ(t.GetPixel(1, 2), Color::White());
    int white = 0;
    for (size_t i = 0; i < t.ByteSize(); ++i) white += t.Data()[i] == 255;
    // Two white pixels of three bytes each; the rest still holds the zeros the picture started
    // with.
    EXPECT_EQ(white, 6) << "exactly two pixels written";
}

TEST(TextureTest, CopyBlockCopiesTheBlockAndNothingElse) {
    Texture source = Numbered(8, 8);
    Texture target(5, 4);
    EXPECT_TRUE(target.CopyBlock(source, 2, 3, 3, 2, 1, 1));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            // The block moves from (2, 3) to (1, 1), so target (x, y) must hold source (x + 1, y +
            // 2).
            Color expected = inside ? Color::FromBytes(uint8_t(x + 1), uint8_t(y + 2), 7) : Color::Black();
            EXPECT_EQ(target.GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(TextureTest, CopyBlockClipsWhatLiesOutsideEitherPicture) {
    // Clipping drops the part that falls outside without shifting the rest. For the target start
    // (-1, -2), a 4x4 block loses one column and two rows and leaves 3 * 2 = 6 pixels.
    struct Case {
        int srcX, srcY, width, height, dstX, dstY;
        int copied; // pixels that arrive
    } cases[] = {
        {0, 0, 4, 4, 0, 0, 16},  // whole, exactly
        {0, 0, 6, 4, 0, 0, 16},  // wider than the target
        {2, 2, 4, 4, 0, 0, 4},   // runs off the 4x4 source
        {0, 0, 4, 4, -1, -2, 6}, // starts before the target
        {-1, 0, 2, 1, 0, 0, 1},  // starts before the source
        {0, 0, 4, 4, 9, 9, 0},   // entirely outside
    };
    for (const Case& c : cases) {
        Texture source(4, 4);
        for (int i = 0; i < 16; ++i) source.SetPixel(i % 4, i / 4, Color::White());
        Texture target(4, 4);
        bool whole = target.CopyBlock(source, c.srcX, c.srcY, c.width, c.height, c.dstX, c.dstY);
        int copied = 0;
        for (int i = 0; i < 16; ++i) copied += target.GetPixel(i % 4, i / 4) == Color::White();
        EXPECT_EQ(copied, c.copied) << c.srcX << "," << c.srcY << " " << c.width << "x" << c.height;
        // CopyBlock returns true only when the full requested area arrived; a partly clipped copy
        // still writes what fits and returns false.
        EXPECT_EQ(whole, c.copied == c.width * c.height);
    }
}

TEST(TextureTest, ApplyReportsTheChangedRowsUntilUploaded) {
    Texture t(4, 10);
    EXPECT_EQ(t.Version(), 0u);
    EXPECT_TRUE(t.ChangedRows().Empty());

    t.SetPixel(0, 3, Color::White());
    t.SetPixel(2, 6, Color::White());
    EXPECT_TRUE(t.ChangedRows().Empty()) << "nothing reaches the renderer before Apply";
    t.Apply();
    EXPECT_EQ(t.Version(), 1u);
    // The end is exclusive: writes to rows 3 and 6 give 3 to 7. A single span is kept, so the
    // untouched rows 4 and 5 are included.
    EXPECT_EQ(t.ChangedRows(), (Texture::RowRange{3, 7}));

    (void)t.GetPixel(0, 9);
    (void)t.Pixel(0, 0);
    // With no write since the last call, Apply must leave the version alone, or an unchanged
    // picture would look new.
    t.Apply();
    EXPECT_EQ(t.Version(), 1u) << "reads change nothing";

    t.SetPixel(1, -4, Color::White()); // clamps to row 0
    t.Apply();
    EXPECT_EQ(t.Version(), 2u);
    // Row 0 is merged with the pending 3 to 7, because the earlier rows have not been marked as
    // uploaded.
    EXPECT_EQ(t.ChangedRows(), (Texture::RowRange{0, 7})) << "rows not yet uploaded are kept";

    t.MarkUploaded();
    EXPECT_TRUE(t.ChangedRows().Empty());
    Texture source(4, 4);
    t.CopyBlock(source, 0, 0, 4, 2, 0, 8);
    t.Apply();
    // Source and target are both black here, so the bytes do not change, yet rows 8 and 9 are
    // reported: writes are tracked, not differences.
    EXPECT_EQ(t.ChangedRows(), (Texture::RowRange{8, 10}));
    t.MarkUploaded();
    (void)t.MutableData();
    t.Apply();
    // A caller holding the raw pointer could write anywhere, so asking for it marks all ten rows.
    EXPECT_EQ(t.ChangedRows(), (Texture::RowRange{0, 10}));
}

} // namespace
