#pragma once
// Builds the game's scene from content: the services and the wallets, the cut-grass effects, the HUD and the
// upgrade panel, the home base beside the field (factory and upgrade station), the camera rig, the field
// (tiles, ground, gather zone, fences), the vehicle and its trailer, all wired; then wakes it and starts the
// level.
//
// Creation order is the order listeners need: everything that subscribes to a game event is made before
// anything that announces one, and the level starts after the whole scene is awake.
//
// There is no level object yet, so the level's start is stood in for here: once the scene is awake the
// level's price list goes to the factory (LevelManager::OnGrassCostInfoEvent) and its resistance table to the
// mowing (LevelManager::OnGrassResistanceInfoEvent), the wallets load their balances, and the vehicle's input
// is switched on as when the bridge is raised after the platform's arrival
// (BridgeHandler::OnBridgeRaisedAndPLayerCanMove).

#include "game/BasePrefab.h"
#include "game/HudPrefab.h"
#include "game/UpgradePanelPrefab.h"
#include "game/VehiclePrefab.h"

#include <vector>

class CoinsManager;
class CrystalsManager;
class FieldContentPack;
class GrassPool;
class Scene;
class SceneObject;

namespace Tiled {
class TileInfo;
}

class SceneBuilder {
public:
    // `content` must outlive the scene: the scene shares its pictures and tables.
    SceneBuilder(Scene& scene, FieldContentPack& content) : _scene(scene), _content(content) {}

    // Builds, wakes and starts the level. Call once.
    void Build();

    const VehiclePrefab::Parts& Vehicle() const { return _vehicle; }
    const HudPrefab::Readouts& Hud() const { return _hud; }
    const UpgradePanelPrefab::Parts& UpgradePanel() const { return _upgradePanel; }
    const BasePrefab::Parts& Base() const { return _base; }
    CoinsManager* Coins() const { return _coins; }
    CrystalsManager* Crystals() const { return _crystals; }
    const std::vector<Tiled::TileInfo*>& Tiles() const { return _tiles; } // in the field's tile order
    SceneObject* CameraRig() const { return _cameraRig; }
    SceneObject* GatherZone() const { return _gatherZone; }
    const std::vector<SceneObject*>& Fences() const { return _fences; }
    GrassPool* Effects() const { return _effects; }

private:
    Scene& _scene;
    FieldContentPack& _content;
    VehiclePrefab::Parts _vehicle;
    HudPrefab::Readouts _hud;
    UpgradePanelPrefab::Parts _upgradePanel;
    BasePrefab::Parts _base;
    CoinsManager* _coins = nullptr;
    CrystalsManager* _crystals = nullptr;
    std::vector<Tiled::TileInfo*> _tiles;
    std::vector<SceneObject*> _fences;
    SceneObject* _cameraRig = nullptr;
    SceneObject* _gatherZone = nullptr;
    GrassPool* _effects = nullptr;
};
