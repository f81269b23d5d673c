#pragma once
// Builds the game's scene from content: the services (haptics, analytics, the social start-up), the wallets
// and the cheats, the first-time tutorials with the arrow that rides with the vehicle, the cut-grass effects,
// the HUD, the upgrade panel and the level selector, the home base (the travelling platform with the factory,
// the upgrade station, the map zone and the bridge, and the water), the vehicle and its trailer on the deck,
// the camera rig, every level of the roster (each an island of tiles, fences and gather zone with its
// LevelManager) and the roster (LevelsManager), all wired; then wakes it and loads the wallets.
//
// Creation order is the order listeners need: everything that subscribes to a game event is made before
// anything that announces one. The game starts at the first frame: the roster places the current level and
// the base carries the vehicle there; the player drives once the bridge has unfolded.

#include "game/BasePrefab.h"
#include "game/BoosterPanelPrefab.h"
#include "game/HudPrefab.h"
#include "game/LevelPrefab.h"
#include "game/LevelSelectorPrefab.h"
#include "game/TutorialPrefab.h"
#include "game/UpgradePanelPrefab.h"
#include "game/VehiclePrefab.h"

#include <vector>

class CheatManager;
class CoinsManager;
class CrystalsManager;
class FieldContentPack;
class GrassPool;
class LevelsManager;
class Scene;
class SceneObject;

class SceneBuilder {
public:
    // `content` must outlive the scene: the scene shares its pictures and tables.
    SceneBuilder(Scene& scene, FieldContentPack& content) : _scene(scene), _content(content) {}

    // Builds and wakes the scene. Call once. `debug` adds the developer's overlay (DebugPanelPrefab).
    void Build(bool debug = false);

    const VehiclePrefab::Parts& Vehicle() const { return _vehicle; }
    const HudPrefab::Readouts& Hud() const { return _hud; }
    const UpgradePanelPrefab::Parts& UpgradePanel() const { return _upgradePanel; }
    const LevelSelectorPrefab::Parts& LevelSelector() const { return _levelSelector; }
    const BasePrefab::Parts& Base() const { return _base; }
    const std::vector<LevelPrefab::Parts>& Levels() const { return _levels; } // in roster order
    LevelsManager* Roster() const { return _roster; }
    CheatManager* Cheats() const { return _cheats; }
    SceneObject* DebugPanel() const { return _debugPanel; } // null unless built with `debug`
    const TutorialPrefab::Parts& Tutorials() const { return _tutorials; }
    const BoosterPanelPrefab::Parts& BoosterPanel() const { return _boosterPanel; }
    const BoosterPanelPrefab::Boosters& Boosters() const { return _boosters; }
    CoinsManager* Coins() const { return _coins; }
    CrystalsManager* Crystals() const { return _crystals; }
    SceneObject* CameraRig() const { return _cameraRig; }
    GrassPool* Effects() const { return _effects; }

private:
    Scene& _scene;
    FieldContentPack& _content;
    VehiclePrefab::Parts _vehicle;
    HudPrefab::Readouts _hud;
    UpgradePanelPrefab::Parts _upgradePanel;
    LevelSelectorPrefab::Parts _levelSelector;
    BasePrefab::Parts _base;
    std::vector<LevelPrefab::Parts> _levels;
    LevelsManager* _roster = nullptr;
    CheatManager* _cheats = nullptr;
    SceneObject* _debugPanel = nullptr;
    TutorialPrefab::Parts _tutorials;
    BoosterPanelPrefab::Parts _boosterPanel;
    BoosterPanelPrefab::Boosters _boosters;
    CoinsManager* _coins = nullptr;
    CrystalsManager* _crystals = nullptr;
    SceneObject* _cameraRig = nullptr;
    GrassPool* _effects = nullptr;
};
