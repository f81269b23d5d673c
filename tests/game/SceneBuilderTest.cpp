// The game's scene built from the shipped content and the pictures the build made: wiring, the start's
// journey to the first level, then play.
#include "game/SceneBuilder.h"

#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/TileInfo.h"
#include "game/FieldContentLoader.h"
#include "game/FieldPrefab.h"
#include "levels/BridgeHandler.h"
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
#include <cmath>
#include <set>

namespace {

// The content is loaded once and shared by the whole suite, while the scene, its builder and the
// data folder are new for each test. Tests must therefore leave the shared content unchanged, and
// each one starts with the vehicle on the base before the journey.
class SceneBuilderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Ownership leaves the smart pointer here, and TearDownTestSuite deletes the pack after
        // the last test.
        s_content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR).release();
    }
    static void TearDownTestSuite() {
        delete s_content;
        s_content = nullptr;
    }

    void SetUp() override {
        // The data path is global to the process, so the old value is kept and put back in
        // TearDown. The new one has to be in place before Build.
        _previousData = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path()); // no tile restores an earlier run's cuts
        _builder = std::make_unique<SceneBuilder>(*_scene, *s_content);
        _builder->Build();
    }
    void TearDown() override {
        // The joystick is global too; a direction left set by Drive would steer the next test's
        // vehicle.
        Joystick::SetAxes(0, 0);
        // The builder goes before the scene it was built on, and the path is restored only after
        // both are gone, so nothing they might save while being destroyed lands in the previous
        // folder.
        _builder.reset();
        _scene.reset();
        Files::SetPersistentDataPath(_previousData);
    }

    // Holds one direction for a number of steps of 1/60 second, so 90 frames are 1.5 seconds. The
    // axes stay set afterwards; whoever steps the scene next without calling Drive still has them.
    void Drive(float horizontal, float vertical, int frames) {
        Joystick::SetAxes(horizontal, vertical);
        for (int i = 0; i < frames; ++i) _scene->Step(1.0f / 60.0f);
    }
    // Every run begins with the base carrying the vehicle to the current level: steps until the bridge has
    // given the wheel back. False if it never does.
    bool RideToTheFirstLevel() {
        // 600 steps are ten seconds of game time, a cap that turns a journey that never ends into
        // a failed assertion and not a hang.
        for (int i = 0; i < 600; ++i) {
            _scene->Step(1.0f / 60.0f);
            if (_builder->Vehicle().move->IsInputEnabled()) return true;
        }
        return false;
    }
    // Drives the vehicle from the deck over the bridge and through the gate into the first level's field.
    void DriveIntoTheField() {
        // Read once, so the ride must be over before this is called: the target would be out of
        // date if the level were placed afterwards.
        const Vector3 level = FirstLevel().level->GetTransform().Position();
        for (int i = 0; i < 600; ++i) {
            const Vector3 p = _builder->Vehicle().vehicle->GetTransform().Position();
            // The second component holds a distance along z, not y. The target lies 3 units past
            // the shore line, level with the middle of the field.
            const Vector2 toward{level.x - p.x, FieldContent::kShoreZ + 3.0f - p.z};
            // Only the distance along z decides when to stop. As it is at least 0.2 beyond this
            // line, the length below cannot be zero.
            if (toward.y < 0.2f) break;
            const float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
            // The direction is scaled to length 1 and worked out again after each frame, so the
            // vehicle steers back if it drifts off the line.
            Drive(toward.x / length, toward.y / length, 1);
        }
        Joystick::SetAxes(0, 0);
    }
    const LevelPrefab::Parts& FirstLevel() const { return _builder->Levels()[0]; }
    const FieldContentPack::Level& FirstContent() const { return s_content->levels[0]; }

    // Counts the pixels that were grass in the shipped picture, first channel 0, and no longer are
    // in the tile's live mask. Ground is nonzero in the picture already, so paths and beds never
    // count as cut.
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
        // Tiles and pictures are paired by index, which relies on the builder keeping the order of
        // the content.
        for (size_t i = 0; i < FirstLevel().tiles.size(); ++i)
            cut += CutPixels(*FirstLevel().tiles[i], *FirstContent().tilePictures[i].mask->GetTexture());
        return cut;
    }

    static inline FieldContentPack* s_content = nullptr;
    TempDir _data;
    std::string _previousData;
    // The test framework makes a new fixture object for each test, so this gives each one an empty
    // scene before SetUp runs.
    std::unique_ptr<Scene> _scene = std::make_unique<Scene>();
    std::unique_ptr<SceneBuilder> _builder;
};

TEST_F(SceneBuilderTest, EveryTileHasItsOwnMaterialBoundToItsPicturesAndATriggerOnTheTileLayer) {
    const PropertyId grassTexture("GrassTexture"), cutTexture("Cut_texture");
    _scene->Step(1.0f / 60.0f); // the roster places the first level
    const FieldContent& field = FirstContent().field;
    ASSERT_EQ(FirstLevel().tiles.size(), field.tiles.size());
    const Vector3 origin = FirstLevel().level->GetTransform().Position();
    EXPECT_EQ(origin, (Vector3{51.2f, 0, 0})) << "one slot to the right";
    std::set<const Material*> materials;
    for (size_t i = 0; i < FirstLevel().tiles.size(); ++i) {
        Tiled::TileInfo& tile = *FirstLevel().tiles[i];
        SCOPED_TRACE(tile.Object().Name());
        ASSERT_EQ(tile.MeshRenderers().size(), 1u);
        MeshRenderer& renderer = *tile.MeshRenderers()[0];
        EXPECT_EQ(renderer.mesh, "GrassTile");
        const Material* material = renderer.DrawnMaterial();
        // Compares material addresses: tiles sharing one would also share the cut texture, and
        // mowing one would show on the other.
        EXPECT_TRUE(materials.insert(material).second) << "a material shared with another tile";
        EXPECT_EQ(material->GetTexture(grassTexture), FirstContent().tilePictures[i].grass);
        // The grass picture comes straight from the content, but the cut texture must be the
        // tile's own drawable one, or mowing would not be seen.
        EXPECT_EQ(material->GetTexture(cutTexture), tile.DrawableTexture());
        EXPECT_EQ(tile.BoundsSize(), field.tileSize);
        EXPECT_EQ(tile.Object().Layer(), FieldPrefab::kTileLayer);
        const BoxCollider* area = tile.Get<BoxCollider>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isTrigger) << "a solid tile would stop the vehicle";
        EXPECT_EQ(tile.Object().GetTransform().Position(), origin + field.TileCenter(field.tiles[i]));
    }
    for (size_t l = 1; l < _builder->Levels().size(); ++l)
        EXPECT_FALSE(_builder->Levels()[l].level->ActiveSelf()) << "only the current level is shown";
}

TEST_F(SceneBuilderTest, TheGatherZoneCoversTheFieldAndTheFencesAreSolid) {
    SceneObject& zone = *FirstLevel().gatherZone;
    const FieldContent& field = FirstContent().field;
    EXPECT_EQ(zone.Tag(), "GatherZone");
    ASSERT_NE(zone.Get<BoxCollider>(), nullptr);
    EXPECT_TRUE(zone.Get<BoxCollider>()->isTrigger);
    EXPECT_GE(zone.Get<BoxCollider>()->size.x, field.Width());
    EXPECT_GE(zone.Get<BoxCollider>()->size.z, field.Depth());
    ASSERT_EQ(FirstLevel().fences.size(), field.fences.size());
    for (SceneObject* fence : FirstLevel().fences) {
        ASSERT_NE(fence->Get<BoxCollider>(), nullptr);
        EXPECT_FALSE(fence->Get<BoxCollider>()->isTrigger);
    }
}

// The bridge stands folded up while the base travels and lies open onto the island's shore once the player
// may drive.
TEST_F(SceneBuilderTest, TheBridgeIsFoldedForTheJourneyAndOpenOnArrival) {
    // Finds the hinge as the parent of the first mesh under the bridge. A change in how the
    // bridge's objects are nested can make this pick another object.
    const Transform& hinge = _builder->Base().bridge->Object().FindInChildren<MeshRenderer>()->Object().Parent()->GetTransform();
    // Reads the rotation anew at each call, as the angle in degrees between the hinge and its
    // unrotated pose: near 0 is open, large is folded.
    auto tilt = [&] { return Quaternion::Angle(hinge.LocalRotation(), Quaternion::Identity()); };
    _scene->Step(1.0f / 60.0f);
    EXPECT_GT(tilt(), 60.0f) << "folded up while the base sets off";
    ASSERT_TRUE(RideToTheFirstLevel());
    EXPECT_LT(tilt(), 1.0f) << "open onto the shore";
}

TEST_F(SceneBuilderTest, TheVehicleIsWiredAndRidesTheBaseToTheFirstLevel) {
    const VehiclePrefab::Parts& v = _builder->Vehicle();
    ASSERT_NE(v.move, nullptr);
    // Taken before any step, so it is the starting point from which the ride is measured.
    const Vector3 onDeck = v.vehicle->GetTransform().Position();
    ASSERT_TRUE(RideToTheFirstLevel()) << "the bridge never gave the wheel back";
    EXPECT_NEAR(v.vehicle->GetTransform().Position().x, onDeck.x + 51.2f, 0.01f) << "carried one slot along";
    EXPECT_NEAR(v.vehicle->GetTransform().Position().z, onDeck.z, 0.01f);
    // Compares addresses, so the cutter has to use the very table the first level names, not one
    // with equal values.
    EXPECT_EQ(v.drawing->GrassResistanceInfo(), &s_content->ResistanceTable(FirstContent().field));
    EXPECT_EQ(v.drawing->PenRadius(), s_content->upgrades.knifeSizes[0].knifeRadius);
    KnifeBlades* blades = v.vehicle->FindInChildren<KnifeBlades>();
    ASSERT_NE(blades, nullptr);
    EXPECT_EQ(static_cast<int>(blades->_blades.size()), s_content->upgrades.knifePowers.KnifePowersCount());
    EXPECT_EQ(blades->CurrentBladeIndex(), 0);
    EXPECT_EQ(_builder->Effects()->_particlePool->IdleCount(), s_content->vehicle.effectCapacity);
    EXPECT_EQ(_builder->Effects()->_particlePool->_particleTarget, v.load);

    // The readout shows a tenth of the capacity in whole numbers: 125 would read "/12". The
    // trailer itself keeps the full figure, as checked two lines further on.
    int shown = s_content->upgrades.trailerCapacities[0].trailerCapacity / 10;
    EXPECT_EQ(_builder->Hud().capacity->_text->GetText(), "/" + std::to_string(shown));
    EXPECT_EQ(v.playerTrailer->TrailerCapacity(), s_content->upgrades.trailerCapacities[0].trailerCapacity);
}

// On a landscape window and on a phone's portrait screen the readouts sit side by side near the top,
// inside the screen: the counter, then the capacity, with the slider below both.
TEST_F(SceneBuilderTest, TheTrailerReadoutsSitAtTheTopOfTheScreen) {
    const HudPrefab::Readouts& hud = _builder->Hud();
    // The rectangles are computed for the canvas size passed in, so both screen shapes are tried
    // without opening a window.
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
            // The readouts have to stay in the top quarter: above 180 on the 720 high canvas and
            // above 480 on the 1920 high one.
            EXPECT_LT(r.Bottom(), canvas.y * 0.25f);
        }
        EXPECT_LE(load.Right(), capacity.x);
        // The slider may overlap the lower of the two texts by up to one pixel, which leaves room
        // for rounding.
        EXPECT_GE(slider.y, std::max(load.Bottom(), capacity.Bottom()) - 1.0f);
    }
}

TEST_F(SceneBuilderTest, DrivingMowsTheFieldLoadsTheTrailerAndTheCameraFollows) {
    const VehiclePrefab::Parts& v = _builder->Vehicle();
    ASSERT_TRUE(RideToTheFirstLevel());
    DriveIntoTheField();
    Drive(0, 1, 30); // the cutter spins up inside the gather zone
    // Measured after the first half second, so the distance checked below covers only the 1.5
    // seconds that follow.
    Vector3 start = v.vehicle->GetTransform().Position();
    Drive(0, 1, 90);
    Vector3 now = v.vehicle->GetTransform().Position();
    EXPECT_GT(now.z - start.z, 2.0f) << "the vehicle did not drive forward";
    EXPECT_NEAR(now.x, start.x, 0.05f);
    EXPECT_GT(CutPixelsEverywhere(), 0);
    EXPECT_GT(v.playerTrailer->TotalGrassCount(), 0);
    // Inside the gather zone the camera has come down to the near view.
    Transform& camera = _builder->CameraRig()->FindInChildren<Camera>()->GetTransform();
    // An exact comparison, so the camera's move to the near view has to be finished by now, not
    // just under way.
    EXPECT_EQ(camera.LocalPosition(), s_content->vehicle.nearView);
    Vector3 rig = _builder->CameraRig()->GetTransform().Position();
    // The rig may lag behind the vehicle; it only has to be nearer to where the vehicle is now
    // than to where it started.
    EXPECT_LT((rig - now).Magnitude(), (rig - start).Magnitude());
    // The trailer trails behind the hitch.
    EXPECT_LT(v.trailer->GetTransform().Position().z, now.z);
}

TEST_F(SceneBuilderTest, TheFenceStopsTheVehicle) {
    const VehiclePrefab::Parts& v = _builder->Vehicle();
    ASSERT_TRUE(RideToTheFirstLevel());
    DriveIntoTheField();
    const float entered = v.vehicle->GetTransform().Position().x;
    const FieldContent& field = FirstContent().field;
    Drive(-1, 0, 480); // eight seconds towards the west fence
    // The field is centred on its level, so its west edge lies half a width to the left, and 0.4
    // more is allowed for the fence. A field 40 wide at x = 51.2 would give 51.2 - 20 - 0.4 =
    // 30.8.
    const float westFenceFace = FirstLevel().level->GetTransform().Position().x - field.Width() * 0.5f - 0.4f;
    EXPECT_GT(v.vehicle->GetTransform().Position().x, westFenceFace);
    // Without this a vehicle that never moved would pass the check above.
    EXPECT_LT(v.vehicle->GetTransform().Position().x, entered - 5.0f) << "it did not drive at all";
}

} // namespace
