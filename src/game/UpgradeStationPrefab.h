#pragma once
// The upgrade station on the home base: a trigger box over a round pad, the parking point on the pad, and a
// garage behind it with a big wrench sign. Driving in parks the vehicle and opens the upgrade panel
// (UpgradeZone); the load plays no part.

#include "game/BaseContent.h"

class Scene;
class SceneObject;
class UpgradeZone;

class UpgradeStationPrefab {
public:
    struct Parts {
        SceneObject* station = nullptr;
        UpgradeZone* zone = nullptr;
    };

    static Parts Build(Scene& scene, const BaseContent::Station& station, SceneObject* parent);
};
