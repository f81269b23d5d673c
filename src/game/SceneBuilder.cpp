#include "game/SceneBuilder.h"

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
#include "services/VibrationManager.h"

#include <cassert>

void SceneBuilder::Build() {
    assert(!_vehicle.vehicle && "SceneBuilder::Build: the scene is built already");
    const FieldContent& field = _content.field;

    _scene.CreateObject("Services").Add<VibrationManager>()._lightDuration = _content.vehicle.lightDuration;

    // The effects fly to the trailer's load, made below: the target is set before the scene wakes.
    _effects = &EffectPoolPrefab::Build(_scene, _content.vehicle, nullptr);
    _hud = HudPrefab::Build(_scene);

    SceneObject& fieldRoot = _scene.CreateObject("Field");
    FieldPrefab::BuildGround(_scene, field, &fieldRoot);
    for (size_t i = 0; i < field.tiles.size(); ++i)
        _tiles.push_back(&FieldPrefab::BuildTile(_scene, _content, i, _effects, &fieldRoot));
    for (const FieldContent::Fence& fence : field.fences)
        _fences.push_back(&FieldPrefab::BuildFence(_scene, fence, &fieldRoot));
    _gatherZone = &FieldPrefab::BuildGatherZone(_scene, field, &fieldRoot);

    _vehicle = VehiclePrefab::Build(_scene, _content, _hud.collectedGrass, _hud.loadSlider);
    _effects->_particlePool->_particleTarget = _vehicle.load;
    // The rig after the vehicle, so that it follows where the vehicle ended up in the frame.
    _cameraRig = &CameraRigPrefab::Build(_scene, _content.vehicle, &_vehicle.vehicle->GetTransform());

    _scene.Wake();

    LevelManager::OnGrassResistanceInfoEvent.Raise(_content.ResistanceTable());
    BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Raise();
}
