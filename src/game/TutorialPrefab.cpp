/*
 * Builds the three tutorials that hang on the base and the single arrow that rides with the
 * vehicle. Each tutorial gets its own object under the base, a component on that object, and a
 * bobbing marker below it that the component reaches through `_arrow`. The riding arrow sits under
 * a holder with no parent, so it is independent of the base. All arrows start inactive and are
 * left for the components to show. The returned Parts carries plain pointers to components that
 * live on scene objects.
 */
#include "game/TutorialPrefab.h"

#include "game/FieldContentPack.h"
#include "game/FieldPrefab.h"
#include "platform/Animation.h"
#include "platform/Runtime.h"
#include "tutorials/TutorialFactory.h"
#include "tutorials/TutorialMap.h"
#include "tutorials/TutorialPlayerArrow.h"
#include "tutorials/TutorialUpgrade.h"

#include <memory>

namespace {

constexpr Color kMarker{1.0f, 0.86f, 0.2f, 1};
constexpr Color kRiding{1.0f, 0.95f, 0.5f, 1};
constexpr float kMarkerHeight = 3.6f; // world units above the ground
constexpr float kRidingHeight = 2.6f;

// The first and last keys are equal, so the looped 1.2 second clip restarts without a jump. The
// track name must match the child that BuildMarker creates as "Arrow".
std::shared_ptr<AnimationClip> BobClip() {
    auto clip = std::make_shared<AnimationClip>("MarkerBob", 1.2f, 30.0f);
    clip->AddTrack("Arrow")
        .PositionKey(0.0f, {0, 0, 0})
        .PositionKey(0.6f, {0, 0.6f, 0})
        .PositionKey(1.2f, {0, 0, 0});
    return clip;
}

// An arrow pointing down at the target, bobbing over it; hidden until its tutorial shows it.
SceneObject& BuildMarker(Scene& scene, SceneObject& tutorial, Vector2 target) {
    SceneObject& marker = scene.CreateObject("Marker", &tutorial);
    // The target is a ground point, so its y becomes z here. The position is local to the
    // tutorial's object, which gets no offset of its own.
    marker.GetTransform().SetLocalPosition({target.x, kMarkerHeight, target.y});
    SceneObject& arrow = scene.CreateObject("Arrow", &marker);
    FieldPrefab::AddMesh(scene, arrow, "Shaft", "Box", {0, 0.7f, 0}, {0.36f, 1.1f, 0.36f}, kMarker);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& barb = FieldPrefab::AddMesh(scene, arrow, "Head", "Box", {side * 0.22f, 0.05f, 0},
                                                 {0.3f, 0.75f, 0.34f}, kMarker);
        barb.GetTransform().SetLocalRotation(Quaternion::AngleAxis(side * 40.0f, Vector3::Forward()));
    }
    Animator& animator = marker.Add<Animator>();
    animator.AddState("Bob", BobClip(), true);
    marker.SetActive(false);
    return marker;
}

// The riding arrow: its forward axis points away from the target (along the line target -> vehicle), so the
// model's tip is at its local -z end.
SceneObject& BuildRidingArrow(Scene& scene, SceneObject& holder) {
    SceneObject& arrow = scene.CreateObject("Riding arrow", &holder);
    // The shaft is 1.0 long and centred at z 0.45, so it runs from -0.05 to 0.95, behind the head.
    FieldPrefab::AddMesh(scene, arrow, "Shaft", "Box", {0, 0, 0.45f}, {0.22f, 0.12f, 1.0f}, kRiding);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& barb = FieldPrefab::AddMesh(scene, arrow, "Head", "Box", {side * 0.2f, 0, -0.25f},
                                                 {0.2f, 0.12f, 0.65f}, kRiding);
        barb.GetTransform().SetLocalRotation(Quaternion::AngleAxis(side * 35.0f, Vector3::Up()));
    }
    arrow.SetActive(false);
    return arrow;
}

// Works for a component type that has an `_arrow` pointer to a scene object; the pointer is set
// only after Add has returned.
template <class Tutorial> Tutorial& BuildTutorial(Scene& scene, SceneObject& base, const char* name, Vector2 target) {
    SceneObject& object = scene.CreateObject(name, &base);
    Tutorial& tutorial = object.Add<Tutorial>();
    tutorial._arrow = &BuildMarker(scene, object, target);
    return tutorial;
}

} // namespace

TutorialPrefab::Parts TutorialPrefab::Build(Scene& scene, const FieldContentPack& content, SceneObject& base,
                                            Transform& vehicle) {
    const BaseContent& layout = content.base;
    Parts parts;
    parts.factory = &BuildTutorial<TutorialFactory>(scene, base, "Factory tutorial", layout.factory.trigger.center);
    parts.upgrade = &BuildTutorial<TutorialUpgrade>(scene, base, "Upgrade tutorial", layout.station.trigger.center);
    parts.map = &BuildTutorial<TutorialMap>(scene, base, "Map tutorial", layout.mapZone.center);

    SceneObject& holder = scene.CreateObject("Tutorial arrow");
    holder.GetTransform().SetPosition({layout.vehicleStart.x, kRidingHeight, layout.vehicleStart.y});
    parts.riding = &holder.Add<TutorialPlayerArrow>();
    parts.riding->_followTarget = &vehicle;
    parts.riding->_arrow = &BuildRidingArrow(scene, holder);
    return parts;
}
