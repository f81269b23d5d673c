#pragma once
// The home base beside the field: a wooden deck carrying the factory and the upgrade station, and the bridge
// from the field's gate onto it. One object, so that everything on the base moves with it.

#include "game/FactoryPrefab.h"
#include "game/UpgradeStationPrefab.h"

class FieldContentPack;
class Scene;
class SceneObject;

class BasePrefab {
public:
    struct Parts {
        SceneObject* base = nullptr;
        FactoryPrefab::Parts factory;
        UpgradeStationPrefab::Parts station;
    };

    static Parts Build(Scene& scene, const FieldContentPack& content);
};
