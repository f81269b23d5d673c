/*
 * Draws strokes on a small tile and checks what each cut leaves behind: white pixels in the mask,
 * one list entry for each newly cut pixel with its grass and zone colours, and one launched effect
 * per entry while the pool has some left. Black in the mask is standing grass, white is cut, and
 * any other colour is left alone. The list belongs to the tile and is refilled by the next stroke,
 * so a test reads it before drawing again. The fixture wires tile, grass pool and effect pool
 * together before it wakes the scene.
 */
#include "field/TileInfo.h"

#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/ReturnToPool.h"
#include "field/TileShadow.h"
#include "platform/Files.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"
#include "platform/Shader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Tiled::TileInfo;

// An 8 x 8 tile, one world unit per pixel, centred on the origin: world (x + 0.5, 0, y + 0.5) - 4 lies on
// pixel (x, y). The mask has a three-pixel stone (never grass); the zones picture is meadow on the left
// half and reeds on the right; each grass pixel's colour encodes its own coordinates.
constexpr int kSide = 8;
const Color kMeadow = Color::FromBytes(168, 222, 104);
const Color kReeds = Color::FromBytes(48, 136, 60);
const std::pair<int, int> kStone[] = {{5, 5}, {5, 6}, {6, 5}};

// For coordinates 0 to 7 the bytes run from 10 to 150, so nothing wraps. The offset of 10 puts
// each value in the middle of its step of 20.
Color GrassAt(int x, int y) {
    return Color::FromBytes(static_cast<uint8_t>(20 * x + 10), static_cast<uint8_t>(20 * y + 10), 77);
}
// Inverse of GrassAt by whole-number division: x = 5 was stored as 110, and 110 / 20 is 5 again.
std::pair<int, int> PixelOf(Color grass) {
    return {Color::ToByte(grass.r) / 20, Color::ToByte(grass.g) / 20};
}
// World(2, 2) is (-1.5, 0, -1.5), the middle of the pixel, so a small rounding error cannot tip a
// stroke into the neighbouring one.
Vector3 World(int x, int y) {
    return {static_cast<float>(x) + 0.5f - 4, 0, static_cast<float>(y) + 0.5f - 4};
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
std::shared_ptr<Texture> Picture(Color (*colorAt)(int, int)) {
    auto texture = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) texture->SetPixel(x, y, colorAt(x, y));
    return texture;
}

class TileInfoTest : public testing::Test {
protected:
    // The data path is global to the process. It points to the test's own folder so that a mask
    // saved elsewhere cannot take the place of the fresh one, and TearDown puts the old path back.
    void SetUp() override {
        previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(dataFolder.Path());
    }
    void TearDown() override { Files::SetPersistentDataPath(previousDataPath); }

    // The default of 100 effects exceeds the tile's 64 pixels. As a pixel is cut at most once, the
    // pool runs dry only in a test that asks for fewer.
    TileInfo& MakeTile(int effects = 100) {
        SceneObject& target = scene.CreateObject("Trailer");
        effectPool = &scene.CreateObject("Effects").Add<ParticlePool>();
        effectPool->_capacity = effects;
        effectPool->_particleTarget = &target.GetTransform();
        effectPool->_effectTemplate = [](SceneObject& object) {
            object.Add<ParticleSystem>().stopAction = ParticleSystem::StopAction::DisableObject;
            object.Add<ReturnToPool>();
        };
        GrassPool& grassPool = scene.CreateObject("Grass pool").Add<GrassPool>();
        grassPool._particlePool = effectPool;

        SceneObject& object = scene.CreateObject("Tile");
        TileInfo& tile = object.Add<TileInfo>();
        auto mask = Picture([](int x, int y) {
            for (auto [sx, sy] : kStone)
                if (x == sx && y == sy) return Color::FromBytes(128, 128, 128);
            return Color::Black();
        });
        tile._drawbleSprite = std::make_shared<Sprite>("tile_mask", mask, 8.0f);
        tile._zonesSprite = std::make_shared<Sprite>(
            "tile_zones", Picture([](int x, int) { return x < kSide / 2 ? kMeadow : kReeds; }), 8.0f);
        grassMaterial = std::make_shared<Material>();
        // Only the first material gets a grass picture, so the tile has to read it from there.
        grassMaterial->SetTexture(PropertyId("GrassTexture"), Picture(GrassAt));
        otherMaterial = std::make_shared<Material>();
        for (const auto& material : {grassMaterial, otherMaterial}) {
            MeshRenderer& shell = scene.CreateObject("Shell", &object).Add<MeshRenderer>();
            shell.sharedMaterial = material;
            tile._meshRenderers.push_back(&shell);
        }
        // The references are complete before Wake, because the tile binds its textures and the
        // effect pool fills itself while waking.
        tile._grassPool = &grassPool;
        scene.Wake();
        return tile;
    }
    // Effects out of the pool. None of these tests steps the scene, so no launched effect finishes
    // and comes back to lower the number.
    int Launched() const { return effectPool->_capacity - effectPool->IdleCount(); }

    TempDir dataFolder;
    std::string previousDataPath;
    Scene scene;
    ParticlePool* effectPool = nullptr;
    std::shared_ptr<Material> grassMaterial, otherMaterial;
};

TEST_F(TileInfoTest, CreationBindsTheMaskToEveryMaterialAndReadsTheGrassFromTheFirst) {
    TileInfo& tile = MakeTile();
    ASSERT_NE(tile.DrawableTexture(), nullptr);
    // The same texture object is bound to both materials, not a copy, so one write to the mask
    // reaches both shells.
    EXPECT_EQ(grassMaterial->GetTexture(PropertyId("Cut_texture")), tile.DrawableTexture());
    EXPECT_EQ(otherMaterial->GetTexture(PropertyId("Cut_texture")), tile.DrawableTexture());
    EXPECT_EQ(tile.GrassTexture(), grassMaterial->GetTexture(PropertyId("GrassTexture")));
    EXPECT_EQ(tile.ZonesTexture(), tile._zonesSprite->GetTexture());
    EXPECT_FLOAT_EQ(tile.BoundsSize(), 8.0f);
}

TEST_F(TileInfoTest, AStrokeRecordsEachNewPixelCentreFirstAndLaunchesOneEffectFromIt) {
    TileInfo& tile = MakeTile();
    const std::vector<PixelColorInfo>& cut = tile.DrawTile(World(2, 2), 1);

    // Centre, up, down, right, left. The diagonal neighbours are about 1.41 pixels away and so
    // fall outside radius 1.
    const std::pair<int, int> expected[] = {{2, 2}, {2, 3}, {2, 1}, {3, 2}, {1, 2}};
    ASSERT_EQ(cut.size(), std::size(expected));
    for (size_t i = 0; i < cut.size(); ++i) {
        EXPECT_EQ(PixelOf(cut[i].grassColor), expected[i]) << "entry " << i;
        EXPECT_EQ(cut[i].grassColor, GrassAt(expected[i].first, expected[i].second));
        EXPECT_EQ(cut[i].grassResistanceColor, kMeadow);
        EXPECT_EQ(tile.DrawableTexture()->GetPixel(expected[i].first, expected[i].second), Color::White());
    }
    EXPECT_EQ(tile.DrawableTexture()->GetPixel(2, 4), Color::Black()) << "outside the disc";
    EXPECT_EQ(Launched(), 5);

    // The effects start on the cut pixels' corners in their grass colours.
    std::vector<ParticleSystem*> flying;
    // Collects the active effects only; the 95 still idle in the pool do not show up here.
    scene.FindAll(flying);
    std::set<std::pair<float, float>> starts;
    for (ParticleSystem* effect : flying) {
        Vector3 p = effect->GetTransform().Position();
        starts.insert({p.x, p.z});
        // Corners lie on whole world units, so the cast is exact: a start at x = -2 belongs to
        // column 2, whereas its centre would be at -1.5.
        EXPECT_EQ(effect->startColor, GrassAt(static_cast<int>(p.x) + 4, static_cast<int>(p.z) + 4));
    }
    EXPECT_EQ(starts, (std::set<std::pair<float, float>>{{-2, -2}, {-2, -1}, {-2, -3}, {-1, -2}, {-3, -2}}));
}

TEST_F(TileInfoTest, CutGrassAndStonesAreNeverRecordedAgain) {
    TileInfo& tile = MakeTile();
    const std::vector<PixelColorInfo>& first = tile.DrawTile(World(2, 2), 1);
    // Checked before the next stroke, which empties and refills the very list that this reference
    // names.
    ASSERT_EQ(first.size(), 5u);
    const std::vector<PixelColorInfo>& again = tile.DrawTile(World(2, 2), 1);
    EXPECT_EQ(&again, &first) << "the tile's own list, refilled";
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(Launched(), 5);

    // Over the stone: of (5,5) (5,6) (5,4) (6,5) (4,5) only the two grass pixels are cut.
    const std::vector<PixelColorInfo>& stone = tile.DrawTile(World(5, 5), 1);
    ASSERT_EQ(stone.size(), 2u);
    EXPECT_EQ(PixelOf(stone[0].grassColor), std::make_pair(5, 4));
    EXPECT_EQ(PixelOf(stone[1].grassColor), std::make_pair(4, 5));
    // The byte is compared to show that a stone keeps its own value and does not turn white like
    // cut grass.
    for (auto [sx, sy] : kStone) EXPECT_EQ(Color::ToByte(tile.DrawableTexture()->GetPixel(sx, sy).r), 128);
}

TEST_F(TileInfoTest, AStrokeOverTheEdgeCutsTheBorderOnceWithTheBorderZoneAndEffectsOnTheBorder) {
    TileInfo& tile = MakeTile();
    // Centred one pixel beyond the last column, radius 2: columns 8, 9 and 10 land on column 7, and the
    // border pixels are first reached from outside the tile.
    const std::vector<PixelColorInfo>& cut = tile.DrawTile(World(8, 2), 2);
    std::set<std::pair<int, int>> pixels;
    for (const PixelColorInfo& info : cut) {
        pixels.insert(PixelOf(info.grassColor));
        // A position beyond the tile takes the zone of the border pixel it lands on, here in the
        // reeds on the right half.
        EXPECT_EQ(info.grassResistanceColor, kReeds);
    }
    EXPECT_EQ(pixels.size(), cut.size()) << "no pixel recorded twice";
    // Relative to the centre (8, 2), column 6 is reached in row 2 only and column 7 directly in
    // rows 1 to 3. Rows 0 and 4 of column 7 come from column 8, moved back onto the border.
    EXPECT_EQ(pixels, (std::set<std::pair<int, int>>{{6, 2}, {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}}));
    std::vector<ParticleSystem*> flying;
    scene.FindAll(flying);
    ASSERT_EQ(flying.size(), cut.size());
    // Column 7 has its corner at x = 3. An effect placed from the unclamped column 8 would start
    // at 4.
    for (ParticleSystem* effect : flying) EXPECT_LE(effect->GetTransform().Position().x, 3.0f);
}

TEST_F(TileInfoTest, EveryGrassPixelIsCountedExactlyOnceOverAnyStrokes) {
    // Far more effects than pixels, so an empty pool plays no part in this test.
    TileInfo& tile = MakeTile(1000);
    // The fixed seed repeats the same strokes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    // The tile ends at -4 and 4, so some centres can lie up to two units outside and the clamping
    // is exercised as well.
    std::uniform_real_distribution<float> where(-6, 6);
    std::uniform_int_distribution<int> radius(0, 3);
    // A multiset keeps repeats. If a pixel were recorded twice, its size would exceed that of the
    // plain set built from it below.
    std::multiset<std::pair<int, int>> counted;
    for (int stroke = 0; stroke < 60; ++stroke) {
        for (const PixelColorInfo& info : tile.DrawTile({where(random), 0, where(random)}, radius(random)))
            counted.insert(PixelOf(info.grassColor));
    }
    int cutInMask = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) cutInMask += tile.DrawableTexture()->GetPixel(x, y) == Color::White();
    // Catches both kinds of slip: a pixel turned white without an entry, and an entry without a
    // white pixel.
    EXPECT_EQ(static_cast<int>(counted.size()), cutInMask);
    const std::set<std::pair<int, int>> distinct(counted.begin(), counted.end());
    EXPECT_EQ(distinct.size(), counted.size());
    // Keeps the test from passing on strokes that hardly touch the tile: more than 32 of the 61
    // grass pixels must be cut.
    EXPECT_GT(cutInMask, kSide * kSide / 2) << "the strokes should have cut most of the tile";
    for (auto stone : kStone) EXPECT_EQ(counted.count(stone), 0u);
}

TEST_F(TileInfoTest, WithEveryEffectInFlightTheCutAndItsCountingGoOn) {
    TileInfo& tile = MakeTile(2);
    const std::vector<PixelColorInfo>& cut = tile.DrawTile(World(2, 2), 1);
    EXPECT_EQ(cut.size(), 5u);
    // Five pixels but two effects: the other three are cut and recorded without one.
    EXPECT_EQ(Launched(), 2);
    // (1, 2) is the last pixel of the stroke, so it shows that the loop went on after the pool ran
    // empty.
    EXPECT_EQ(tile.DrawableTexture()->GetPixel(1, 2), Color::White());
}

TEST_F(TileInfoTest, SetupFillsTheShadowSlotOnlyOfAFullSetOfRenderers) {
    // This scene is never woken, so the tile's creation step does not run on the null renderers
    // below.
    Scene local;
    TileInfo& tile = local.CreateObject("Tile").Add<TileInfo>();
    MeshRenderer& shadow = local.CreateObject("Shadow").Add<MeshRenderer>();
    auto mask = std::make_shared<Sprite>("m", Picture([](int, int) { return Color::Black(); }), 8.0f);
    auto zones = std::make_shared<Sprite>("z", Picture([](int, int) { return kMeadow; }), 8.0f);

    // Three slots are not a full set: the sprites are still stored, but the shadow must not
    // overwrite a shell's slot.
    tile._meshRenderers.assign(3, nullptr);
    tile.SetupTileInfo(mask, zones, &shadow);
    EXPECT_EQ(tile._drawbleSprite, mask);
    EXPECT_EQ(tile._zonesSprite, zones);
    EXPECT_EQ(tile._meshRenderers, (std::vector<MeshRenderer*>(3, nullptr)));

    tile._meshRenderers.assign(TileInfo::kRendererCount, nullptr);
    // With exactly kRendererCount slots the shadow takes the last one, and the slot before it
    // stays as it was.
    tile.SetupRenderers(&shadow);
    EXPECT_EQ(tile._meshRenderers.back(), &shadow);
    EXPECT_EQ(tile._meshRenderers[TileInfo::kRendererCount - 2], nullptr);
}

} // namespace
