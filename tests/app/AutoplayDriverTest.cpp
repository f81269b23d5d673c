// The autoplay driver: its stripes, its steering, and a drive over the shipped field.
#include "app/AutoplayDriver.h"

#include "app/AutoplayReport.h"
#include "app/LevelTally.h"
#include "app/SalesTally.h"
#include "app/WalletTally.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "mower/PlayerMove.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

// A trailer with room to spare, on a bare object: the driver only reads whether it is full.
struct Rig {
    Scene scene;
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    PlayerTrailer& trailer = vehicle.Add<PlayerTrailer>();
};

AutoplayDriver::Settings Area(Vector2 min, Vector2 max, float spacing) {
    AutoplayDriver::Settings s;
    s.areaMin = min;
    s.areaMax = max;
    s.laneSpacing = spacing;
    return s;
}

TEST(AutoplayDriverTest, StripesRunAlongZFromTheCornerNearestTheVehicle) {
    struct Case {
        Vector2 start;
        std::vector<Vector2> expected;
    } cases[] = {
        {{0.1f, 0.2f}, {{0, 0}, {0, 4}, {1, 4}, {1, 0}, {2, 0}, {2, 4}}},
        {{2.0f, 3.9f}, {{2, 4}, {2, 0}, {1, 0}, {1, 4}, {0, 4}, {0, 0}}},
        {{1.9f, 0.0f}, {{2, 0}, {2, 4}, {1, 4}, {1, 0}, {0, 0}, {0, 4}}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.vehicle.GetTransform().SetPosition({c.start.x, 0, c.start.y});
        AutoplayDriver driver(Area({0, 0}, {2, 4}, 1.0f), {}, rig.vehicle.GetTransform(), rig.trailer);
        ASSERT_EQ(driver.Waypoints().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(driver.Waypoints()[i], c.expected[i])
                << "from (" << c.start.x << ", " << c.start.y << ") #" << i;
    }
}

TEST(AutoplayDriverTest, SteersTowardsTheWaypointAndAwayFromANearFence) {
    Rig rig;
    rig.vehicle.GetTransform().SetPosition({0.5f, 0, 0});
    // One lane at x = 0.5 heading north, and a fence along x = 0, half a unit to the west.
    AutoplayDriver open(Area({0.5f, 0}, {0.5f, 10}, 1.0f), {}, rig.vehicle.GetTransform(), rig.trailer);
    open.Step(); // (0.5, 0) is reached at once; the next waypoint lies due north
    EXPECT_FLOAT_EQ(Joystick::GetAxis(Joystick::HORIZONTAL), 0.0f);
    EXPECT_FLOAT_EQ(Joystick::GetAxis(Joystick::VERTICAL), 1.0f);

    AutoplayDriver fenced(Area({0.5f, 0}, {0.5f, 10}, 1.0f), {{{0, 5}, {0.1f, 10}}},
                          rig.vehicle.GetTransform(), rig.trailer);
    fenced.Step();
    EXPECT_GT(Joystick::GetAxis(Joystick::HORIZONTAL), 0.1f) << "pushed east, away from the fence";
    EXPECT_GT(Joystick::GetAxis(Joystick::VERTICAL), 0.0f) << "still heading on";
    Joystick::SetAxes(0, 0);
}

class AutoplayFieldTest : public testing::Test {
protected:
    void SetUp() override {
        _previousData = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        _content = FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    }
    void TearDown() override {
        Joystick::SetAxes(0, 0);
        _builder.reset();
        _scene.reset();
        Files::SetPersistentDataPath(_previousData);
    }
    // Builds the scene, rides the base to the first level, drives through the gate and hands over to the
    // driver there.
    void Build() {
        _builder = std::make_unique<SceneBuilder>(*_scene, *_content);
        _builder->Build();
        for (int i = 0; i < 600 && !_builder->Vehicle().move->IsInputEnabled(); ++i) _scene->Step(1.0f / 60.0f);
        ASSERT_TRUE(_builder->Vehicle().move->IsInputEnabled());
        const float levelX = _builder->Levels()[0].level->GetTransform().Position().x;
        for (int i = 0; i < 600 && VehiclePosition().z < FieldContent::kShoreZ + 3.0f; ++i) {
            const Vector3 p = VehiclePosition();
            const Vector2 toward{levelX - p.x, FieldContent::kShoreZ + 3.5f - p.z};
            const float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
            Joystick::SetAxes(toward.x / length, toward.y / length);
            _scene->Step(1.0f / 60.0f);
        }
        _driver = std::make_unique<AutoplayDriver>(AutoplayDriver::ForLevel(*_builder, *_content, 0));
    }
    Vector3 VehiclePosition() const { return _builder->Vehicle().vehicle->GetTransform().Position(); }

    TempDir _data;
    SalesTally _sales;
    WalletTally _wallets;
    std::string _previousData;
    std::unique_ptr<FieldContentPack> _content;
    std::unique_ptr<Scene> _scene = std::make_unique<Scene>();
    std::unique_ptr<SceneBuilder> _builder;
    std::unique_ptr<AutoplayDriver> _driver;
};

// With a trailer that never fills, the driver mows stripe after stripe and never reaches a fence.
TEST_F(AutoplayFieldTest, MowsStripesInsideTheFences) {
    for (TrailerCapacity& row : _content->upgrades.trailerCapacities._trailerInfos)
        row.trailerInfo.trailerCapacity = 10'000'000;
    for (KnifeSize& row : _content->upgrades.knifeSizes._knifeSizes) row.knifeInfo.knifeRadius = 6;
    Build();
    const FieldContent& field = _content->levels[0].field;
    const Vector3 centre = _builder->Levels()[0].level->GetTransform().Position() + field.Center();
    const float inner = field.Width() * 0.5f - 0.2f; // the fences' inner faces
    for (int frame = 0; frame < 2400; ++frame) {
        _driver->Step();
        _scene->Step(1.0f / 60.0f);
        Vector3 p = VehiclePosition() - centre;
        ASSERT_LT(std::fabs(p.x), inner - 0.5f) << "frame " << frame;
        ASSERT_LT(std::fabs(p.z), inner - 0.5f) << "frame " << frame;
    }
    EXPECT_GE(_driver->CurrentWaypoint(), 6u) << "three stripes in forty seconds, from the gate";
    LevelTally levels(*_builder, 1.0f / 60.0f);
    nlohmann::json figures = AutoplayReport::Measure(*_builder, *_content, _sales, _wallets, levels, nullptr);
    // Three stripes of about 29 units, cut about 0.7 units wide, at 256 pixels a square unit; paths, beds
    // and stones are no grass.
    EXPECT_GT(figures["cut_pixels_total"].get<int>(), 3 * 29 * 0.7 * 256 * 0.8);
    EXPECT_LE(figures["cut_pixels_total"].get<int>() - figures["trailer_load"].get<int>(), 400)
        << "every cut pixel went to the trailer (but those cut driving in through the gate)";
}

TEST_F(AutoplayFieldTest, LetsGoOfTheStickOnceTheTrailerIsFull) {
    for (TrailerCapacity& row : _content->upgrades.trailerCapacities._trailerInfos)
        row.trailerInfo.trailerCapacity = 2'000; // full within a few seconds
    Build();
    int frame = 0;
    for (; frame < 600 && !_driver->Done(); ++frame) {
        _driver->Step();
        _scene->Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(_driver->Done());
    EXPECT_TRUE(_builder->Vehicle().playerTrailer->IsFull());
    _driver->Step();
    _scene->Step(1.0f / 60.0f);
    Vector3 before = VehiclePosition();
    for (int i = 0; i < 30; ++i) {
        _driver->Step();
        _scene->Step(1.0f / 60.0f);
    }
    EXPECT_EQ(VehiclePosition(), before) << "the vehicle stands still";
}

} // namespace
