/*
 * Tests how one tile is cut out of field-wide pictures and then painted with the brush.
 * PrepareTexture picks the cell by its grid position, copies its pixels and works out the tile's
 * size in world units. The mapping between world and pixels and the brush both build on that size,
 * so the tests call it first. Pixel positions travel in a Vector3 with the column in x and the row
 * in z.
 */
#include "field/gridded/DrawableTileBase.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A field-wide picture whose every pixel tells where it came from.
Color Source(int x, int y) {
    // Red and green hold the low eight bits of x and y, and blue packs the bits above them. (256,
    // 512) becomes (0, 0, 33), as 1 | 2 << 4 is 33, so it differs from (0, 0).
    return Color::FromBytes(static_cast<uint8_t>(x & 255), static_cast<uint8_t>(y & 255),
                            static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4)));
}
std::shared_ptr<Texture> FieldPicture(int side) {
    auto texture = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) texture->SetPixel(x, y, Source(x, y));
    return texture;
}

class GriddedDrawableTileBaseTest : public testing::Test {
protected:
    DrawableTileBase& MakeTile() {
        DrawableTileBase& tile = scene.CreateObject("Tile").Add<DrawableTileBase>();
        scene.Wake();
        return tile;
    }
    Scene scene;
};

TEST_F(GriddedDrawableTileBaseTest, EachTileCutsItsOwnCellOutOfTheFieldPictures) {
    // 1024 pixels with 256-pixel tiles: a 4 x 4 grid, 40 world units wide, so each tile is 10 units.
    const Sprite mask("field_mask", FieldPicture(1024), 40.0f);
    const Sprite grass("field_grass", FieldPicture(1024), 40.0f);
    DrawableTileBase& tile = MakeTile();
    // Set before PrepareTexture, which passes it on to the textures it makes.
    tile._tetxureFilterMode = FilterMode::Point;
    tile.PrepareTexture(TileSize::x256, mask, grass, {1, 2});

    for (const auto& texture : {tile.DrawableTexture(), tile.GrassTexture()}) {
        ASSERT_NE(texture, nullptr);
        ASSERT_EQ(texture->Width(), 256);
        ASSERT_EQ(texture->Height(), 256);
        EXPECT_EQ(texture->filterMode, FilterMode::Point);
        EXPECT_EQ(texture->wrapMode, TextureWrapMode::Clamp);
        // The four corners show a cell that is off by one pixel, and the uneven last point shows
        // swapped axes.
        const int samples[][2] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}, {100, 37}};
        for (const auto& s : samples)
            EXPECT_EQ(texture->GetPixel(s[0], s[1]), Source(256 + s[0], 512 + s[1])) << s[0] << ", " << s[1];
    }
    EXPECT_FLOAT_EQ(tile.BoundsSize(), 10.0f);
}

TEST_F(GriddedDrawableTileBaseTest, PixelMappingUsesWholeNumbersAndTheCornerOfEachPixel) {
    const Sprite mask("field_mask", FieldPicture(128), 16.0f);
    DrawableTileBase& tile = MakeTile();
    tile.GetTransform().SetPosition({100, 0, 50});
    tile.PrepareTexture(TileSize::x64, mask, {0, 0});
    // Two tiles of 64 pixels share the 16 units, which leaves 8 for each.
    ASSERT_FLOAT_EQ(tile.BoundsSize(), 8.0f);

    // 8 pixels per unit; the tile's -x/-z corner is at (96, 46).
    EXPECT_EQ(tile.WorldToPixelCoordinates({96.0f, 0, 46.0f}), Vector3(0, 0, 0));
    // (100.06 - 96) * 8 = 32.48 gives 32, and (49.9 - 46) * 8 = 31.2 gives 31; the height of 3 is
    // ignored.
    EXPECT_EQ(tile.WorldToPixelCoordinates({100.06f, 3, 49.9f}), Vector3(32, 0, 31));
    // The mapping does not clamp: x is one unit left of the corner, so -8, and z is 14 units past
    // it, so 112. Keeping within the tile is the brush's task.
    EXPECT_EQ(tile.WorldToPixelCoordinates({95.0f, 0, 60.0f}), Vector3(-8, 0, 112)) << "beyond the tile";
    // 96 + 32 / 8 = 100 and 46 + 31 / 8 = 49.875, the pixel's lower corner and not its centre.
    EXPECT_EQ(tile.PixelCoordinatesToWorld(32, 31), Vector3(100.0f, 0, 49.875f));
}

TEST_F(GriddedDrawableTileBaseTest, TheBrushWritesStandingGrassOnlyAndClampsAtTheEdge) {
    auto picture = std::make_shared<Texture>(64, 64); // black: all grass
    // Almost black, but not exactly, which is enough for the brush to pass over it.
    picture->SetPixel(10, 11, Color::FromBytes(9, 0, 0));
    const Sprite mask("field_mask", picture, 8.0f);
    DrawableTileBase& tile = MakeTile();
    tile.PrepareTexture(TileSize::x64, mask, {0, 0});

    // A pixel is 0.125 units wide. The 0.01 moves the point off the pixel's edge, where rounding
    // could otherwise drop it into pixel 9.
    tile.PenBrush(tile.PixelCoordinatesToWorld(10, 10) + Vector3(0.01f, 0, 0.01f), 1);
    const Texture& cut = *tile.DrawableTexture();
    for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {9, 10}, {10, 9}})
        EXPECT_EQ(cut.GetPixel(x, y), Color::White());
    EXPECT_EQ(Color::ToByte(cut.GetPixel(10, 11).r), 9) << "not grass: never written";
    EXPECT_EQ(cut.GetPixel(11, 11), Color::Black());

    // Column 70 is moved back to 63, the last one, while row 3 is kept. Radius 0 touches a single
    // pixel.
    tile.PenBrush(tile.PixelCoordinatesToWorld(70, 3), 0);
    EXPECT_EQ(cut.GetPixel(63, 3), Color::White()) << "outside the tile lands on the border";
}

TEST_F(GriddedDrawableTileBaseTest, APictureNarrowerThanATileStillMakesOneTile) {
    const Sprite mask("small_mask", FieldPicture(32), 5.0f);
    DrawableTileBase& tile = MakeTile();
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    tile.PrepareTexture(TileSize::x64, mask, {0, 0});
    Log::SetSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("small_mask"), std::string::npos);
    // 32 / 64 is 0 in whole numbers, so the tile count has to be raised to one. That single tile
    // gets the full 5 units.
    EXPECT_FLOAT_EQ(tile.BoundsSize(), 5.0f);
    EXPECT_EQ(tile.DrawableTexture()->GetPixel(31, 31), Source(31, 31));
    // Beyond the 32 pixels of the picture the tile stays black, which the brush takes for standing
    // grass.
    EXPECT_EQ(tile.DrawableTexture()->GetPixel(40, 40), Color::Black());
}

} // namespace
