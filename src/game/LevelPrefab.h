#pragma once
// One level: an island of grass in the water, its tiles, fences, gather zone, ground, booster pickups and
// enablers under one level object
// that carries the level's LevelManager, built at the origin in the level's own frame. The roster moves the
// object to its slot and activates it when the level is chosen.

#include "game/FieldContentPack.h"

#include <vector>

class BoosterTrigger;
class GrassPool;
class LevelManager;
class Scene;
class SceneObject;

namespace Tiled {
class TileInfo;
}

class LevelPrefab {
public:
    struct Parts {
        SceneObject* level = nullptr;
        LevelManager* manager = nullptr;
        std::vector<Tiled::TileInfo*> tiles; // in the field's tile order
        SceneObject* gatherZone = nullptr;
        std::vector<SceneObject*> fences;
        std::vector<BoosterTrigger*> pickups; // in the field's order
    };

    // `level` and `content` must outlive the scene: the level's tables and pictures are shared.
    static Parts Build(Scene& scene, FieldContentPack& content, FieldContentPack::Level& level, GrassPool* effects);
};
