#include "game/SceneBuilder.h"

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "economy/FactoryUnloadEffects.h"
#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/TileInfo.h"
#include "game/BoosterPanelPrefab.h"
#include "game/CameraRigPrefab.h"
#include "game/DebugPanelPrefab.h"
#include "game/EffectPoolPrefab.h"
#include "game/FieldContentPack.h"
#include "game/TutorialPrefab.h"
#include "game/FieldPrefab.h"
#include "levels/CheatManager.h"
#include "levels/PlatformRiders.h"
#include "levels/LevelsManager.h"
#include "platform/Runtime.h"
#include "platform/Widget.h"
#include "services/AnalyticsManager.h"
#include "services/SocialSdkManager.h"
#include "services/VibrationManager.h"

#include <cassert>

void SceneBuilder::Build(bool debug) {
    assert(!_vehicle.vehicle && "SceneBuilder::Build: the scene is built already");

    SceneObject& services = _scene.CreateObject("Services");
    services.Add<VibrationManager>()._lightDuration = _content.vehicle.lightDuration;
    _coins = &services.Add<CoinsManager>();
    _crystals = &services.Add<CrystalsManager>();
    _cheats = &services.Add<CheatManager>();
    services.Add<AnalyticsManager>();
    services.Add<SocialSdkManager>();

    // The effects fly to the trailer's load, made below: the target is set before the scene wakes.
    _effects = &EffectPoolPrefab::Build(_scene, _content.vehicle, nullptr);
    _hud = HudPrefab::Build(_scene, _content);
    // Panels draw above the HUD: widgets are drawn in creation order.
    SceneObject& panels = _scene.CreateObject("Panels");
    panels.Add<Widget>().Stretch();
    _upgradePanel = UpgradePanelPrefab::Build(_scene, _content, panels);
    _levelSelector = LevelSelectorPrefab::Build(_scene, _content, panels);
    _boosterPanel = BoosterPanelPrefab::Build(_scene, _content, panels, *_hud.root);
    _base = BasePrefab::Build(_scene, _content);

    _vehicle = VehiclePrefab::Build(_scene, _content, _hud.collectedGrass, _hud.loadSlider);
    _effects->_particlePool->_particleTarget = _vehicle.load;
    _base.factory.effects->_trailerBed = _vehicle.bed;
    _base.riders->_riders = {&_vehicle.vehicle->GetTransform(), &_vehicle.trailer->GetTransform()};
    _boosters = BoosterPanelPrefab::BuildBoosters(_scene, *_vehicle.move, *_vehicle.drawing);
    _tutorials = TutorialPrefab::Build(_scene, _content, *_base.base, _vehicle.vehicle->GetTransform());
    // The rig after the vehicle, so that it follows where the vehicle ended up in the frame.
    _cameraRig = &CameraRigPrefab::Build(_scene, _content.vehicle, &_vehicle.vehicle->GetTransform());

    // The levels after everything that listens to them, all active so that the roster finds their managers;
    // the roster last.
    std::vector<SceneObject*> levelObjects;
    for (FieldContentPack::Level& level : _content.levels) {
        _levels.push_back(LevelPrefab::Build(_scene, _content, level, _effects));
        levelObjects.push_back(_levels.back().level);
    }
    SceneObject& roster = _scene.CreateObject("Levels");
    _roster = &roster.Add<LevelsManager>();
    _roster->_levels = std::move(levelObjects);
    if (debug) _debugPanel = &DebugPanelPrefab::Build(_scene, panels, *_cheats, *_roster);

    _scene.Wake();
    // Before the first frame, so the counters and the upgrade buttons start from the saved balances.
    _coins->Load();
    _crystals->Load();
}
