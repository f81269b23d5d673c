/*
 * Checks where a tile's shadow gets its cut mask and where it puts it. The mask is restored from
 * the PNG in the data folder that carries the sprite's name, and Init binds it to the renderer's
 * own material as "Cut_texture". The renderer and sprite are therefore set before waking, and Init
 * is called after it. A shadow without a renderer logs one error and ends up with no material.
 */
#include "field/TileShadow.h"

#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Runtime.h"
#include "platform/Shader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tiled::TileShadow;

class TileShadowTest : public testing::Test {
protected:
    // Redirects the process-wide data path, so the saved picture is written to and read from a
    // folder of this test alone.
    void SetUp() override {
        previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(dataFolder.Path());
    }
    void TearDown() override { Files::SetPersistentDataPath(previousDataPath); }

    TempDir dataFolder;
    std::string previousDataPath;
    Scene scene;
};

TEST_F(TileShadowTest, InitBindsTheRestoredMaskToTheRenderersOwnMaterial) {
    // A saved shadow with one pixel cut, as an earlier session left it.
    Texture saved(4, 4);
    saved.SetPixel(1, 2, Color::White());
    std::vector<uint8_t> png = ImageIO::EncodePng(saved);
    // The file must exist before the shadow wakes, and its name has to be the sprite's name plus
    // ".png" to be found.
    ASSERT_TRUE(Files::WriteAllBytes(Files::Join(dataFolder.Path(), "shadow_0.png"), png));

    SceneObject& object = scene.CreateObject("Shadow");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    renderer.sharedMaterial = shared;
    TileShadow& shadow = object.Add<TileShadow>();
    shadow._meshRenderer = &renderer;
    // The sprite's own picture is blank, so a white pixel in the mask can only come from the file.
    shadow._drawableSprite = std::make_shared<Sprite>("shadow_0", std::make_shared<Texture>(4, 4), 2.0f);
    scene.Wake();

    shadow.Init();
    ASSERT_NE(shadow.DrawableTexture(), nullptr);
    EXPECT_EQ(shadow.DrawableTexture()->GetPixel(1, 2), Color::White());
    // The mirror image of the cut pixel: white here would mean that x and y were swapped on the
    // way through the PNG.
    EXPECT_EQ(shadow.DrawableTexture()->GetPixel(2, 1), Color::Black());
    ASSERT_EQ(shadow.GetMaterial(), &renderer.GetMaterial());
    EXPECT_EQ(shadow.GetMaterial()->GetTexture(PropertyId("Cut_texture")), shadow.DrawableTexture());
    EXPECT_FALSE(shared->HasTexture(PropertyId("Cut_texture"))) << "no other renderer sees the shadow's mask";
}

TEST_F(TileShadowTest, WithoutARendererInitLogsAndBindsNothing) {
    TileShadow& shadow = scene.CreateObject("Shadow").Add<TileShadow>();
    shadow._drawableSprite = std::make_shared<Sprite>("shadow_1", std::make_shared<Texture>(4, 4), 2.0f);
    scene.Wake();
    std::vector<std::string> errors;
    // The sink holds a reference to the local list, so the previous one is put back as soon as
    // Init returns.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    shadow.Init();
    Log::SetSink(previous);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(shadow.GetMaterial(), nullptr);
}

} // namespace
