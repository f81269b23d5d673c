/*
 * Builds the water and the home base from the loaded layout and returns pointers to the pieces
 * that other code drives. The water is an object at the top of the scene, while the deck, bridge,
 * factory, station and map zone are all created under one base object, which also gets the
 * components for the journey. The bridge's movement is a closed cycle of four animator states: two
 * triggers start the movements and the end of each moving clip leads on to a resting state.
 */
#include "game/BasePrefab.h"

#include "game/BaseZone.h"
#include "game/FieldContentPack.h"
#include "game/FieldPrefab.h"
#include "levels/BridgeHandler.h"
#include "levels/BridgeRaiseState.h"
#include "levels/MapZone.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "levels/PlatformRiders.h"
#include "levels/WaterTiles.h"
#include "platform/Animation.h"
#include "platform/Runtime.h"

#include <memory>

namespace {

constexpr float kFoldedDegrees = -80.0f; // the bridge stands nearly upright while the base travels
constexpr Color kMapPad{0.95f, 0.82f, 0.35f, 1};
constexpr Color kMapBoard{0.3f, 0.55f, 0.35f, 1};
constexpr Color kMapPaper{0.96f, 0.92f, 0.8f, 1};

// A slab of boards: the surface and a darker rim under its edge, a little above the ground.
void BuildSlab(Scene& scene, SceneObject& parent, const char* name, Vector3 center, Vector2 size, Color color,
               float height) {
    // `center` lies at the slab's underside, so the box is lifted by half its height to rest on
    // it.
    const Vector3 at = center + Vector3{0, height * 0.5f, 0};
    const Color rim{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1};
    // The rim sticks out 0.15 on each side and sits 0.01 lower. Without that drop its top would
    // lie in the same plane as the surface's top.
    FieldPrefab::AddMesh(scene, parent, std::string(name) + " rim", "Box", at - Vector3{0, 0.01f, 0},
                         {size.x + 0.3f, height, size.y + 0.3f}, rim);
    FieldPrefab::AddMesh(scene, parent, name, "Box", at, {size.x, height, size.y}, color);
    // Board joints across the slab's long side.
    const bool alongX = size.x >= size.y;
    const float length = alongX ? size.x : size.y;
    // The number of boards, each at least 1.6 long; the loop draws the lines between them, one
    // fewer. A length of 10 gives 6 boards and 5 joints, the first at -5 + 10/6, about -3.33. A
    // length below 3.2 gives no joint at all.
    const int joints = static_cast<int>(length / 1.6f);
    for (int i = 1; i < joints; ++i) {
        const float along = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(joints);
        const Vector3 offset = alongX ? Vector3{along, height * 0.5f + 0.002f, 0} : Vector3{0, height * 0.5f + 0.002f, along};
        const Vector3 joint = alongX ? Vector3{0.05f, 0.004f, size.y} : Vector3{size.x, 0.004f, 0.05f};
        FieldPrefab::AddMesh(scene, parent, "Joint", "Box", at + offset, joint, rim);
    }
}

// A clip that turns the hinge about the x axis from one angle to the other. With 0 seconds both
// keys fall at time 0, so a resting clip must pass the same angle twice.
std::shared_ptr<AnimationClip> HingeClip(const char* name, float seconds, float fromDegrees, float toDegrees) {
    auto clip = std::make_shared<AnimationClip>(name, seconds, 30.0f);
    // The track carries the name of the child object that BuildBridge creates below the animator's
    // object; keep the two strings equal.
    clip->AddTrack("Hinge")
        .RotationKey(0, Quaternion::AngleAxis(fromDegrees, Vector3::Right()))
        .RotationKey(seconds, Quaternion::AngleAxis(toDegrees, Vector3::Right()));
    return clip;
}

// The bridge hinges on the deck's north edge. Folded is its authored pose: every run starts with a journey.
BridgeHandler& BuildBridge(Scene& scene, SceneObject& base, const BaseContent& layout) {
    const BaseContent::Slab& slab = layout.bridge;
    // The bridge object stands on the slab's near edge, so turning the hinge swings the whole slab
    // about that edge. With a center z of 10 and a depth of 6 the hinge is at 7, and the slab's
    // center, 3 ahead of it, is back at 10 once the angle is 0.
    const float hingeZ = slab.area.center.y - slab.area.size.y * 0.5f;
    SceneObject& bridge = scene.CreateObject("Bridge", &base);
    bridge.GetTransform().SetLocalPosition({slab.area.center.x, 0.0f, hingeZ});
    SceneObject& hinge = scene.CreateObject("Hinge", &bridge);
    hinge.GetTransform().SetLocalRotation(Quaternion::AngleAxis(kFoldedDegrees, Vector3::Right()));
    BuildSlab(scene, hinge, "Bridge deck", {0, 0, slab.area.size.y * 0.5f}, slab.area.size, slab.color, 0.05f);

    Animator& animator = bridge.Add<Animator>();
    // The names run against the motion: the raising state plays the unfolding clip, from -80
    // degrees to flat in 0.8 seconds, and the lowering state folds the slab up again in 0.5.
    // Folded and Open hold one angle each.
    const int folded = animator.AddState(BasePrefab::kFoldedState, HingeClip("Folded", 0.0f, kFoldedDegrees, kFoldedDegrees));
    const int raising = animator.AddState(BasePrefab::kRaiseState, HingeClip("Unfold", 0.8f, kFoldedDegrees, 0.0f));
    const int open = animator.AddState(BasePrefab::kOpenState, HingeClip("Open", 0.0f, 0.0f, 0.0f));
    const int lowering = animator.AddState(BasePrefab::kLowerState, HingeClip("Fold", 0.5f, 0.0f, kFoldedDegrees));
    // The triggers lead out of the two resting states only; the moving states go on by themselves
    // when their clip ends. One round is folded, raising, open, lowering and folded again.
    animator.AddTriggerTransition(folded, raising, BridgeHandler::RAISE_TRIGGER);
    animator.AddExitTransition(raising, open);
    animator.AddTriggerTransition(open, lowering, BridgeHandler::LOWER_TRIGGER);
    animator.AddExitTransition(lowering, folded);
    animator.AddBehaviour<BridgeRaiseState>(raising);
    return bridge.Add<BridgeHandler>();
}

// A round pad with a map board on a post: drive onto it to choose the next field.
MapZone& BuildMapZone(Scene& scene, SceneObject& base, const BaseContent& layout) {
    // The layout gives the map zone no parking point, so its own center fills that argument and
    // the returned parking marker is not used.
    const BaseZone::Parts zone = BaseZone::Build(scene, "Map zone", layout.mapZone, layout.mapZone.center, &base);
    FieldPrefab::AddMesh(scene, *zone.zone, "Pad", "Disc", {0, 0.075f, 0}, {2.6f, 1, 2.6f}, kMapPad);
    // Puts the post and board 0.2 beyond the trigger's -z edge, clear of the area driven on. A
    // trigger 4 deep gives -2.2.
    const float back = -layout.mapZone.size.y * 0.5f - 0.2f;
    FieldPrefab::AddMesh(scene, *zone.zone, "Post", "Box", {0, 0.8f, back}, {0.16f, 1.6f, 0.16f}, kMapBoard);
    FieldPrefab::AddMesh(scene, *zone.zone, "Board", "Box", {0, 1.7f, back}, {2.4f, 1.3f, 0.12f}, kMapBoard);
    // The board's front face is 0.06 ahead of its middle, and the paper, 0.02 thick and centered
    // at 0.07, starts right there, so it lies on the board instead of inside it.
    FieldPrefab::AddMesh(scene, *zone.zone, "Map", "Box", {0, 1.7f, back + 0.07f}, {2.1f, 1.05f, 0.02f}, kMapPaper);
    return zone.zone->Add<MapZone>();
}

WaterTiles& BuildWater(Scene& scene, const BaseContent& layout) {
    SceneObject& water = scene.CreateObject("Water");
    auto tile = [&](const char* name) {
        // Half the length minus 40 keeps the near edge at z = -40 for any length: a tile of 200 is
        // centered at 60 and reaches 160. Both tiles are created in this same place.
        SceneObject& object = FieldPrefab::AddMesh(scene, water, name, "Water",
                                                   {0, -0.08f, layout.waterSize.y * 0.5f - 40.0f},
                                                   {layout.waterSize.x, 1, layout.waterSize.y}, layout.waterColor);
        return &object;
    };
    WaterTiles& tiles = water.Add<WaterTiles>();
    tiles._firstTile = tile("Water tile 1");
    tiles._secondTile = tile("Water tile 2");
    return tiles;
}

} // namespace

BasePrefab::Parts BasePrefab::Build(Scene& scene, const FieldContentPack& content) {
    const BaseContent& layout = content.base;
    Parts parts;
    // Built without the base as its parent, so the water does not travel along when the base
    // moves.
    parts.water = &BuildWater(scene, layout);
    SceneObject& base = scene.CreateObject("Base");
    parts.base = &base;
    // Thin enough to drive over: the vehicle rolls at ground height and the deck only shows beneath it.
    BuildSlab(scene, base, "Deck", {layout.deck.area.center.x, 0, layout.deck.area.center.y}, layout.deck.area.size,
              layout.deck.color, 0.06f);
    parts.bridge = &BuildBridge(scene, base, layout);
    parts.factory = FactoryPrefab::Build(scene, layout.factory, &base);
    parts.station = UpgradeStationPrefab::Build(scene, layout.station, &base);
    parts.mapZone = &BuildMapZone(scene, base, layout);

    PlatformMoveBetweenLevels& platform = base.Add<PlatformMoveBetweenLevels>();
    platform._platformMoveDuration = layout.moveSeconds;
    // The curve only shapes the motion, from 0 to 1; how long the journey takes is the duration
    // set above.
    platform._moveCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    parts.platform = &platform;
    parts.riders = &base.Add<PlatformRiders>();
    return parts;
}
