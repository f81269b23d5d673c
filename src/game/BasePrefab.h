#pragma once
// The home base: a wooden deck in the water that travels between the levels (PlatformMoveBetweenLevels, with
// PlatformRiders carrying the vehicle and its trailer along), with the factory, the upgrade station and the
// map zone on it, and the bridge at its north edge that folds up for a journey and unfolds onto the island's
// shore on arrival (BridgeHandler, its raise state carrying BridgeRaiseState). Beside it the two water tiles
// that leapfrog under the placed levels (WaterTiles). Everything on the base is one object's children, so it
// all moves with it.

#include "game/FactoryPrefab.h"
#include "game/UpgradeStationPrefab.h"

class BridgeHandler;
class FieldContentPack;
class MapZone;
class PlatformMoveBetweenLevels;
class PlatformRiders;
class Scene;
class SceneObject;
class WaterTiles;

class BasePrefab {
public:
    static constexpr const char* kFoldedState = "Folded";
    static constexpr const char* kRaiseState = "Unfolding";
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kLowerState = "Folding";

    struct Parts {
        SceneObject* base = nullptr;
        FactoryPrefab::Parts factory;
        UpgradeStationPrefab::Parts station;
        PlatformMoveBetweenLevels* platform = nullptr;
        PlatformRiders* riders = nullptr;
        BridgeHandler* bridge = nullptr;
        MapZone* mapZone = nullptr;
        WaterTiles* water = nullptr;
    };

    static Parts Build(Scene& scene, const FieldContentPack& content);
};
