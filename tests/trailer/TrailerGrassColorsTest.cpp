/*
 * Follows units of grass into the load's colour texture, particles and sheaf growth. Waking picks
 * the look for the saved capacity level, then AddPixel paints the next texel and also feeds the
 * particles and the growth. Painting goes left to right and row by row, and past the end it stays
 * in the last row. Painted texels wait for ApplyTexture to be uploaded. Since the level is read at
 * waking, a test that needs one saves it before building its load.
 */
#include "trailer/TrailerGrassColors.h"

#include "foundation/ProgressStore.h"
#include "platform/Preferences.h"
#include "trailer/TrailerRig.h"

#include <gtest/gtest.h>

namespace {

// Unit i is painted (i % 256, i / 256, 7) in bytes, so every unit up to 65535 has a colour of its own.
Color UnitColor(int unit) {
    return Color::FromBytes(static_cast<uint8_t>(unit & 255), static_cast<uint8_t>(unit >> 8), 7);
}

// The trailer's load object alone: renderer, sheaf growth, particles and colours.
struct Load {
    SheafInfo table;
    Scene scene;
    SceneObject& object = scene.CreateObject("Load");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    AnimationPlayer& player = object.Add<AnimationPlayer>();
    TrailerGrassAnimationHandler& growth = object.Add<TrailerGrassAnimationHandler>();
    ParticleSystem& system = object.Add<ParticleSystem>();
    TrailerSheafParticles* particles = nullptr;
    TrailerGrassColors* colors = nullptr;
    int units = 0;

    Load(SheafInfo looks, int textureSize, int maxPixelsY, bool particlesFirst = false)
        : table(std::move(looks)) {
        renderer.sharedMaterial = std::make_shared<Material>();
        player.AddClip(AnimationClip("SheafBody", 1.0f, 10.0f));
        growth._animation = &player;
        system.playOnEnable = false;
        system.startLifetime = 1e6f; // seconds
        // Creation order is varied because the colours component passes the cap to the particles
        // component, and the result must not depend on which of the two wakes first.
        if (particlesFirst) AddParticles();
        colors = &object.Add<TrailerGrassColors>();
        colors->_renderer = &renderer;
        colors->_animationHandler = &growth;
        colors->_sheafInfo = &table;
        colors->_textureSize = textureSize;
        colors->_maxPixelsY = maxPixelsY;
        if (!particlesFirst) AddParticles();
        // The level's row and the texture size are taken here, so the fields above must be filled
        // in first.
        scene.Wake();
    }
    void AddParticles() {
        particles = &object.Add<TrailerSheafParticles>();
        particles->_particleEffect = &system;
    }
    // The unit number runs on across calls and across ResetSheafGrass, so a texel's colour tells
    // which unit painted it last.
    void Add(int count) {
        for (int i = 0; i < count; ++i) colors->AddPixel(UnitColor(units++));
    }
    Color Pixel(int x, int y) const { return colors->GrassColorTexture().GetPixel(x, y); }
};

class TrailerGrassColorsTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }
};

// A row holds the particle cap, pixels per texture row, horizontal texture scale and growth speed,
// in that order.
const SheafInfo kHundredWide = MakeSheafTable({{300, 100, 1.0f, 1.0f}});

} // namespace

TEST_F(TrailerGrassColorsTest, SetUpTakesTheSavedLevelsRowWhicheverComponentIsCreatedFirst) {
    ProgressStore::SaveTrailerCapacityLvl(1);
    for (bool particlesFirst : {true, false}) {
        // Level 1 selects the second row. Its cap of 60 gives a skip of 60 / 20 = 3.
        Load load(MakeSheafTable({{300, 100, 1.0f, 1.0f}, {60, 20, 0.5f, 0.25f}}), 32, 10, particlesFirst);
        EXPECT_EQ(load.colors->MaxPixelsX(), 20);
        EXPECT_EQ(load.renderer.sharedMaterial->GetTextureScale(PropertyId("_Color")), Vector2(0.5f, 1.0f));
        EXPECT_EQ(load.growth.Speed(), 0.25f);
        EXPECT_EQ(load.particles->ParticlesMaxCount(), 60);
        EXPECT_EQ(load.particles->ParticlesToSkip(), 3) << "particles first: " << particlesFirst;
        EXPECT_EQ(load.particles->BufferSize(), 60) << "particles first: " << particlesFirst;
        EXPECT_EQ(load.system.Capacity(), 60) << "particles first: " << particlesFirst;

        const Texture& texture = load.colors->GrassColorTexture();
        EXPECT_EQ(load.renderer.sharedMaterial->GetTexture(PropertyId("_Color")).get(), &texture);
        EXPECT_EQ(texture.Width(), 32);
        EXPECT_EQ(texture.Height(), 32);
        EXPECT_EQ(texture.wrapMode, TextureWrapMode::Clamp);

        // Units 61 and 62 are counted at the cap, 63 removes a particle and 64 refills its place.
        // The cycle repeats for 65 to 68, and 69 and 70 are merely counted, so the total ends at
        // 60.
        load.Add(70);
        EXPECT_EQ(load.system.ParticleCount(), 60) << "particles first: " << particlesFirst;
    }
}

TEST_F(TrailerGrassColorsTest, FillsRowByRowThenKeepsOverwritingTheLastRow) {
    Load load(kHundredWide, 256, 100);
    load.Add(101);
    EXPECT_EQ(load.Pixel(0, 1), UnitColor(100));
    EXPECT_EQ(load.Pixel(99, 0), UnitColor(99));
    EXPECT_EQ(load.colors->PixelPosX(), 1);
    EXPECT_EQ(load.colors->PixelPosY(), 1);

    // 10,000 units fill 100 rows of 100. The column wraps to 0, but the row stays at 99 instead of
    // moving on to 100, although the 256-texel texture has space there.
    load.Add(10000 - 101);
    EXPECT_EQ(load.colors->PixelPosX(), 0);
    EXPECT_EQ(load.colors->PixelPosY(), 99);
    EXPECT_EQ(load.Pixel(0, 99), UnitColor(9900));
    load.Add(2); // units 10,000 and 10,001 overwrite row 99 from its start
    EXPECT_EQ(load.Pixel(0, 99), UnitColor(10000));
    EXPECT_EQ(load.Pixel(1, 99), UnitColor(10001));
    EXPECT_EQ(load.Pixel(2, 99), UnitColor(9902));
    EXPECT_EQ(load.Pixel(0, 98), UnitColor(9800));
    // Column 100 lies just past the painted width and row 100 just past the painted height, so
    // both keep the black the texture started with.
    for (int y : {0, 50, 99}) EXPECT_EQ(load.Pixel(100, y), Color::Black()) << "column 100, row " << y;
    EXPECT_EQ(load.Pixel(0, 100), Color::Black());
}

TEST_F(TrailerGrassColorsTest, PaintedPixelsAreUploadedOnlyByApplyTexture) {
    Load load(kHundredWide, 256, 100);
    const uint64_t version = load.colors->GrassColorTexture().Version();
    load.Add(150);
    EXPECT_EQ(load.colors->GrassColorTexture().Version(), version);
    load.colors->ApplyTexture();
    EXPECT_EQ(load.colors->GrassColorTexture().Version(), version + 1);
    // 150 units at 100 per row touch rows 0 and 1. The range's end is exclusive, hence 2.
    EXPECT_EQ(load.colors->GrassColorTexture().ChangedRows(), (Texture::RowRange{0, 2}));
}

TEST_F(TrailerGrassColorsTest, RowsWiderOrMoreThanTheTextureAreCutToFit) {
    // Has to exist before the load, whose waking issues one warning for the width of 20 and one
    // for the height of 20, both cut to 8.
    WarningLog log;
    Load load(MakeSheafTable({{300, 20, 1.0f, 1.0f}}), 8, 20);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(load.colors->MaxPixelsX(), 8);
    load.Add(9);
    EXPECT_EQ(load.Pixel(0, 1), UnitColor(8));
    // This brings the total to 65. Unit 64 would start a ninth row, so it goes to the start of row
    // 7, over unit 56. Unit 55 = 6 * 8 + 7 remains at the end of row 6.
    load.Add(64 - 9 + 1); // the 65th unit: past the last of 8 rows
    EXPECT_EQ(load.colors->PixelPosY(), 7);
    EXPECT_EQ(load.Pixel(0, 7), UnitColor(64));
    EXPECT_EQ(load.Pixel(7, 6), UnitColor(55));
}

TEST_F(TrailerGrassColorsTest, ResetRestartsAtTheOriginAndLeavesOldPixelsUntilOverwritten) {
    Load load(MakeSheafTable({{300, 10, 1.0f, 1.0f}}), 16, 5);
    // Units 0 to 9 fill row 0 and 10 to 14 begin row 1. Growth at one frame per unit stops at the
    // clip's 10 frames.
    load.Add(15);
    ASSERT_EQ(load.growth.CurrentFrame(), 10);
    load.colors->ResetSheafGrass();
    EXPECT_EQ(load.system.ParticleCount(), 0);
    EXPECT_EQ(load.growth.CurrentFrame(), 0);

    // Unit 15 replaces unit 0 at the origin. Units 1 and 14 are still in place, so the reset moved
    // the write position without clearing the texture.
    load.Add(1);
    EXPECT_EQ(load.Pixel(0, 0), UnitColor(15));
    EXPECT_EQ(load.Pixel(1, 0), UnitColor(1));
    EXPECT_EQ(load.Pixel(4, 1), UnitColor(14));
    EXPECT_EQ(load.system.ParticleCount(), 1);
    EXPECT_EQ(load.growth.CurrentFrame(), 1);
}

TEST_F(TrailerGrassColorsTest, SavedLevelPastTheSheafTableTakesItsLastRow) {
    // The table has rows for levels 0 and 1 alone, so level 4 falls back to the second row instead
    // of failing.
    ProgressStore::SaveTrailerCapacityLvl(4);
    Load load(MakeSheafTable({{60, 20, 0.5f, 0.25f}, {80, 30, 0.6f, 0.5f}}), 256, 100);
    EXPECT_EQ(load.colors->MaxPixelsX(), 30);
    EXPECT_EQ(load.growth.Speed(), 0.5f);
    EXPECT_EQ(load.particles->ParticlesMaxCount(), 80);
}
