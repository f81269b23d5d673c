#pragma once
// The heads-up readouts: the trailer's load counter ("12"), its capacity beside it ("/50") and the load
// slider under both, at the top centre; the coin and crystal balances, each a glyph and a counter that counts
// up to every new balance, at the top left.

class FieldContentPack;
class Scene;
class SceneObject;
class UICoinsCountText;
class UICollectedGrassText;
class UICrystalsCountText;
class UITrailerCapacityText;
class UITrailerLoadSlider;

class HudPrefab {
public:
    struct Readouts {
        SceneObject* root = nullptr;
        UICollectedGrassText* collectedGrass = nullptr;
        UITrailerCapacityText* capacity = nullptr;
        UITrailerLoadSlider* loadSlider = nullptr;
        UICoinsCountText* coins = nullptr;
        UICrystalsCountText* crystals = nullptr;
    };

    static Readouts Build(Scene& scene, const FieldContentPack& content);
};
