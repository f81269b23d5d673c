#pragma once
// The heads-up readouts: the trailer's load counter ("12"), its capacity beside it ("/50") and the load
// slider under both, at the top centre; the coin and crystal balances, each a glyph and a counter that counts
// up to every new balance, at the top left; at the top right the level's name, its progress slider with the
// three stars under it (hidden while the base travels) and the clock.

class FieldContentPack;
class Scene;
class SceneObject;
class UICoinsCountText;
class UICollectedGrassText;
class UICrystalsCountText;
class UITrailerCapacityText;
class UITrailerLoadSlider;
class Timer;
class UILevelNameText;
class UILevelProgressSlider;
class UILevelProgressStars;
class UILevelProgressView;

class HudPrefab {
public:
    struct Readouts {
        SceneObject* root = nullptr;
        UICollectedGrassText* collectedGrass = nullptr;
        UITrailerCapacityText* capacity = nullptr;
        UITrailerLoadSlider* loadSlider = nullptr;
        UICoinsCountText* coins = nullptr;
        UICrystalsCountText* crystals = nullptr;
        UILevelProgressView* progressView = nullptr;
        UILevelProgressSlider* progress = nullptr;
        UILevelProgressStars* stars = nullptr;
        UILevelNameText* levelName = nullptr;
        Timer* clock = nullptr;
    };

    static Readouts Build(Scene& scene, const FieldContentPack& content);
};
