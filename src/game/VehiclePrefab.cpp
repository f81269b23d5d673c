/*
 * Assembles the vehicle and its trailer from primitive meshes and connects the components that
 * drive them. Build creates the vehicle, then the car body with its hitch, the cutter head and the
 * trailer, and finally adds the gameplay components, which receive pointers to the pieces made
 * before. The trailer is a separate scene root, joined to the vehicle only through the transforms
 * handed to PlayerMove. Animation clips address objects by their name paths, so names and nesting
 * in BuildTrailer are part of the contract. Components also keep pointers to the upgrade tables in
 * `content`, which must therefore outlive them.
 */
#include "game/VehiclePrefab.h"

#include "game/FieldPrefab.h"
#include "mower/KnifeBladeColor.h"
#include "mower/KnifeBladeView.h"
#include "mower/KnifeBlades.h"
#include "mower/KnifeRotator.h"
#include "mower/KnifeScaleHandler.h"
#include "mower/PlayerDrawing.h"
#include "mower/PlayerMove.h"
#include "mower/playerpos.h"
#include "platform/Animation.h"
#include "platform/Particles.h"
#include "platform/Physics.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "trailer/PlayerTrailer.h"
#include "trailer/PlayerTriggerCollisionHandler.h"
#include "trailer/TrailerGrassAnimationHandler.h"
#include "trailer/TrailerGrassColors.h"
#include "trailer/TrailerSheafAnimation.h"
#include "trailer/TrailerSheafParticles.h"
#include "trailer/TrailerUpgradeAnimation.h"
#include "trailer/TrailerWheelsTrails.h"
#include "trailer/WheelTrail.h"

#include <memory>

namespace {

// Friendly colours: a red mower, a blue trailer, dark tyres.
constexpr Color kBodyRed{0.9f, 0.24f, 0.18f, 1};
constexpr Color kHoodRed{0.97f, 0.36f, 0.26f, 1};
constexpr Color kSeatGrey{0.2f, 0.21f, 0.24f, 1};
constexpr Color kTyre{0.12f, 0.12f, 0.14f, 1};
constexpr Color kHub{0.95f, 0.82f, 0.3f, 1};
constexpr Color kSteel{0.78f, 0.8f, 0.84f, 1};
constexpr Color kTrailerBlue{0.22f, 0.52f, 0.86f, 1};
constexpr Color kTrailerRim{0.16f, 0.4f, 0.72f, 1};
constexpr Color kLamp{1.0f, 0.62f, 0.16f, 1};

constexpr float kVehicleRadius = 0.55f;     // world units, the collider
constexpr float kSheafFrames = 100.0f;      // frames of the "SheafBody" clip: the tables fill it at full load
constexpr float kUpgradeFrames = 30.0f;     // frames of the "TrailerUpgrade" clip, one per capacity level
// At this rate the load clip lasts 100 / 30 = 3.33 seconds and the upgrade clip 1 second.
constexpr float kClipFrameRate = 30.0f;     // frames per second of both clips
constexpr float kLoadParticleLife = 1.0e5f; // seconds: load particles stay for the whole load

// The load box: empty it lies hidden in the floor, full it fills the bed.
constexpr Vector3 kLoadEmptyScale{1.0f, 0.02f, 1.2f};
constexpr Vector3 kLoadFullScale{1.0f, 0.62f, 1.2f};
// The floor's top is at 0.38 + 0.06 = 0.44, so an empty load, from 0.41 to 0.43, stays covered by
// it. A full load reaches 1.03, above the sides, which end at 0.78.
constexpr float kLoadFloor = 0.41f; // height of the load's underside above the bed's origin
constexpr Color kLoadColor{0.55f, 0.74f, 0.33f}; // shown where no cut grass has been painted yet
constexpr float kTrailLife = 1.6f;                    // seconds a wheel mark takes to fade
constexpr Color kTrailColor{0.22f, 0.3f, 0.12f};      // pressed grass and earth

// Width runs along x and the diameter along y and z, so the axle lies across the vehicle. The hub
// is a child of the wheel and its size is a fraction of it: 1.08 times the width, so it stands out
// a little on both faces, and 0.45 of the diameter.
void AddWheel(Scene& scene, SceneObject& parent, Vector3 at, float diameter, float width) {
    SceneObject& wheel =
        FieldPrefab::AddMesh(scene, parent, "Wheel", "Wheel", at, {width, diameter, diameter}, kTyre);
    FieldPrefab::AddMesh(scene, wheel, "Hub", "Wheel", {0, 0, 0}, {1.08f, 0.45f, 0.45f}, kHub);
}

SceneObject& Mesh(Scene& scene, SceneObject& parent, const char* name, const char* mesh, Vector3 at,
                  Vector3 scale, Color color) {
    return FieldPrefab::AddMesh(scene, parent, name, mesh, at, scale, color);
}

// The car sits behind the cutter, facing +z; its origin is the cutter's centre, so it swings round the cut.
void BuildCar(Scene& scene, SceneObject& body) {
    Mesh(scene, body, "Chassis", "Box", {0, 0.36f, -0.85f}, {0.82f, 0.3f, 1.25f}, kBodyRed);
    Mesh(scene, body, "Hood", "Box", {0, 0.58f, -0.45f}, {0.62f, 0.2f, 0.46f}, kHoodRed);
    Mesh(scene, body, "Grille", "Box", {0, 0.42f, -0.22f}, {0.6f, 0.16f, 0.04f}, kSeatGrey);
    Mesh(scene, body, "Seat", "Box", {0, 0.6f, -1.08f}, {0.46f, 0.12f, 0.4f}, kSeatGrey);
    Mesh(scene, body, "Backrest", "Box", {0, 0.8f, -1.27f}, {0.46f, 0.34f, 0.08f}, kSeatGrey);
    Mesh(scene, body, "Column", "Cylinder", {0, 0.78f, -0.74f}, {0.05f, 0.34f, 0.05f}, kSeatGrey);
    Mesh(scene, body, "Steering wheel", "Disc", {0, 0.96f, -0.78f}, {0.3f, 1.0f, 0.3f}, kSeatGrey);
    Mesh(scene, body, "Light L", "Sphere", {-0.2f, 0.5f, -0.21f}, {0.1f, 0.1f, 0.1f}, kHub);
    Mesh(scene, body, "Light R", "Sphere", {0.2f, 0.5f, -0.21f}, {0.1f, 0.1f, 0.1f}, kHub);
    Mesh(scene, body, "Deck guard", "Box", {0, 0.2f, -0.05f}, {0.95f, 0.06f, 0.12f}, kSteel);
    // Each wheel's centre is half its diameter above the ground: 0.22 for the rear pair of 0.44
    // and 0.15 for the front pair of 0.3. Change both numbers together.
    AddWheel(scene, body, {-0.47f, 0.22f, -1.25f}, 0.44f, 0.18f);
    AddWheel(scene, body, {0.47f, 0.22f, -1.25f}, 0.44f, 0.18f);
    AddWheel(scene, body, {-0.42f, 0.15f, -0.42f}, 0.3f, 0.14f);
    AddWheel(scene, body, {0.42f, 0.15f, -0.42f}, 0.3f, 0.14f);
}

// One blade model per cutter-power level, all hidden until KnifeBlades shows the level's; each carries its
// stage's blur disc, laid flat and fully transparent until the head spins.
KnifeBlades& BuildCutterHead(Scene& scene, SceneObject& head, const FieldContentPack& content) {
    const VehiclePrefabSettings& v = content.vehicle;
    // Build later fetches this component and the KnifeScaleHandler from the head with Get, so both
    // must be added to this same object.
    KnifeRotator& rotator = head.Add<KnifeRotator>();
    rotator._rotationSpeed = v.knifeRotationSpeed;
    rotator._changeSpeedDuration = v.changeSpeedDuration;
    head.Add<KnifeBladeColor>()._normalAlpha = v.normalAlpha;
    KnifeBlades& blades = head.Add<KnifeBlades>();
    head.Add<KnifeScaleHandler>()._scaleDuration = v.scaleDuration;

    const int levels = content.upgrades.knifePowers.KnifePowersCount();
    for (int level = 0; level < levels; ++level) {
        // The stage indexes both `bladeStages` and `bladeSprites`, so the two lists must run in
        // parallel and hold at least one entry; BladeStageOf answers 0 even for an empty list.
        size_t stage = VehiclePrefab::BladeStageOf(level, levels, v.bladeStages.size());
        const VehiclePrefabSettings::BladeStage& look = v.bladeStages[stage];
        SceneObject& model = scene.CreateObject("Blade " + std::to_string(level), &head);
        model.SetActive(false);
        Mesh(scene, model, "Blade", "Box", {0, 0, 0}, {0.74f, 0.025f, 0.09f}, look.color);
        Mesh(scene, model, "Blade", "Box", {0, 0, 0}, {0.09f, 0.025f, 0.74f}, look.color);
        Mesh(scene, model, "Hub", "Cylinder", {0, 0.02f, 0}, {0.14f, 0.05f, 0.14f}, kSteel);
        SceneObject& blur = scene.CreateObject("Blur", &model);
        blur.GetTransform().SetLocalPosition({0, 0.04f, 0});
        blur.GetTransform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
        blur.GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
        SpriteRenderer& sprite = blur.Add<SpriteRenderer>();
        sprite.SetSprite(content.bladeSprites[stage].get());
        // Takes the blade's own colour with an alpha of 0, so a change of alpha alone brings the
        // disc into view.
        sprite.SetColor({look.color.r, look.color.g, look.color.b, 0.0f});
        KnifeBladeView& view = model.Add<KnifeBladeView>();
        view._bladeWindRenderer = &sprite;
        // Added in level order, so a blade's index in the list equals its cutter-power level.
        blades._blades.push_back(&view);
    }
    return blades;
}

// Grows the load from empty to full. A box scales about its centre, so the height is keyed
// together with the scale to hold the underside at kLoadFloor: the centre goes from 0.41 + 0.01 =
// 0.42 to 0.41 + 0.31 = 0.72.
std::shared_ptr<AnimationClip> SheafClip() {
    auto clip = std::make_shared<AnimationClip>(std::string(TrailerGrassAnimationHandler::NAME),
                                                kSheafFrames / kClipFrameRate, kClipFrameRate);
    float length = clip->Length();
    // The path starts below the trailer's root, where the AnimationPlayer sits, and must match the
    // names given in BuildTrailer.
    clip->AddTrack("Bed/Box/Load")
        .ScaleKey(0, kLoadEmptyScale)
        .ScaleKey(length, kLoadFullScale)
        .PositionKey(0, {0, kLoadFloor + kLoadEmptyScale.y * 0.5f, 0})
        .PositionKey(length, {0, kLoadFloor + kLoadFullScale.y * 0.5f, 0});
    return clip;
}

// Scales the whole bed, so the box, wheels, trails and load grow together while the drawbar keeps
// its size. It touches "Bed" and the sheaf clip touches "Load", so the two clips can stand at
// different frames without overwriting each other.
std::shared_ptr<AnimationClip> UpgradeClip() {
    auto clip = std::make_shared<AnimationClip>(std::string(TrailerUpgradeAnimation::NAME),
                                                kUpgradeFrames / kClipFrameRate, kClipFrameRate);
    clip->AddTrack("Bed").ScaleKey(0, {1, 1, 1}).ScaleKey(clip->Length(), {1.35f, 1.15f, 1.5f});
    return clip;
}

// The lamp on the trailer's front swells and pulses while the load is full.
std::shared_ptr<AnimationClip> FullLampClip() {
    // Starts and ends at the same size, so the loop has no visible jump; the peak is halfway, at
    // 0.4 seconds.
    auto clip = std::make_shared<AnimationClip>("FullLamp", 0.8f, kClipFrameRate);
    clip->AddTrack("Bed/Box/Full lamp")
        .ScaleKey(0, {0.16f, 0.16f, 0.16f})
        .ScaleKey(0.4f, {0.24f, 0.24f, 0.24f})
        .ScaleKey(0.8f, {0.16f, 0.16f, 0.16f});
    return clip;
}

// A clip of zero length with one key, which sets the lamp's scale to nothing. The "Empty" state
// needs it to undo whatever size the pulse last left.
std::shared_ptr<AnimationClip> LampOffClip() {
    auto clip = std::make_shared<AnimationClip>("LampOff", 0.0f, kClipFrameRate);
    clip->AddTrack("Bed/Box/Full lamp").ScaleKey(0, {0, 0, 0});
    return clip;
}

// Carries the pointers that Build needs from the trailer to wire up the vehicle's components and
// fill its own Parts.
struct TrailerParts {
    SceneObject* root;
    TrailerGrassColors* colors;
    TrailerUpgradeAnimation* upgrade;
    TrailerSheafAnimation* sheaf;
    Transform* load;
    Transform* box;
};

TrailerParts BuildTrailer(Scene& scene, const FieldContentPack& content, Vector3 hitch, Quaternion heading) {
    // Created without a parent, so the vehicle's transform does not carry it along; PlayerMove
    // gets the trailer and the hitch as separate transforms.
    SceneObject& root = scene.CreateObject("Trailer");
    root.GetTransform().SetPosition(hitch);
    root.GetTransform().SetRotation(heading);
    Mesh(scene, root, "Drawbar", "Box", {0, 0.3f, -0.3f}, {0.08f, 0.06f, 0.62f}, kSteel);

    SceneObject& bed = scene.CreateObject("Bed", &root);
    bed.GetTransform().SetLocalPosition({0, 0, -1.25f});
    // The box tips about its rear edge at the factory; the wheels stay on the ground.
    SceneObject& box = scene.CreateObject("Box", &bed);
    Mesh(scene, box, "Floor", "Box", {0, 0.38f, 0}, {1.12f, 0.12f, 1.32f}, kTrailerBlue);
    Mesh(scene, box, "Side L", "Box", {-0.56f, 0.6f, 0}, {0.06f, 0.36f, 1.32f}, kTrailerRim);
    Mesh(scene, box, "Side R", "Box", {0.56f, 0.6f, 0}, {0.06f, 0.36f, 1.32f}, kTrailerRim);
    Mesh(scene, box, "Front", "Box", {0, 0.6f, 0.66f}, {1.12f, 0.36f, 0.06f}, kTrailerRim);
    Mesh(scene, box, "Back", "Box", {0, 0.6f, -0.66f}, {1.12f, 0.36f, 0.06f}, kTrailerRim);
    AddWheel(scene, bed, {-0.64f, 0.22f, 0}, 0.44f, 0.14f);
    AddWheel(scene, bed, {0.64f, 0.22f, 0}, 0.44f, 0.14f);
    // Built at zero size, so it cannot be seen before the animator first sets its scale.
    Mesh(scene, box, "Full lamp", "Sphere", {0, 0.92f, 0.66f}, {0, 0, 0}, kLamp);

    std::vector<SceneObject*> trails;
    // The same offsets as the bed's two wheels, so each mark comes from under its own wheel.
    for (float side : {-0.64f, 0.64f}) {
        SceneObject& trail = scene.CreateObject("Wheel trail", &bed);
        trail.GetTransform().SetLocalPosition({side, 0.03f, -0.05f});
        ParticleSystem& marks = trail.Add<ParticleSystem>();
        // With no play on enable and no burst, the system emits nothing by itself; marks appear
        // only when other code asks for them.
        marks.playOnEnable = false;
        marks.burstCount = 0;
        marks.startSpeed = 0.0f;
        marks.startLifetime = kTrailLife;
        marks.startColor = kTrailColor;
        // At a life of 1.6 seconds, 96 particles allow 60 marks per second for each wheel before
        // the limit is met. Set the limit before calling Preallocate.
        marks.maxParticles = 96;
        marks.Preallocate();
        trail.Add<WheelTrail>();
        trails.push_back(&trail);
    }

    // The load: its material takes the grass colours as "_Color"; it grows with the sheaf clip.
    SceneObject& load = Mesh(scene, box, "Load", "Box", {0, kLoadFloor + kLoadEmptyScale.y * 0.5f, 0},
                             kLoadEmptyScale, kLoadColor);
    ParticleSystem& particles = load.Add<ParticleSystem>();
    // As with the wheel marks, nothing is emitted until other code asks for it.
    particles.playOnEnable = false;
    particles.burstCount = 0;
    particles.startSpeed = 0.0f;
    particles.startLifetime = kLoadParticleLife;
    TrailerSheafParticles& sheafParticles = load.Add<TrailerSheafParticles>();
    sheafParticles._particleEffect = &particles;

    // One player holds both clips and is shared by the growth and upgrade components, each of
    // which works with the clip named after its own constant.
    AnimationPlayer& player = root.Add<AnimationPlayer>();
    player.AddClip(SheafClip());
    player.AddClip(UpgradeClip());
    TrailerGrassAnimationHandler& growth = root.Add<TrailerGrassAnimationHandler>();
    growth._animation = &player;
    TrailerUpgradeAnimation& upgrade = root.Add<TrailerUpgradeAnimation>();
    upgrade._animation = &player;

    // Drives only the lamp, apart from the AnimationPlayer above. The IS_FULL flag moves it to the
    // pulsing state when true and back when false.
    Animator& animator = root.Add<Animator>();
    int empty = animator.AddState("Empty", LampOffClip());
    int full = animator.AddState("Full", FullLampClip(), true);
    animator.AddBoolTransition(empty, full, TrailerSheafAnimation::IS_FULL, true);
    animator.AddBoolTransition(full, empty, TrailerSheafAnimation::IS_FULL, false);
    TrailerSheafAnimation& sheaf = root.Add<TrailerSheafAnimation>();
    sheaf._animator = &animator;

    root.Add<TrailerWheelsTrails>()._trails = trails;

    TrailerGrassColors& colors = load.Add<TrailerGrassColors>();
    colors._textureSize = content.vehicle.trailerTextureSize;
    colors._maxPixelsY = content.vehicle.trailerMaxPixelsY;
    // The load's own renderer, which came with its mesh, so the colours appear on the growing box.
    colors._renderer = load.Get<MeshRenderer>();
    colors._animationHandler = &growth;
    colors._sheafInfo = &content.upgrades.sheafs;
    // The values must follow the field order of TrailerParts. The last two are both transforms, so
    // swapping them would compile and hand out the wrong one.
    return {&root, &colors, &upgrade, &sheaf, &load.GetTransform(), &box.GetTransform()};
}

} // namespace

VehiclePrefab::Parts VehiclePrefab::Build(Scene& scene, const FieldContentPack& content,
                                          UICollectedGrassText* collectedGrassText,
                                          UITrailerLoadSlider* slider) {
    const VehiclePrefabSettings& v = content.vehicle;
    const BaseContent& base = content.base;
    // Used for both the vehicle and the trailer, so they start in one straight line.
    const Quaternion heading = Quaternion::Euler(0, base.vehicleHeading, 0);

    SceneObject& vehicle = scene.CreateObject("Vehicle");
    // The start is a ground point, so its y becomes the world's z.
    vehicle.GetTransform().SetPosition({base.vehicleStart.x, 0.0f, base.vehicleStart.y});
    vehicle.GetTransform().SetRotation(heading);

    SceneObject& body = scene.CreateObject("Body", &vehicle);
    BuildCar(scene, body);
    // A child of the body, so it swings round behind the car when the body turns.
    SceneObject& hitch = scene.CreateObject("Hitch", &body);
    hitch.GetTransform().SetLocalPosition({0, 0.3f, -v.hitchDistance});

    // Hangs on the vehicle and not on the body, so turning the body leaves the cutter where it is.
    SceneObject& head = scene.CreateObject("Cutter head", &vehicle);
    head.GetTransform().SetLocalPosition({0, 0.12f, 0});
    KnifeBlades& blades = BuildCutterHead(scene, head, content);

    // Reads the hitch's world position, so the vehicle must already be placed and turned. With a
    // start z of 8, a heading of 0 and a hitch distance of 1.6, the trailer starts at z 6.4.
    TrailerParts trailer = BuildTrailer(scene, content, hitch.GetTransform().Position(), heading);

    vehicle.Add<PhysicsBody>();
    vehicle.Add<SphereCollider>().radius = kVehicleRadius;

    PlayerTrailer& playerTrailer = vehicle.Add<PlayerTrailer>();
    playerTrailer._trailerGrassColors = trailer.colors;
    playerTrailer._capacityInfo = &content.upgrades.trailerCapacities;
    playerTrailer._trailerUpgrade = trailer.upgrade;
    playerTrailer._sheafAnimation = trailer.sheaf;
    playerTrailer._collectedGrassText = collectedGrassText;
    playerTrailer._slider = slider;

    PlayerDrawing& drawing = vehicle.Add<PlayerDrawing>();
    drawing._minPixelsCount = v.minPixelsCount;
    // Limits drawing to the layer that the field's tiles are on.
    drawing._drawingLayer = LayerMask::GetMask({FieldPrefab::kTileLayer});
    drawing._knifeSizeInfo = &content.upgrades.knifeSizes;
    drawing._knifeScaleHandler = head.Get<KnifeScaleHandler>();

    PlayerMove& move = vehicle.Add<PlayerMove>();
    move._speedInfo = &content.upgrades.playerSpeeds;
    move._knifePower = &content.upgrades.knifePowers;
    move._rotationSpeed = v.rotationSpeed;
    move._trailerRotationSpeed = v.trailerRotationSpeed;
    move._slowDownSpeed = v.slowDownSpeed;
    // The trailer's root and the hitch are given separately: one is the object to move, the other
    // belongs to the car.
    move._trailer = &trailer.root->GetTransform();
    move._head = &hitch.GetTransform();
    move._bodyTR = &body.GetTransform();
    move._knifeBlades = &blades;

    vehicle.Add<PlayerTriggerCollisionHandler>();
    vehicle.Add<playerpos>();

    Parts parts;
    parts.vehicle = &vehicle;
    parts.trailer = trailer.root;
    parts.load = trailer.load;
    // Despite the field's name, this is the object called "Box", the part that tips, and not
    // "Bed", which also carries the wheels.
    parts.bed = trailer.box;
    parts.move = &move;
    parts.drawing = &drawing;
    parts.playerTrailer = &playerTrailer;
    parts.knifeRotator = head.Get<KnifeRotator>();
    return parts;
}

// Spreads the levels evenly over the stages by whole-number division. With 10 levels and 3 stages,
// levels 0 to 3 give stage 0 (3 * 3 / 10 = 0), 4 to 6 give stage 1 and 7 to 9 give stage 2. With
// more stages than levels, some stages are skipped.
size_t VehiclePrefab::BladeStageOf(int level, int levels, size_t stages) {
    // Guards the division against zero levels and keeps a negative level from turning into a huge
    // unsigned number.
    if (levels <= 0 || stages == 0 || level <= 0) return 0;
    size_t stage = static_cast<size_t>(level) * stages / static_cast<size_t>(levels);
    // Reached by a level at or past the end: level 12 of 10 with 3 stages gives 3, which is held
    // at 2.
    return stage < stages ? stage : stages - 1;
}
