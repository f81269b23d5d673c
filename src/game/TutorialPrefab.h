#pragma once
// The first-time markers: a big bobbing arrow over the factory's trigger, the upgrade station's and the map
// zone's, each under its tutorial's object on the base (so they travel with it and go with the tutorial), and
// the arrow that rides with the vehicle and points along the line to the marker shown last.

class FieldContentPack;
class Scene;
class SceneObject;
class Transform;
class TutorialFactory;
class TutorialMap;
class TutorialPlayerArrow;
class TutorialUpgrade;

class TutorialPrefab {
public:
    struct Parts {
        TutorialFactory* factory = nullptr;
        TutorialUpgrade* upgrade = nullptr;
        TutorialMap* map = nullptr;
        TutorialPlayerArrow* riding = nullptr;
    };

    // The three tutorials on `base`; the riding arrow follows `vehicle`.
    static Parts Build(Scene& scene, const FieldContentPack& content, SceneObject& base, Transform& vehicle);
};
