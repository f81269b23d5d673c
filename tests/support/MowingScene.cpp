/*
 * Assembles a playable mowing field from plain options: data tables first, then shared services,
 * tiles, trailer with HUD, and vehicle. Each builder leaves pointers in members that later
 * builders and the tests use. After construction the caller wakes the scene, raises the two start
 * events through HandOverGrassTable() and EnableInput(), and advances time with Step(). Mask() and
 * CountNonGrass() then read back what the mowing did to the tiles.
 */
#include "support/MowingScene.h"

#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/ReturnToPool.h"
#include "field/TileInfo.h"
#include "levels/BridgeHandler.h"
#include "levels/LevelManager.h"
#include "mower/KnifeBladeColor.h"
#include "mower/KnifeBladeView.h"
#include "mower/KnifeBlades.h"
#include "mower/KnifeRotator.h"
#include "mower/KnifeScaleHandler.h"
#include "mower/PlayerDrawing.h"
#include "mower/PlayerMove.h"
#include "platform/Animation.h"
#include "platform/Particles.h"
#include "platform/Physics.h"
#include "platform/Rendering.h"
#include "platform/SpriteRenderer.h"
#include "platform/Widgets.h"
#include "services/VibrationManager.h"
#include "trailer/PlayerTrailer.h"
#include "trailer/PlayerTriggerCollisionHandler.h"
#include "trailer/TrailerGrassAnimationHandler.h"
#include "trailer/TrailerGrassColors.h"
#include "trailer/TrailerSheafAnimation.h"
#include "trailer/TrailerSheafParticles.h"
#include "trailer/TrailerUpgradeAnimation.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerLoadSlider.h"

#include <string>
#include <utility>

namespace {
// Indexed by grass kind. The zone pictures and the colour table are both filled from this array,
// so a pixel's colour matches its table entry exactly.
const Color kZoneColors[4] = {Color::FromBytes(168, 222, 104), Color::FromBytes(96, 180, 72),
                              Color::FromBytes(48, 136, 60), Color::FromBytes(150, 110, 170)};
// Its red is not 0, so CountNonGrass() includes the stones: four pixels a tile, 16 for the field.
const Color kStone = Color::FromBytes(128, 128, 128);
} // namespace

Color MowingScene::ZoneColor(int kind) {
    return kZoneColors[kind];
}

// The order is fixed by what each step reads: BuildTiles() looks up the pool made by
// BuildServices(), BuildTrailer() sets a target on `effects`, and BuildVehicle() needs trailerNode
// and _trailerParts. Moving a step forward would dereference a null pointer.
MowingScene::MowingScene(MowingSceneOptions sceneOptions) : options(std::move(sceneOptions)) {
    BuildTables();
    BuildServices();
    BuildTiles();
    BuildTrailer();
    BuildVehicle();
}

MowingScene::~MowingScene() = default;

// A row's level is its index in the option list, so lengthening a list adds upgrade levels without
// other changes here.
void MowingScene::BuildTables() {
    for (size_t i = 0; i < options.speeds.size(); ++i)
        speedTable._playerSpeeds.push_back({static_cast<PlayerUpgradeLevel>(i), options.speeds[i]});
    for (size_t i = 0; i < options.powers.size(); ++i)
        powerTable._knifePowers.push_back({static_cast<PlayerUpgradeLevel>(i), options.powers[i]});
    for (size_t i = 0; i < options.radii.size(); ++i) {
        // Each size level widens the cutter by a quarter: the default radii 4, 5 and 7 go with
        // scales 1, 1.25 and 1.5.
        const float scale = 1.0f + 0.25f * static_cast<float>(i);
        sizeTable._knifeSizes.push_back({static_cast<PlayerUpgradeLevel>(i), {scale, options.radii[i]}});
    }
    for (size_t i = 0; i < options.capacities.size(); ++i) {
        // The second number is the frame at which the trailer's upgrade clip is posed, here the
        // same as the level.
        capacityTable._trailerInfos.push_back(
            {static_cast<PlayerUpgradeLevel>(i), {options.capacities[i], static_cast<int32_t>(i)}});
        // One row per capacity level, all alike. A unit grows the sheaf by 0.01 frame, so 300
        // units reach frame 3 of the ten-frame clip.
        sheafTable._sheafInfos.push_back(
            {static_cast<PlayerUpgradeLevel>(i), {options.loadParticles, 100, 1.0f, 0.01f}});
    }
    // Colour and resistance are joined by the level: options.resistances[2] is the resistance of
    // zones painted kZoneColors[2].
    for (int kind = 0; kind < 4; ++kind) {
        zoneColors.colorAndGrassLevel.push_back({kZoneColors[kind], static_cast<GrassLevel>(kind)});
        grassTable.grassResistance.Add(static_cast<GrassLevel>(kind),
                                       options.resistances[static_cast<size_t>(kind)]);
    }
    // Points at a sibling member, so a copied MowingScene would still refer to the source's
    // colours; the class is not copyable.
    grassTable._grassInfo = &zoneColors;
}

void MowingScene::BuildServices() {
    vibration = &scene.CreateObject("Vibration").Add<VibrationManager>();

    SceneObject& poolObject = scene.CreateObject("Grass effects");
    effects = &poolObject.Add<ParticlePool>();
    effects->_capacity = options.effectCapacity;
    const float lifetime = options.effectLifetime;
    // The lifetime is captured by value, so the template does not depend on this function's locals
    // or on `this` when it runs later.
    effects->_effectTemplate = [lifetime](SceneObject& object) {
        ParticleSystem& particles = object.Add<ParticleSystem>();
        particles.maxParticles = 4;
        particles.burstCount = 2;
        particles.startLifetime = lifetime;
        particles.forceOverLifetime.enabled = true;
        // A finished effect switches its own object off, so nobody has to time its end.
        particles.stopAction = ParticleSystem::StopAction::DisableObject;
        object.Add<ReturnToPool>();
    };
    poolObject.Add<GrassPool>()._particlePool = effects;
}

void MowingScene::BuildTiles() {
    const int w = options.tilePixels;
    const float side = options.tileWorldSize;
    // Found by the name given in BuildServices(); the two strings must stay equal, as the result
    // is dereferenced at once.
    GrassPool* grassPool = scene.FindObject("Grass effects")->Get<GrassPool>();
    for (int t = 0; t < kTileCount; ++t) {
        Tile& tile = tiles[static_cast<size_t>(t)];
        // Tiles are numbered along x first: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1) and 3 is (1, 1).
        tile.ix = t % 2;
        tile.iz = t / 2;
        tile.maskPicture = std::make_shared<Texture>(w, w);
        tile.zones = std::make_shared<Texture>(w, w);
        tile.grass = std::make_shared<Texture>(w, w);
        for (int py = 0; py < w; ++py) {
            for (int px = 0; px < w; ++px) {
                const int gx = tile.ix * w + px, gz = tile.iz * w + py;
                // Blocks are counted over the whole field, so the pattern runs on across tile
                // borders. With w = 32, pixel (20, 5) of tile (1, 0) has gx = 52 and gz = 5,
                // giving block (3, 0) and kind 3. tilePixels must be at least 2, or w / 2 is zero.
                const int bx = gx / (w / 2), bz = gz / (w / 2);
                // Block row 0 reads 0, 1, 2, 3 and row 1 reads 2, 3, 0, 1, so every tile contains
                // all four kinds.
                tile.zones->SetPixel(px, py, kZoneColors[(bx + 2 * bz) % 4]);
                // Red runs from 40 to 103 and green from 120 to 219, so both casts stay within a
                // byte while nearby pixels still differ.
                tile.grass->SetPixel(px, py,
                                     Color::FromBytes(static_cast<uint8_t>(40 + gx % 64),
                                                      static_cast<uint8_t>(120 + gz % 100), 30));
                // For w = 32 these are pixels 15 and 16 on both axes.
                const bool stone = (px == w / 2 || px == w / 2 - 1) && (py == w / 2 || py == w / 2 - 1);
                tile.maskPicture->SetPixel(px, py, stone ? kStone : Color::Black());
            }
        }

        const std::string name = "mowing_tile_" + std::to_string(tile.ix) + "_" + std::to_string(tile.iz);
        SceneObject& object = scene.CreateObject(name);
        // The layer mask given to PlayerDrawing in BuildVehicle() is made from the same constant;
        // a tile on another layer would fall outside that mask.
        object.SetLayer(kTileLayer);
        // With a side of 8 the centres lie at -4 and 4, so the field spans -8 to 8 on both axes
        // and the default vehicle start is inside tile (0, 0).
        object.GetTransform().SetPosition(
            {(static_cast<float>(tile.ix) - 0.5f) * side, 0.0f, (static_cast<float>(tile.iz) - 0.5f) * side});
        BoxCollider& ground = object.Add<BoxCollider>();
        ground.isTrigger = true;
        ground.size = {side, 0.2f, side};

        auto material = std::make_shared<Material>();
        material->SetTexture(PropertyId("GrassTexture"), tile.grass);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.sharedMaterial = material;

        tile.info = &object.Add<Tiled::TileInfo>();
        tile.info->_drawbleSprite = std::make_shared<Sprite>(name + "_mask", tile.maskPicture, side);
        tile.info->_zonesSprite = std::make_shared<Sprite>(name + "_zones", tile.zones, side);
        tile.info->_meshRenderers = {&renderer};
        tile.info->_grassPool = grassPool;
    }

    gatherZone = &scene.CreateObject("Gather zone");
    gatherZone->SetTag("GatherZone");
    BoxCollider& zone = gatherZone->Add<BoxCollider>();
    zone.isTrigger = true;
    // Left at the origin and two tiles wide, the zone covers exactly the four tiles, 16 by 16
    // units by default.
    zone.size = {2 * side, 1.0f, 2 * side};
}

void MowingScene::BuildTrailer() {
    _trailerRoot = &scene.CreateObject("Trailer");
    trailerNode = &_trailerRoot->GetTransform();
    // The pool is built before the trailer exists, so its target can only be filled in here.
    effects->_particleTarget = trailerNode;

    SceneObject& load = scene.CreateObject("Load", _trailerRoot);
    // The growth clip's track refers to this child by name, so renaming one means renaming the
    // other.
    scene.CreateObject("Sheaf", &load);
    MeshRenderer& loadRenderer = load.Add<MeshRenderer>();
    loadRenderer.sharedMaterial = std::make_shared<Material>();
    // One second at ten frames a second: each frame lifts the sheaf by 0.1.
    AnimationClip grow("SheafBody", 1.0f, 10.0f);
    grow.AddTrack("Sheaf").PositionKey(0.0f, {0, 0, 0}).PositionKey(1.0f, {0, 1, 0});
    AnimationPlayer& sheafPlayer = load.Add<AnimationPlayer>();
    sheafPlayer.AddClip(std::move(grow));
    TrailerGrassAnimationHandler& growth = load.Add<TrailerGrassAnimationHandler>();
    growth._animation = &sheafPlayer;
    ParticleSystem& loadSystem = load.Add<ParticleSystem>();
    // The load has to begin empty, and with no start speed its particles are not thrown off the
    // trailer.
    loadSystem.playOnEnable = false;
    loadSystem.startSpeed = 0.0f;
    loadSystem.startLifetime = 1e6f; // seconds: the load's particles stay until it is unloaded
    TrailerGrassColors& colors = load.Add<TrailerGrassColors>();
    colors._renderer = &loadRenderer;
    colors._animationHandler = &growth;
    colors._sheafInfo = &sheafTable;
    loadParticles = &load.Add<TrailerSheafParticles>();
    loadParticles->_particleEffect = &loadSystem;

    SceneObject& model = scene.CreateObject("Model", _trailerRoot);
    // Four frames a second take the width from 1 to 2, so frame 1 shows 1.25. The two default
    // capacity levels use frames 0 and 1.
    AnimationClip widen("TrailerUpgrade", 1.0f, 4.0f);
    widen.AddTrack("").ScaleKey(0.0f, {1, 1, 1}).ScaleKey(1.0f, {2, 1, 1});
    AnimationPlayer& upgradePlayer = model.Add<AnimationPlayer>();
    upgradePlayer.AddClip(std::move(widen));
    TrailerUpgradeAnimation& upgrade = model.Add<TrailerUpgradeAnimation>();
    upgrade._animation = &upgradePlayer;
    sheafAnimator = &model.Add<Animator>();
    sheafAnimator->AddState("Idle", 0.0f);
    sheafAnimator->AddBool("IsFull");
    TrailerSheafAnimation& full = model.Add<TrailerSheafAnimation>();
    full._animator = sheafAnimator;

    SceneObject& hud = scene.CreateObject("Hud");
    counterLabel = &scene.CreateObject("Counter", &hud).Add<Text>();
    loadSlider = &scene.CreateObject("Slider", &hud).Add<Slider>();
    UICollectedGrassText& counter = hud.Add<UICollectedGrassText>();
    counter._text = counterLabel;
    UITrailerLoadSlider& fill = hud.Add<UITrailerLoadSlider>();
    fill._slider = loadSlider;

    // The vehicle's PlayerTrailer is wired in BuildVehicle; these are what it drives.
    _trailerParts = {&colors, &upgrade, &full, &counter, &fill};
}

void MowingScene::BuildVehicle() {
    vehicle = &scene.CreateObject("Vehicle");
    vehicle->GetTransform().SetPosition(options.vehicleStart);
    physicsBody = &vehicle->Add<PhysicsBody>();
    vehicle->Add<SphereCollider>().radius = 0.5f;

    move = &vehicle->Add<PlayerMove>();
    drawing = &vehicle->Add<PlayerDrawing>();
    trailer = &vehicle->Add<PlayerTrailer>();
    vehicle->Add<PlayerTriggerCollisionHandler>();

    SceneObject& bodyObject = scene.CreateObject("Body", vehicle);
    body = &bodyObject.GetTransform();
    SceneObject& hitchObject = scene.CreateObject("Hitch", &bodyObject);
    hitchObject.GetTransform().SetLocalPosition({0, 0, -1.2f});
    hitch = &hitchObject.GetTransform();
    // Must follow the placing of both vehicle and hitch, since it reads a world position. The
    // trailer then starts already hitched: z = -6.5 - 1.2 = -7.7 by default.
    trailerNode->SetPosition(hitch->Position());

    SceneObject& head = scene.CreateObject("Cutter head", &bodyObject);
    head.GetTransform().SetLocalPosition({0, 0, 0.8f});
    // Scale and spin sit on separate objects: the head carries the scale handler and its child the
    // rotator, so the blades below inherit both.
    cutterScale = &head.Add<KnifeScaleHandler>();
    SceneObject& spinner = scene.CreateObject("Cutter", &head);
    rotator = &spinner.Add<KnifeRotator>();
    rotator->_changeSpeedDuration = options.cutterRampSeconds;
    spinner.Add<KnifeBladeColor>();
    blades = &spinner.Add<KnifeBlades>();
    // One blade model per power level, pushed in level order, so an index in _blades is a power
    // level.
    for (size_t level = 0; level < options.powers.size(); ++level) {
        SceneObject& model = scene.CreateObject("Blade " + std::to_string(level), &spinner);
        SpriteRenderer& wind = scene.CreateObject("Wind", &model).Add<SpriteRenderer>();
        // Zero alpha: the wind sprite starts invisible.
        wind.SetColor(Color(1, 1, 1, 0));
        model.Add<KnifeBladeView>()._bladeWindRenderer = &wind;
        blades->_blades.push_back(model.Get<KnifeBladeView>());
    }

    move->_speedInfo = &speedTable;
    move->_knifePower = &powerTable;
    move->_trailer = trailerNode;
    // `_head` is the point the trailer is pulled by, so it takes the hitch and not the object
    // called "Cutter head".
    move->_head = hitch;
    move->_bodyTR = body;
    move->_knifeBlades = blades;

    drawing->_drawingLayer = LayerMask::GetMask({kTileLayer});
    drawing->_knifeSizeInfo = &sizeTable;
    drawing->_knifeScaleHandler = cutterScale;

    trailer->_trailerGrassColors = _trailerParts.colors;
    trailer->_capacityInfo = &capacityTable;
    trailer->_trailerUpgrade = _trailerParts.upgrade;
    trailer->_sheafAnimation = _trailerParts.full;
    trailer->_collectedGrassText = _trailerParts.counter;
    trailer->_slider = _trailerParts.fill;
}

void MowingScene::HandOverGrassTable() {
    // The event is static and not tied to this scene, so subscribers in any other live scene
    // receive the table too.
    LevelManager::OnGrassResistanceInfoEvent.Raise(grassTable);
}

void MowingScene::EnableInput() {
    BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Raise();
}

// Uses a fixed time step, so a run is repeatable: 60 frames make one second. Zero or a negative
// count does nothing.
void MowingScene::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kStep);
}

Texture& MowingScene::Mask(int tile) {
    return *tiles[static_cast<size_t>(tile)].info->DrawableTexture();
}

// Stones are counted as well, so subtract a count taken before mowing to get the pixels cut. Each
// call scans every mask in full, 4096 pixels with the default options.
int MowingScene::CountNonGrass() {
    int count = 0;
    for (int t = 0; t < kTileCount; ++t) {
        const Texture& mask = Mask(t);
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x) count += mask.Pixel(x, y)[0] != 0;
    }
    return count;
}
