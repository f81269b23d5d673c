/*
 * Assembles the factory on the object of a base zone: the unloading logic, the animation that
 * times it, the scenery, the grass particles and the coins. An unloading runs from the animator's
 * trigger through the timed state to its end event, which calls back into the handler. The handler
 * and the effects share that one animator. Build links the components by plain pointers, and all
 * of them sit on the factory or its children.
 */
#include "game/FactoryPrefab.h"

#include "economy/FactoryManager.h"
#include "economy/FactoryUnloadEffects.h"
#include "economy/FactoryUnloadHandler.h"
#include "economy/FactoryUnloadingPoint.h"
#include "game/BaseZone.h"
#include "game/FieldPrefab.h"
#include "platform/Animation.h"
#include "platform/Particles.h"
#include "platform/Runtime.h"

#include <cmath>

using BaseZone::Ground;

namespace {

constexpr Color kShedWall{0.93f, 0.78f, 0.52f, 1};
constexpr Color kShedRoof{0.78f, 0.26f, 0.2f, 1};
constexpr Color kShedRidge{0.66f, 0.2f, 0.16f, 1};
constexpr Color kShedTrim{0.55f, 0.36f, 0.22f, 1};
constexpr Color kSteel{0.55f, 0.58f, 0.62f, 1};
constexpr Color kGrate{0.2f, 0.22f, 0.2f, 1};
constexpr Color kBelt{0.18f, 0.18f, 0.2f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};
constexpr Color kPouredGrass{0.42f, 0.72f, 0.24f, 1};
constexpr int kCoins = 14;

// The shed, its roof and chimney, the hopper east of the parking point and the belt from it into the shed.
void BuildLooks(Scene& scene, SceneObject& factory, const BaseContent::Factory& content) {
    const Vector3 origin = factory.GetTransform().Position();
    // The content gives world positions while the meshes hang from the factory, so its position is
    // taken off. This holds for a factory that is neither turned nor scaled.
    auto local = [&](Vector2 world, float y) { return Ground(world, y) - origin; };
    const BaseContent::Area& shed = content.building;
    // Boxes are placed by their centre, so each height is a base plus half a thickness: the wall
    // spans 0 to 2.6 (centre 1.3), the roof 2.6 to 3.0 (centre 2.8) and the ridge 3.0 to 3.3
    // (centre 3.15).
    const float wallHeight = 2.6f;
    FieldPrefab::AddMesh(scene, factory, "Shed", "Box", local(shed.center, wallHeight * 0.5f),
                         {shed.size.x, wallHeight, shed.size.y}, kShedWall);
    FieldPrefab::AddMesh(scene, factory, "Roof", "Box", local(shed.center, wallHeight + 0.2f),
                         {shed.size.x + 0.5f, 0.4f, shed.size.y + 0.5f}, kShedRoof);
    FieldPrefab::AddMesh(scene, factory, "Ridge", "Box", local(shed.center, wallHeight + 0.55f),
                         {shed.size.x + 0.3f, 0.3f, shed.size.y * 0.5f}, kShedRidge);
    const Vector2 chimney{shed.center.x - shed.size.x * 0.3f, shed.center.y - shed.size.y * 0.15f};
    FieldPrefab::AddMesh(scene, factory, "Chimney", "Cylinder", local(chimney, wallHeight + 1.2f),
                         {0.7f, 2.2f, 0.7f}, kSteel);
    const Vector2 door{shed.center.x + shed.size.x * 0.28f, shed.center.y + shed.size.y * 0.5f};
    FieldPrefab::AddMesh(scene, factory, "Door", "Box", local(door, 1.0f), {2.0f, 2.0f, 0.08f}, kShedTrim);

    // The trailer parks with its tail about two and a half units east of the parking point.
    const Vector2 hopper{content.parking.x + 2.9f, content.parking.y};
    FieldPrefab::AddMesh(scene, factory, "Hopper", "Box", local(hopper, 0.02f), {1.6f, 0.04f, 1.6f}, kGrate);
    FieldPrefab::AddMesh(scene, factory, "Hopper rim", "Box", local(hopper, 0.08f), {1.8f, 0.06f, 0.12f},
                         kSteel);
    // The belt runs from the hopper's edge (0.8 is half its 1.6) to the shed's +z wall, and the
    // extra 0.2 tucks 0.1 under each end. With the hopper at z 0 and a shed 6 deep centred at z
    // -8, it goes from -0.8 to -5: centre -2.9, length 4.4.
    const float beltFrom = hopper.y - 0.8f, beltTo = shed.center.y + shed.size.y * 0.5f;
    const Vector2 belt{hopper.x, (beltFrom + beltTo) * 0.5f};
    FieldPrefab::AddMesh(scene, factory, "Belt", "Box", local(belt, 0.9f),
                         {0.8f, 0.12f, std::fabs(beltTo - beltFrom) + 0.2f}, kBelt);
    for (float side : {-0.45f, 0.45f})
        FieldPrefab::AddMesh(scene, factory, "Belt leg", "Box", local({belt.x + side, belt.y}, 0.45f),
                             {0.1f, 0.9f, 0.1f}, kSteel);
}

Animator& BuildAnimation(SceneObject& factory, const BaseContent::Factory& content,
                         FactoryUnloadHandler& handler) {
    Animator& animator = factory.Add<Animator>();
    // Idle has no exit transition, so it lasts until the trigger comes; Unloading leaves by itself
    // when its seconds are up, ready for the next trigger.
    const int idle = animator.AddState(FactoryPrefab::kIdleState, 0.0f);
    const int unloading = animator.AddState(FactoryUnloadEffects::UNLOADING_STATE, content.unloadSeconds);
    animator.AddTriggerTransition(idle, unloading, FactoryPrefab::kCollectTrigger);
    animator.AddExitTransition(unloading, idle);
    // The sale happens where the animation ends, as its end event: the handler's own code never calls it.
    animator.AddEndEvent(unloading, [&handler] { handler.UnloadFinished(); });
    return animator;
}

} // namespace

FactoryPrefab::Parts FactoryPrefab::Build(Scene& scene, const BaseContent::Factory& content, SceneObject* parent) {
    const BaseZone::Parts zone = BaseZone::Build(scene, "Factory", content.trigger, content.parking, parent);
    SceneObject& factory = *zone.zone;

    Parts parts;
    parts.factory = &factory;
    parts.unloadHandler = &factory.Add<FactoryUnloadHandler>();
    // The handler must exist before the animation, whose end event refers to it; the animator is
    // then handed back to the handler on the next line.
    parts.animator = &BuildAnimation(factory, content, *parts.unloadHandler);
    parts.unloadHandler->_animator = parts.animator;
    parts.manager = &factory.Add<FactoryManager>();
    parts.unloadingPoint = &factory.Add<FactoryUnloadingPoint>();
    parts.unloadingPoint->_targetPoint = zone.parking;
    BuildLooks(scene, factory, content);

    SceneObject& pour = scene.CreateObject("Poured grass", &factory);
    ParticleSystem& grass = pour.Add<ParticleSystem>();
    // With no start on enable and no burst, the grass stays still until something else sets it
    // going.
    grass.playOnEnable = false;
    grass.burstCount = 0;
    grass.maxParticles = 400;
    grass.startSpeed = 1.2f;
    grass.startLifetime = 0.7f;
    grass.startColor = kPouredGrass;
    grass.forceOverLifetime = {true, 2.5f, -9.0f, 0.0f}; // out over the tail and down into the hopper
    grass.randomSeed = 7;
    grass.Preallocate();

    FactoryUnloadEffects& effects = factory.Add<FactoryUnloadEffects>();
    effects._animator = parts.animator;
    effects._grassFlow = &grass;
    const BaseContent::Area& shed = content.building;
    // At 3.4 the coins start just above the ridge, whose top is at 3.3.
    effects._coinSource = Ground(shed.center, 3.4f);
    for (int i = 0; i < kCoins; ++i) {
        // The coins are made at the factory's own origin. The effects keep bare pointers to their
        // transforms, so a coin must not be destroyed before them.
        SceneObject& coin = FieldPrefab::AddMesh(scene, factory, "Coin", "Cylinder", {0, 0, 0},
                                                 {0.55f, 0.08f, 0.55f}, kGold);
        effects._coins.push_back(&coin.GetTransform());
    }
    parts.effects = &effects;
    return parts;
}
