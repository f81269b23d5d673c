/*
 * Builds the booster pickups of a field and the patches that reveal hidden ones. A pickup combines
 * a trigger sphere, a ring, a gem and an animator that idles until the hide trigger plays the
 * closing clip, with a BoosterTrigger holding the animator. An enabler holds a pointer to a
 * pickup's object, so that pickup has to be built first.
 */
#include "game/PickupPrefab.h"

#include "boosters/BoosterTrigger.h"
#include "game/FieldPrefab.h"
#include "levels/BoosterEnablerTrigger.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"
#include "ui/AutoDisabler.h"
#include "ui/UIBaseView.h"

#include <memory>

namespace {

constexpr float kTriggerRadius = 1.1f; // world units
constexpr Color kPowerGlow{1.0f, 0.55f, 0.2f, 1};
constexpr Color kSizeGlow{0.3f, 0.8f, 1.0f, 1};
constexpr Color kEnablerMark{1.0f, 0.95f, 0.55f, 1};

// The gem turns and floats while the pickup waits, and shrinks into the ground when it is taken.
std::shared_ptr<AnimationClip> IdleClip() {
    auto clip = std::make_shared<AnimationClip>("PickupIdle", 2.0f, 30.0f);
    // The track has the name of the child that BuildPickup creates, so rename both together. The
    // height goes from 0.9 to 1.15 and back, so the loop joins without a jump; the turn ends at
    // 359 degrees, one short of where it began.
    clip->AddTrack("Gem")
        .PositionKey(0.0f, {0, 0.9f, 0})
        .PositionKey(1.0f, {0, 1.15f, 0})
        .PositionKey(2.0f, {0, 0.9f, 0})
        .RotationKey(0.0f, Quaternion::AngleAxis(0.0f, Vector3::Up()))
        .RotationKey(1.0f, Quaternion::AngleAxis(180.0f, Vector3::Up()))
        .RotationKey(2.0f, Quaternion::AngleAxis(359.0f, Vector3::Up()));
    return clip;
}

std::shared_ptr<AnimationClip> HideClip() {
    auto clip = std::make_shared<AnimationClip>("PickupHide", 0.4f, 30.0f);
    // In 0.4 seconds the gem goes from full size to nothing while it rises from 1.0 to 2.2.
    clip->AddTrack("Gem").ScaleKey(0.0f, {1, 1, 1}).ScaleKey(0.4f, {0, 0, 0}).PositionKey(0.0f, {0, 1.0f, 0}).PositionKey(
        0.4f, {0, 2.2f, 0});
    return clip;
}

} // namespace

BoosterTrigger& PickupPrefab::BuildPickup(Scene& scene, const FieldContent::Pickup& pickup, SceneObject* parent) {
    // Only the name and the colour depend on this. A type other than POWER gets the size look,
    // while _boosterType still keeps the type from the content.
    const bool power = pickup.type == BoosterType::POWER;
    SceneObject& object = scene.CreateObject(power ? "Power pickup" : "Size pickup", parent);
    // Content positions are flat, so their y becomes the depth: {3, 5} ends up at {3, 0, 5}.
    object.GetTransform().SetLocalPosition({pickup.position.x, 0.0f, pickup.position.y});
    SphereCollider& trigger = object.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kTriggerRadius;

    const Color glow = power ? kPowerGlow : kSizeGlow;
    // The scale of 2.2 is twice kTriggerRadius, so change them together if the ring is to keep
    // matching the trigger.
    FieldPrefab::AddMesh(scene, object, "Ring", "Disc", {0, 0.03f, 0}, {2.2f, 1, 2.2f},
                         {glow.r, glow.g, glow.b, 0.8f});
    SceneObject& gem = scene.CreateObject("Gem", &object);
    gem.GetTransform().SetLocalPosition({0, 1.0f, 0});
    FieldPrefab::AddMesh(scene, gem, "Core", "Box", {0, 0, 0}, {0.55f, 0.55f, 0.55f}, glow);
    // The facet's colour is the glow mixed with one fifth white: a green of 0.55 becomes 0.55 *
    // 0.8 + 0.2 = 0.64.
    SceneObject& tilt = FieldPrefab::AddMesh(scene, gem, "Facet", "Box", {0, 0, 0}, {0.5f, 0.5f, 0.5f},
                                             {glow.r * 0.8f + 0.2f, glow.g * 0.8f + 0.2f, glow.b * 0.8f + 0.2f, 1});
    // Unturned, this box would vanish inside the slightly larger core. The rotation makes its
    // edges stick out.
    tilt.GetTransform().SetLocalRotation(Quaternion::Euler(45.0f, 45.0f, 0.0f));

    Animator& animator = object.Add<Animator>();
    const int idle = animator.AddState(kIdleState, IdleClip(), true);
    const int hiding = animator.AddState(kHidingState, HideClip());
    animator.AddTriggerTransition(idle, hiding, UIBaseView::HIDE_TRIGGER);
    // The way back to idle ends the Hiding state, and that exit is when AutoDisabler switches the
    // pickup off.
    animator.AddExitTransition(hiding, idle);
    animator.AddBehaviour<AutoDisabler>(hiding);

    BoosterTrigger& booster = object.Add<BoosterTrigger>();
    booster._boosterType = pickup.type;
    booster._animator = &animator;
    // A hidden pickup is still built in full and only switched off, so an enabler needs nothing
    // more than its object to reveal it.
    if (pickup.hidden) object.SetActive(false);
    return booster;
}

BoosterEnablerTrigger& PickupPrefab::BuildEnabler(Scene& scene, const FieldContent::BoosterEnabler& enabler,
                                                  SceneObject& revealed, SceneObject* parent) {
    SceneObject& object = scene.CreateObject("Booster enabler", parent);
    object.GetTransform().SetLocalPosition({enabler.center.x, 0.0f, enabler.center.y});
    BoxCollider& trigger = object.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {enabler.size.x, 2.0f, enabler.size.y};
    // The box is 2 high, so a centre at 1 makes it stand on the ground and reach from 0 to 2.
    trigger.center = {0, 1.0f, 0};
    FieldPrefab::AddMesh(scene, object, "Mark", "Disc", {0, 0.04f, 0}, {enabler.size.x, 1, enabler.size.y},
                         {kEnablerMark.r, kEnablerMark.g, kEnablerMark.b, 0.7f});
    BoosterEnablerTrigger& trigger2 = object.Add<BoosterEnablerTrigger>();
    trigger2._boosterObject = &revealed;
    return trigger2;
}
