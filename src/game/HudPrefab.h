#pragma once
// The heads-up readouts of the trailer, at the top of the screen: the load counter ("12"), the capacity
// beside it ("/50") and the load slider under both.

class Scene;
class UICollectedGrassText;
class UITrailerCapacityText;
class UITrailerLoadSlider;

class HudPrefab {
public:
    struct Readouts {
        UICollectedGrassText* collectedGrass = nullptr;
        UITrailerCapacityText* capacity = nullptr;
        UITrailerLoadSlider* loadSlider = nullptr;
    };

    static Readouts Build(Scene& scene);
};
