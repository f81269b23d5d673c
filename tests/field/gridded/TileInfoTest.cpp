/*
 * Runs a gridded tile from waking to cutting. The tile takes its mask and grass from its own cell
 * of the field pictures and binds them to the materials of its renderers. A stroke then returns
 * the grass colours of the newly cut pixels and launches an effect for each from the pool. The
 * shadow is prepared and initialised by hand, in that order, since Init binds the mask that
 * PrepareTexture has made.
 */
#include "field/gridded/TileInfo.h"

#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/ReturnToPool.h"
#include "field/gridded/TileShadow.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"
#include "platform/Shader.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The field is 128 pixels wide, so both coordinates fit in a byte and each colour names its field
// pixel.
Color GrassAt(int x, int y) {
    return Color::FromBytes(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200);
}

class GriddedTileInfoTest : public testing::Test {
protected:
    // A 128-pixel field of 64-pixel tiles, 16 units wide; the tile sits on cell (1, 0).
    TileInfo& MakeTile() {
        SceneObject& target = scene.CreateObject("Trailer");
        effects = &scene.CreateObject("Effects").Add<ParticlePool>();
        effects->_capacity = 50;
        effects->_particleTarget = &target.GetTransform();
        effects->_effectTemplate = [](SceneObject& object) {
            object.Add<ParticleSystem>();
            object.Add<ReturnToPool>();
        };
        GrassPool& grassPool = scene.CreateObject("Grass pool").Add<GrassPool>();
        // Effects reach the tile by way of the grass pool, so both links have to be in place
        // before the scene wakes.
        grassPool._particlePool = effects;

        auto mask = std::make_shared<Texture>(128, 128);
        auto grass = std::make_shared<Texture>(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) grass->SetPixel(x, y, GrassAt(x, y));
        // Column 1 starts at field pixel 64, so the stone is at (21, 20) in the tile's own
        // coordinates.
        mask->SetPixel(64 + 21, 20, Color::FromBytes(50, 50, 50)); // a stone inside the tile's cell

        SceneObject& object = scene.CreateObject("Tile");
        TileInfo& tile = object.Add<TileInfo>();
        tile._drawableSprite = std::make_shared<Sprite>("field_mask", mask, 16.0f);
        tile._grassSprite = std::make_shared<Sprite>("field_grass", grass, 16.0f);
        tile._tilePos = {1, 0};
        // The field has 128 / 64 = 2 tiles on each side, so this one is 16 / 2 = 8 units wide.
        tile._tileSize = TileSize::x64;
        shared = std::make_shared<Material>();
        for (int i = 0; i < 2; ++i) {
            MeshRenderer& shell = scene.CreateObject("Shell", &object).Add<MeshRenderer>();
            // Both shells start from one shared material, which lets the tests tell a renderer's
            // own copy from the shared one.
            shell.sharedMaterial = shared;
            tile._meshRenderers.push_back(&shell);
        }
        tile._grassPool = &grassPool;
        scene.Wake();
        return tile;
    }

    Scene scene;
    ParticlePool* effects = nullptr;
    std::shared_ptr<Material> shared;
};

TEST_F(GriddedTileInfoTest, BeforeTheFirstFrameEveryOwnMaterialGetsBothTexturesAndTheSharedOneNone) {
    TileInfo& tile = MakeTile();
    ASSERT_EQ(tile.Materials().size(), 2u);
    // The textures are looked at after one short step, so binding them may wait until just before
    // the first frame.
    scene.Step(0.016f);
    for (Material* material : tile.Materials()) {
        EXPECT_NE(material, shared.get());
        EXPECT_EQ(material->GetTexture(PropertyId("Cut_texture")), tile.DrawableTexture());
        EXPECT_EQ(material->GetTexture(PropertyId("GrassTexture")), tile.GrassTexture());
    }
    // A mask on the shared material would also show on every other renderer that uses it.
    EXPECT_FALSE(shared->HasTexture(PropertyId("Cut_texture")));
    EXPECT_FLOAT_EQ(tile.BoundsSize(), 8.0f);
}

TEST_F(GriddedTileInfoTest, AStrokeRecordsTheGrassColourOfEachNewPixelOnce) {
    TileInfo& tile = MakeTile();
    // A pixel is 8 / 64 = 0.125 units wide, so 0.05 moves the point off the edge but keeps it
    // inside pixel 20.
    const Vector3 onPixel = tile.PixelCoordinatesToWorld(20, 20) + Vector3(0.05f, 0, 0.05f);
    const std::vector<Color>& cut = tile.DrawTile(onPixel, 1);
    // Centre, up, down, right (a stone, skipped), left; grass colours from the tile's cell of the field.
    const std::vector<Color> expected = {GrassAt(84, 20), GrassAt(84, 21), GrassAt(84, 19), GrassAt(83, 20)};
    // Comparing whole vectors checks the order as well. Tile pixel (20, 20) is field pixel (84,
    // 20), hence the 84.
    EXPECT_EQ(cut, expected);
    // 50 - 4 = 46: the stone takes no effect from the pool.
    EXPECT_EQ(effects->IdleCount(), 46);

    // Four of the five pixels are white by now and the fifth is the stone, so nothing is recorded
    // and no effect leaves the pool.
    EXPECT_TRUE(tile.DrawTile(onPixel, 1).empty());
    EXPECT_EQ(effects->IdleCount(), 46);
}

TEST_F(GriddedTileInfoTest, TheShadowBindsItsMaskToItsOwnMaterial) {
    // Called for its side effect: it creates the shared material that the shadow's renderer uses
    // below.
    MakeTile();
    SceneObject& object = scene.CreateObject("Shadow");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.sharedMaterial = shared;
    TileShadow& shadow = object.Add<TileShadow>();
    shadow._meshRenderer = &renderer;
    scene.Wake();
    // The sprite is a temporary that is gone after this statement, so the shadow has to take what
    // it needs during the call. At 64 pixels the picture is exactly one tile, cell (0, 0).
    shadow.PrepareTexture(TileSize::x64, Sprite("shadow", std::make_shared<Texture>(64, 64), 8.0f), {0, 0});
    shadow.Init();
    ASSERT_EQ(shadow.GetMaterial(), &renderer.GetMaterial());
    EXPECT_EQ(shadow.GetMaterial()->GetTexture(PropertyId("Cut_texture")), shadow.DrawableTexture());
    EXPECT_FALSE(shared->HasTexture(PropertyId("Cut_texture")));
}

} // namespace
