#include "game/SceneBuilder.h"

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "economy/FactoryUnloadEffects.h"
#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/TileInfo.h"
#include "game/CameraRigPrefab.h"
#include "game/EffectPoolPrefab.h"
#include "game/FieldContentPack.h"
#include "game/FieldPrefab.h"
#include "levels/BridgeHandler.h"
#include "levels/LevelManager.h"
#include "platform/Runtime.h"
#include "platform/Widget.h"
#include "services/VibrationManager.h"

#include <cassert>

void SceneBuilder::Build() {
    assert(!_vehicle.vehicle && "SceneBuilder::Build: the scene is built already");
    const FieldContent& field = _content.field;

    SceneObject& services = _scene.CreateObject("Services");
    services.Add<VibrationManager>()._lightDuration = _content.vehicle.lightDuration;
    _coins = &services.Add<CoinsManager>();
    _crystals = &services.Add<CrystalsManager>();

    // The effects fly to the trailer's load, made below: the target is set before the scene wakes.
    _effects = &EffectPoolPrefab::Build(_scene, _content.vehicle, nullptr);
    _hud = HudPrefab::Build(_scene, _content);
    // Panels draw above the HUD: widgets are drawn in creation order.
    SceneObject& panels = _scene.CreateObject("Panels");
    panels.Add<Widget>().Stretch();
    _upgradePanel = UpgradePanelPrefab::Build(_scene, _content, panels);
    _base = BasePrefab::Build(_scene, _content);

    SceneObject& fieldRoot = _scene.CreateObject("Field");
    FieldPrefab::BuildGround(_scene, field, &fieldRoot);
    for (size_t i = 0; i < field.tiles.size(); ++i)
        _tiles.push_back(&FieldPrefab::BuildTile(_scene, _content, i, _effects, &fieldRoot));
    for (const FieldContent::Fence& fence : field.fences)
        _fences.push_back(&FieldPrefab::BuildFence(_scene, fence, &fieldRoot));
    _gatherZone = &FieldPrefab::BuildGatherZone(_scene, field, &fieldRoot);

    _vehicle = VehiclePrefab::Build(_scene, _content, _hud.collectedGrass, _hud.loadSlider);
    _effects->_particlePool->_particleTarget = _vehicle.load;
    _base.factory.effects->_trailerBed = _vehicle.bed;
    // The rig after the vehicle, so that it follows where the vehicle ended up in the frame.
    _cameraRig = &CameraRigPrefab::Build(_scene, _content.vehicle, &_vehicle.vehicle->GetTransform());

    _scene.Wake();

    LevelManager::OnGrassCostInfoEvent.Raise(_content.field.grassCost);
    LevelManager::OnGrassResistanceInfoEvent.Raise(_content.ResistanceTable());
    // Before the first frame, so the counters and the upgrade buttons start from the saved balances.
    _coins->Load();
    _crystals->Load();
    BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Raise();
}
