/*
 * Checks the upgrade station in a running mowing scene: entering its trigger raises the entered
 * event, takes input from the player, drives the vehicle to the parking point and opens the panel.
 * Input comes back only when the panel closes, not on arrival. The scene is built and woken with
 * the trigger off, and switching the trigger on later starts the sequence. A collider that does
 * not belong to the vehicle must change nothing.
 */
#include "upgrades/UpgradeZone.h"

#include "mower/PlayerMove.h"
#include "platform/Files.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/UIUpgradeView.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct EnteredCount {
    int count = 0;
    EnteredCount() { UpgradeZone::OnUpgradeZoneEntered.Subscribe<&EnteredCount::On>(this); }
    ~EnteredCount() { UpgradeZone::OnUpgradeZoneEntered.Unsubscribe<&EnteredCount::On>(this); }
    void On() { ++count; }
};

// The mowing field with a station around the vehicle's start (its trigger off until a test switches it
// on), the parking point 4 units along +z, and the upgrade panel, closed.
class UpgradeZoneTest : public testing::Test {
protected:
    void SetUp() override {
        // The data path is global to the process, so the old one is kept for TearDown to put back.
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        ASSERT_TRUE(Preferences::Open(_prefs.Path()));
    }
    void TearDown() override {
        // The temporary folders are members and are destroyed after TearDown, so the preferences
        // close while their folder still exists.
        Preferences::Close();
        Files::SetPersistentDataPath(_previousDataPath);
    }

    struct Station {
        UpgradeZone* zone = nullptr;
        BoxCollider* trigger = nullptr;
        UIUpgradeView* panel = nullptr;
        Vector3 parking;
    };

    static Station BuildStation(MowingScene& field) {
        Station station;
        SceneObject& object = field.scene.CreateObject("Station");
        object.GetTransform().SetPosition(field.options.vehicleStart);
        station.trigger = &object.Add<BoxCollider>();
        station.trigger->isTrigger = true;
        station.trigger->size = {3, 1, 3};
        // The box surrounds the vehicle's start, so an enabled trigger could fire during the setup
        // steps, before a test is ready to count.
        station.trigger->SetEnabled(false);
        station.zone = &object.Add<UpgradeZone>();

        SceneObject& point = field.scene.CreateObject("Parking");
        station.parking = field.options.vehicleStart + Vector3(0, 0, 4);
        point.GetTransform().SetPosition(station.parking);
        station.zone->_targetPoint = &point.GetTransform();

        SceneObject& canvas = field.scene.CreateObject("Canvas");
        SceneObject& view = field.scene.CreateObject("UpgradeView", &canvas);
        view.SetActive(false);
        // The component sits on the canvas, not on the hidden view, so it stays active and can
        // hear the station.
        station.panel = &canvas.Add<UIUpgradeView>();
        station.panel->_view = &view;
        return station;
    }

    TempDir _data, _prefs;
    std::string _previousDataPath;
};

} // namespace

TEST_F(UpgradeZoneTest, VehicleDrivingInIsParkedAndGetsThePanelWhateverItCarries) {
    struct Case {
        const char* name;
        bool fullTrailer;
    } cases[] = {{"empty trailer", false}, {"full trailer", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MowingSceneOptions options;
        // A capacity of 5 lets five pieces of grass fill the trailer below.
        options.capacities = {5};
        MowingScene field(options);
        Station station = BuildStation(field);
        field.Wake();
        field.HandOverGrassTable();
        field.EnableInput();
        field.Step(); // the trailer's capacity is set up
        if (c.fullTrailer) {
            for (int i = 0; i < 5; ++i) field.trailer->AddGrass(GrassLevel::LVL_1, Color(0, 1, 0));
            ASSERT_TRUE(field.trailer->IsFull());
        }
        // Counts from just before the trigger is switched on.
        EnteredCount entered;

        station.trigger->SetEnabled(true);
        field.Step();
        EXPECT_EQ(entered.count, 1);
        EXPECT_TRUE(station.panel->IsOpen());
        EXPECT_FALSE(field.move->IsInputEnabled());
        // The parking point differs from the start only by +4 in z, which gives this unit
        // direction.
        EXPECT_TRUE(field.move->Direction() == Vector3(0, 0, 1)) << "towards the parking point";

        field.Step(120);
        const Vector3 parked = field.vehicle->GetTransform().Position() - station.parking;
        // The limit is on the squared distance, so the vehicle may stop about 0.7 units away;
        // height is left out.
        EXPECT_LT(parked.x * parked.x + parked.z * parked.z, 0.5f) << "driven to the parking point";
        EXPECT_FALSE(field.move->IsInputEnabled()) << "parked, still waiting for the panel";

        station.panel->DisableView();
        EXPECT_TRUE(field.move->IsInputEnabled());
        EXPECT_FALSE(station.panel->IsOpen());
        // The parking point lies 2.5 units beyond the edge of the box (4 - 1.5), and neither the
        // drive nor the close may count as another entry.
        EXPECT_EQ(entered.count, 1);
    }
}

TEST_F(UpgradeZoneTest, ColliderThatIsNotTheVehicleIsIgnored) {
    MowingScene field;
    Station station = BuildStation(field);
    SceneObject& crate = field.scene.CreateObject("Crate");
    BoxCollider& crateCollider = crate.Add<BoxCollider>();
    field.Wake();
    field.EnableInput();
    EnteredCount entered;

    // The handler is called directly because the trigger is still off; this tests the check on the
    // collider alone, without physics.
    station.zone->OnTriggerEnter(crateCollider);
    EXPECT_EQ(entered.count, 0);
    EXPECT_FALSE(station.panel->IsOpen());
    EXPECT_TRUE(field.move->IsInputEnabled());
}
