/*
 * Builds the upgrade station as a base zone with an upgrade component and a set of plain meshes.
 * BaseZone supplies the zone's object and parking point, UpgradeZone is added to that object and
 * told where to park, and BuildLooks then hangs the pad, garage and sign on it. The layout gives
 * world positions, so BuildLooks needs the station already in its place.
 */
#include "game/UpgradeStationPrefab.h"

#include "game/BaseZone.h"
#include "game/FieldPrefab.h"
#include "platform/Runtime.h"
#include "upgrades/UpgradeZone.h"

using BaseZone::Ground;

namespace {

constexpr Color kPad{0.25f, 0.6f, 0.9f, 1};
constexpr Color kPadRing{0.95f, 0.95f, 0.98f, 1};
constexpr Color kWall{0.82f, 0.88f, 0.94f, 1};
constexpr Color kRoof{0.2f, 0.42f, 0.75f, 1};
constexpr Color kSign{1.0f, 0.72f, 0.18f, 1};
constexpr Color kWrench{0.3f, 0.32f, 0.36f, 1};

// An open-fronted garage facing the pad, and above it a sign with a wrench on it.
void BuildLooks(Scene& scene, SceneObject& station, const BaseContent::Station& content) {
    const Vector3 origin = station.GetTransform().Position();
    // Turns a world point into an offset from the station by subtraction alone, which holds only
    // while the station is neither turned nor scaled.
    auto local = [&](Vector2 world, float y) { return Ground(world, y) - origin; };
    FieldPrefab::AddMesh(scene, station, "Pad ring", "Disc", local(content.parking, 0.015f), {3.4f, 1, 3.4f},
                         kPadRing);
    // Lies 0.005 above the ring so the two discs do not flicker; being 0.4 smaller across, it
    // leaves a rim 0.2 wide.
    FieldPrefab::AddMesh(scene, station, "Pad", "Disc", local(content.parking, 0.02f), {3.0f, 1, 3.0f}, kPad);

    const BaseContent::Area& garage = content.building;
    const float height = 2.4f;
    // The edge with the lowest y in the layout. The wall is 0.3 thick and moved in by 0.15, so its
    // outer face lies on this edge; no wall is built opposite.
    const float back = garage.center.y - garage.size.y * 0.5f;
    FieldPrefab::AddMesh(scene, station, "Back wall", "Box", local({garage.center.x, back + 0.15f}, height * 0.5f),
                         {garage.size.x, height, 0.3f}, kWall);
    for (float side : {-0.5f, 0.5f}) {
        // Taking off one thickness keeps the outer faces on the building's edge: at a width of 4
        // the centres are 1.85 out and the faces 2.
        const Vector2 wall{garage.center.x + side * (garage.size.x - 0.3f), garage.center.y};
        FieldPrefab::AddMesh(scene, station, "Side wall", "Box", local(wall, height * 0.5f),
                             {0.3f, height, garage.size.y}, kWall);
    }
    // The slab is centred 0.15 above the walls and 0.3 thick, so its underside rests on them, and
    // it overhangs 0.2 on each side.
    FieldPrefab::AddMesh(scene, station, "Roof", "Box", local(garage.center, height + 0.15f),
                         {garage.size.x + 0.4f, 0.3f, garage.size.y + 0.4f}, kRoof);

    const Vector2 sign{garage.center.x, garage.center.y + garage.size.y * 0.5f};
    FieldPrefab::AddMesh(scene, station, "Sign", "Box", local(sign, height + 1.0f), {3.2f, 1.3f, 0.2f}, kSign);
    SceneObject& wrench = scene.CreateObject("Wrench", &station);
    // The sign's face is 0.1 from its centre, and the handle is 0.08 deep, so at 0.14 its back
    // just meets the face.
    wrench.GetTransform().SetLocalPosition(local(sign, height + 1.0f) + Vector3{0, 0, 0.14f});
    wrench.GetTransform().SetLocalRotation(Quaternion::AngleAxis(35.0f, Vector3::Forward()));
    FieldPrefab::AddMesh(scene, wrench, "Handle", "Box", {0, 0, 0}, {2.0f, 0.26f, 0.08f}, kWrench);
    for (float end : {-1.0f, 1.0f}) {
        FieldPrefab::AddMesh(scene, wrench, "Jaw", "Cylinder", {end, 0, 0}, {0.55f, 0.08f, 0.55f}, kWrench);
        FieldPrefab::AddMesh(scene, wrench, "Jaw gap", "Box", {end * 1.18f, 0, 0.01f}, {0.3f, 0.2f, 0.09f}, kSign);
    }
}

} // namespace

UpgradeStationPrefab::Parts UpgradeStationPrefab::Build(Scene& scene, const BaseContent::Station& content,
                                                        SceneObject* parent) {
    const BaseZone::Parts parts = BaseZone::Build(scene, "Upgrade station", content.trigger, content.parking, parent);
    SceneObject& station = *parts.zone;
    UpgradeZone& zone = station.Add<UpgradeZone>();
    zone._targetPoint = parts.parking;
    BuildLooks(scene, station, content);
    return {&station, &zone};
}
