// The field scene built from the shipped content and the pictures the build made: wiring, then play.
#include "game/SceneBuilder.h"

#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/TileInfo.h"
#include "game/FieldContentLoader.h"
#include "game/FieldPrefab.h"
#include "mower/KnifeBlades.h"
#include "mower/KnifeRotator.h"
#include "mower/PlayerDrawing.h"
#include "mower/PlayerMove.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Physics.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerCapacityText.h"
#include "ui/UITrailerLoadSlider.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

class SceneBuilderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR).release();
    }
    static void TearDownTestSuite() {
        delete s_content;
        s_content = nullptr;
    }

    void SetUp() override {
        _previousData = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path()); // no tile restores an earlier run's cuts
        _builder = std::make_unique<SceneBuilder>(*_scene, *s_content);
        _builder->Build();
    }
    void TearDown() override {
        Joystick::SetAxes(0, 0);
        _builder.reset();
        _scene.reset();
        Files::SetPersistentDataPath(_previousData);
    }

    void Drive(float horizontal, float vertical, int frames) {
        Joystick::SetAxes(horizontal, vertical);
        for (int i = 0; i < frames; ++i) _scene->Step(1.0f / 60.0f);
    }

    static int CutPixels(const Tiled::TileInfo& tile, const Texture& picture) {
        const Texture& mask = *tile.DrawableTexture();
        int cut = 0;
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x)
                if (picture.Pixel(x, y)[0] == 0 && mask.Pixel(x, y)[0] != 0) ++cut;
        return cut;
    }
    int CutPixelsEverywhere() const {
        int cut = 0;
        for (size_t i = 0; i < _builder->Tiles().size(); ++i)
            cut += CutPixels(*_builder->Tiles()[i], *s_content->tilePictures[i].mask->GetTexture());
        return cut;
    }

    static inline FieldContentPack* s_content = nullptr;
    TempDir _data;
    std::string _previousData;
    std::unique_ptr<Scene> _scene = std::make_unique<Scene>();
    std::unique_ptr<SceneBuilder> _builder;
};

TEST_F(SceneBuilderTest, EveryTileHasItsOwnMaterialBoundToItsPicturesAndATriggerOnTheTileLayer) {
    const PropertyId grassTexture("GrassTexture"), cutTexture("Cut_texture");
    ASSERT_EQ(_builder->Tiles().size(), s_content->field.tiles.size());
    std::set<const Material*> materials;
    for (size_t i = 0; i < _builder->Tiles().size(); ++i) {
        Tiled::TileInfo& tile = *_builder->Tiles()[i];
        SCOPED_TRACE(tile.Object().Name());
        ASSERT_EQ(tile.MeshRenderers().size(), 1u);
        MeshRenderer& renderer = *tile.MeshRenderers()[0];
        EXPECT_EQ(renderer.mesh, "GrassTile");
        const Material* material = renderer.DrawnMaterial();
        EXPECT_TRUE(materials.insert(material).second) << "a material shared with another tile";
        EXPECT_EQ(material->GetTexture(grassTexture), s_content->tilePictures[i].grass);
        EXPECT_EQ(material->GetTexture(cutTexture), tile.DrawableTexture());
        EXPECT_EQ(tile.BoundsSize(), s_content->field.tileSize);
        EXPECT_EQ(tile.Object().Layer(), FieldPrefab::kTileLayer);
        const BoxCollider* area = tile.Get<BoxCollider>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isTrigger) << "a solid tile would stop the vehicle";
        EXPECT_EQ(tile.Object().GetTransform().Position(),
                  s_content->field.TileCenter(s_content->field.tiles[i]));
    }
}

TEST_F(SceneBuilderTest, TheGatherZoneCoversTheFieldAndTheFencesAreSolid) {
    SceneObject& zone = *_builder->GatherZone();
    EXPECT_EQ(zone.Tag(), "GatherZone");
    ASSERT_NE(zone.Get<BoxCollider>(), nullptr);
    EXPECT_TRUE(zone.Get<BoxCollider>()->isTrigger);
    EXPECT_GE(zone.Get<BoxCollider>()->size.x, s_content->field.Width());
    EXPECT_GE(zone.Get<BoxCollider>()->size.z, s_content->field.Depth());
    ASSERT_EQ(_builder->Fences().size(), s_content->field.fences.size());
    for (SceneObject* fence : _builder->Fences()) {
        ASSERT_NE(fence->Get<BoxCollider>(), nullptr);
        EXPECT_FALSE(fence->Get<BoxCollider>()->isTrigger);
    }
}

TEST_F(SceneBuilderTest, TheVehicleIsWiredAndTheLevelHasStarted) {
    const VehiclePrefab::Parts& v = _builder->Vehicle();
    ASSERT_NE(v.move, nullptr);
    EXPECT_TRUE(v.move->IsInputEnabled());
    EXPECT_EQ(v.drawing->GrassResistanceInfo(), &s_content->ResistanceTable());
    EXPECT_EQ(v.drawing->PenRadius(), s_content->upgrades.knifeSizes[0].knifeRadius);
    KnifeBlades* blades = v.vehicle->FindInChildren<KnifeBlades>();
    ASSERT_NE(blades, nullptr);
    EXPECT_EQ(static_cast<int>(blades->_blades.size()), s_content->upgrades.knifePowers.KnifePowersCount());
    EXPECT_EQ(blades->CurrentBladeIndex(), 0);
    EXPECT_EQ(_builder->Effects()->_particlePool->IdleCount(), s_content->vehicle.effectCapacity);
    EXPECT_EQ(_builder->Effects()->_particlePool->_particleTarget, v.load);

    _scene->Step(1.0f / 60.0f); // the trailer sets its capacity before its first frame
    int shown = s_content->upgrades.trailerCapacities[0].trailerCapacity / 10;
    EXPECT_EQ(_builder->Hud().capacity->_text->GetText(), "/" + std::to_string(shown));
    EXPECT_EQ(v.playerTrailer->TrailerCapacity(), s_content->upgrades.trailerCapacities[0].trailerCapacity);
}

// On a landscape window and on a phone's portrait screen the readouts sit side by side near the top,
// inside the screen: the counter, then the capacity, with the slider below both.
TEST_F(SceneBuilderTest, TheTrailerReadoutsSitAtTheTopOfTheScreen) {
    const HudPrefab::Readouts& hud = _builder->Hud();
    for (Vector2 canvas : {Vector2{1280, 720}, Vector2{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(canvas.x) + "x" + std::to_string(canvas.y));
        Rect load = hud.collectedGrass->_text->ScreenRect(canvas.x, canvas.y);
        Rect capacity = hud.capacity->_text->ScreenRect(canvas.x, canvas.y);
        Rect slider = hud.loadSlider->_slider->ScreenRect(canvas.x, canvas.y);
        for (const Rect& r : {load, capacity, slider}) {
            EXPECT_GT(r.width, 0);
            EXPECT_GT(r.height, 0);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.Right(), canvas.x);
            EXPECT_GE(r.y, 0);
            EXPECT_LT(r.Bottom(), canvas.y * 0.25f);
        }
        EXPECT_LE(load.Right(), capacity.x);
        EXPECT_GE(slider.y, std::max(load.Bottom(), capacity.Bottom()) - 1.0f);
    }
}

TEST_F(SceneBuilderTest, DrivingMowsTheFieldLoadsTheTrailerAndTheCameraFollows) {
    const VehiclePrefab::Parts& v = _builder->Vehicle();
    Vector3 start = v.vehicle->GetTransform().Position();
    Drive(0, 1, 90);
    Vector3 now = v.vehicle->GetTransform().Position();
    EXPECT_GT(now.z - start.z, 2.0f) << "the vehicle did not drive forward";
    EXPECT_NEAR(now.x, start.x, 0.05f);
    EXPECT_GT(CutPixelsEverywhere(), 0);
    EXPECT_GT(v.playerTrailer->TotalGrassCount(), 0);
    // Inside the gather zone the camera has come down to the near view.
    Transform& camera = _builder->CameraRig()->FindInChildren<Camera>()->GetTransform();
    EXPECT_EQ(camera.LocalPosition(), s_content->vehicle.nearView);
    Vector3 rig = _builder->CameraRig()->GetTransform().Position();
    EXPECT_LT((rig - now).Magnitude(), (rig - start).Magnitude());
    // The trailer trails behind the hitch.
    EXPECT_LT(v.trailer->GetTransform().Position().z, now.z);
}

TEST_F(SceneBuilderTest, TheFenceStopsTheVehicle) {
    const VehiclePrefab::Parts& v = _builder->Vehicle();
    Drive(-1, 0, 240); // four seconds towards the west fence, two units away
    const FieldContent& field = s_content->field;
    float westFenceFace = -field.Width() * 0.5f - 0.4f;
    EXPECT_GT(v.vehicle->GetTransform().Position().x, westFenceFace);
    EXPECT_LT(v.vehicle->GetTransform().Position().x, field.vehicleStart.x - 0.5f)
        << "it did not drive at all";
}

} // namespace
