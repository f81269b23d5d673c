/*
 * Hands a map zone's trigger handler a collider directly, without any physics step, and watches
 * what happens to the vehicle. The zone's event is raised only for a vehicle whose input is on,
 * and that vehicle then loses its input and its direction. Every case gets its own field, while
 * the fixture keeps saved data in a temporary directory.
 */
#include "levels/MapZone.h"

#include "mower/PlayerMove.h"
#include "platform/Files.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Subscribed by its own address for as long as it lives, so a counter from one case hears nothing
// of the next.
struct EnteredCount {
    int count = 0;
    EnteredCount() { MapZone::OnMapZoneEntered.Subscribe<&EnteredCount::On>(this); }
    ~EnteredCount() { MapZone::OnMapZoneEntered.Unsubscribe<&EnteredCount::On>(this); }
    void On() { ++count; }
};

class MapZoneTest : public testing::Test {
protected:
    void SetUp() override {
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        Preferences::Close();
    }
    // Runs before the fixture's members are destroyed, so the path no longer points at the
    // temporary directory when that goes.
    void TearDown() override { Files::SetPersistentDataPath(_previousDataPath); }

    TempDir _data;
    std::string _previousDataPath;
};

} // namespace

TEST_F(MapZoneTest, VehicleUnderThePlayersControlIsStoppedAndTheSelectorOpens) {
    struct Case {
        const char* name;
        bool inputOn;   // off: being driven to the factory or the station, or riding the platform
        bool isVehicle; // or a crate
        bool opens;
    } cases[] = {
        {"the player's vehicle", true, true, true},
        {"a vehicle whose input is already off", false, true, false},
        {"a crate", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MowingScene field;
        MapZone& zone = field.scene.CreateObject("Map").Add<MapZone>();
        SceneObject& crate = field.scene.CreateObject("Crate");
        Collider& crateCollider = crate.Add<BoxCollider>();
        field.Wake();
        field.HandOverGrassTable();
        if (c.inputOn) field.EnableInput();
        EnteredCount entered;

        zone.OnTriggerEnter(c.isVehicle ? *field.vehicle->Get<Collider>() : crateCollider);
        EXPECT_EQ(entered.count, c.opens ? 1 : 0);
        // Input survives only where it was on and nothing opened: the crate case expects true,
        // both vehicle cases false.
        EXPECT_EQ(field.move->IsInputEnabled(), c.inputOn && !c.opens);
        if (c.opens) {
            EXPECT_TRUE(field.move->Direction() == Vector3::Zero());
        }
    }
}
