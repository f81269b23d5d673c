// Renders a small fixture field through the real window path (SDL's offscreen driver when there is no
// display) and reads the picture back: grass where it stands, mowed ground where the mask is cut, on the
// correct side of the screen, under a sky, with widgets drawn on top.

#include "app/WindowRunner.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/ParticleSystem.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "render/Renderer.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Average {
    double r = 0, g = 0, b = 0;
};

Average AverageOf(const Texture& picture, int x0, int y0, int x1, int y1) {
    Average a;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const uint8_t* p = picture.Pixel(x, y);
            a.r += p[0], a.g += p[1], a.b += p[2];
        }
    a.r /= n, a.g /= n, a.b /= n;
    return a;
}

// An 8 x 8 tile at the origin whose mask is cut on its -x half, seen from behind and above.
class OffscreenRenderTest : public testing::Test {
protected:
    void BuildField(Scene& scene) {
        SceneObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.Add<Camera>().fieldOfView = 55.0f;
        cameraObject.GetTransform().SetPosition({0, 5, -7});
        cameraObject.GetTransform().LookAlong(Vector3{0, -5, 7}.Normalized());

        auto grass = std::make_shared<Texture>(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) grass->SetPixel(x, y, {0.28f + 0.004f * x, 0.66f, 0.18f, 1});
        _mask = std::make_shared<Texture>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 32; ++x) _mask->SetPixel(x, y, Color::White());
        _mask->Apply();

        SceneObject& tile = scene.CreateObject("Tile");
        tile.GetTransform().SetLocalScale({8, 1, 8});
        auto& renderer = tile.Add<MeshRenderer>();
        renderer.mesh = "GrassTile";
        renderer.sharedMaterial = std::make_shared<Material>();
        renderer.sharedMaterial->SetTexture(PropertyId("GrassTexture"), grass);
        renderer.sharedMaterial->SetTexture(PropertyId("Cut_texture"), _mask);

        SceneObject& box = scene.CreateObject("Vehicle");
        box.GetTransform().SetPosition({0, 0.4f, 1.5f});
        box.GetTransform().SetLocalScale({0.8f, 0.6f, 1.2f});
        auto& body = box.Add<MeshRenderer>();
        body.mesh = "Box";
        body.GetMaterial().SetColor(PropertyId("_BaseColor"), {0.9f, 0.2f, 0.15f, 1});

        SceneObject& label = scene.CreateObject("Label");
        auto& text = label.Add<Text>();
        text.Place({0.5f, 0.0f}, {0, 120}, {600, 160});
        text.fontSize = 120;
        text.SetText("12/50");

        // Placed by fractions of the canvas alone, so their pixels are known at any size.
        SceneObject& bar = scene.CreateObject("Load");
        auto& slider = bar.Add<Slider>();
        slider.anchorMin = {0.0f, 0.9f};
        slider.SetValue(0.5f);
        SceneObject& buy = scene.CreateObject("Buy");
        buy.Add<Button>().anchorMax = {0.2f, 0.2f};
        scene.Wake();
    }

    std::unique_ptr<WindowRunner> Open(const std::string& shot, int width, int height) {
        LaunchOptions options;
        options.screenshot = shot;
        options.width = width;
        options.height = height;
        std::string error;
        auto runner = WindowRunner::Open(options, &error);
        EXPECT_TRUE(runner) << error;
        return runner;
    }

    std::shared_ptr<Texture> _mask;
    TempDir _dir;
};

TEST_F(OffscreenRenderTest, DrawsStandingGrassAndMowedGroundWhereTheMaskSays) {
    std::string shot = _dir.File("field.png");
    if (const char* keep = std::getenv("MOWFIELD_KEEP_SHOT")) shot = keep;
    auto runner = Open(shot, 320, 180);
    ASSERT_TRUE(runner);
    Scene scene;
    BuildField(scene);
    FrameStats stats;
    WindowRunner::Result result = runner->Run(scene, 2, stats);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.frames, 2);

    auto bytes = Files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes);
    std::string error;
    auto picture = ImageIO::DecodePng(*bytes, &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->Width(), 320);
    ASSERT_EQ(picture->Height(), 180);

    // The world's +x is the screen's right: the cut half (-x) lies on the left.
    Average mowed = AverageOf(*picture, 60, 125, 140, 158);
    Average standing = AverageOf(*picture, 180, 125, 260, 158);
    EXPECT_GT(standing.g, standing.r * 1.4) << "standing grass is green";
    EXPECT_GT(standing.g, mowed.g + 15) << "mowed ground is darker than the grass";
    EXPECT_GT(mowed.r / mowed.g, standing.r / standing.g) << "mowed ground leans to brown";

    Average sky = AverageOf(*picture, 290, 10, 318, 30);
    EXPECT_GT(sky.b, sky.g);
    EXPECT_GT(sky.b, 180);

    // Widgets land at their rectangles: the slider filled to half its width, the button a warm panel.
    const uint8_t* filled = picture->Pixel(80, 171);
    const uint8_t* empty = picture->Pixel(260, 171);
    EXPECT_GT(filled[0], 150);
    EXPECT_LT(filled[2], 110);
    EXPECT_LT(empty[0], 100) << "past the value the bar is dark";
    const uint8_t* button = picture->Pixel(32, 18);
    EXPECT_GT(button[0], 200);
    EXPECT_LT(button[2], 90);

    // The tile is one instanced draw of its shells, the box one draw, the label at least one more.
    const DrawList& list = runner->GetRenderer().LastDrawList();
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.meshes[0].instances, 32);
    EXPECT_GE(result.drawCalls, 3);
}

TEST_F(OffscreenRenderTest, UploadsOnlyTheRowsAStrokeChanged) {
    auto runner = Open(_dir.File("stroke.png"), 160, 90);
    ASSERT_TRUE(runner);
    Scene scene;
    BuildField(scene);
    FrameStats stats;
    runner->Run(scene, 1, stats);
    // Cut a band across the standing half, then render again: the band must show without a full upload.
    for (int y = 20; y < 24; ++y)
        for (int x = 32; x < 64; ++x) _mask->SetPixel(x, y, Color::White());
    _mask->Apply();
    EXPECT_EQ(_mask->ChangedRows(), (Texture::RowRange{20, 24}));
    runner->Run(scene, 1, stats);
    EXPECT_TRUE(_mask->ChangedRows().Empty()) << "the renderer took the changed rows";
}

} // namespace
