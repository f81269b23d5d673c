#include "game/HudPrefab.h"

#include "game/FieldContentPack.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Widget.h"
#include "ui/UIAnimatedText.h"
#include "ui/UICoinsCountText.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UICrystalsCountText.h"
#include "ui/UITrailerCapacityText.h"
#include "ui/UITrailerLoadSlider.h"

namespace {
constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSoftInk{1.0f, 1.0f, 1.0f, 0.8f};
constexpr float kBalanceRowHeight = 96.0f; // reference pixels

// A balance at the top left: a round glyph and, beside it, a counter that counts to each new balance. The
// label says 0 until the first balance other than 0 arrives.
template <class Readout>
Readout& BuildBalance(Scene& scene, SceneObject& hud, const char* name, const Sprite* glyph, int row) {
    const float y = 70.0f + kBalanceRowHeight * static_cast<float>(row);
    SceneObject& plate = scene.CreateObject(std::string(name) + " plate", &hud);
    Image& back = plate.Add<Image>();
    back.Place({0.0f, 0.0f}, {40.0f, y}, {330.0f, 80.0f}, {0.0f, 0.5f});
    back.color = {0.05f, 0.1f, 0.04f, 0.42f};
    back.rounding = 0.5f;

    SceneObject& icon = scene.CreateObject(std::string(name) + " glyph", &hud);
    Image& image = icon.Add<Image>();
    image.Place({0.0f, 0.0f}, {40.0f, y}, {80.0f, 80.0f}, {0.0f, 0.5f});
    image.sprite = glyph;
    image.rounding = 0.5f;

    SceneObject& count = scene.CreateObject(name, &hud);
    Text& text = count.Add<Text>();
    text.Place({0.0f, 0.0f}, {140.0f, y}, {230.0f, 80.0f}, {0.0f, 0.5f});
    text.alignment = Text::Alignment::Left;
    text.fontSize = 60.0f;
    text.color = kInk;
    text.SetText("0");
    UIAnimatedText& counter = count.Add<UIAnimatedText>();
    counter._animationDuration = 1.0f;
    Readout& readout = count.Add<Readout>();
    readout._animatedText = &counter;
    return readout;
}

} // namespace

HudPrefab::Readouts HudPrefab::Build(Scene& scene, const FieldContentPack& content) {
    // Placed on the 1080 x 1920 reference canvas, from the top centre.
    SceneObject& hud = scene.CreateObject("HUD");
    hud.Add<Widget>().Stretch();

    SceneObject& load = scene.CreateObject("Load counter", &hud);
    Text& loadText = load.Add<Text>();
    loadText.Place({0.5f, 0.0f}, {-10.0f, 120.0f}, {260.0f, 110.0f}, {1.0f, 0.5f});
    loadText.alignment = Text::Alignment::Right;
    loadText.fontSize = 96.0f;
    loadText.color = kInk;
    loadText.SetText("0");
    UICollectedGrassText& collected = load.Add<UICollectedGrassText>();
    collected._text = &loadText;

    SceneObject& capacity = scene.CreateObject("Capacity", &hud);
    Text& capacityText = capacity.Add<Text>();
    capacityText.Place({0.5f, 0.0f}, {10.0f, 132.0f}, {260.0f, 90.0f}, {0.0f, 0.5f});
    capacityText.alignment = Text::Alignment::Left;
    capacityText.fontSize = 64.0f;
    capacityText.color = kSoftInk;
    UITrailerCapacityText& capacityReadout = capacity.Add<UITrailerCapacityText>();
    capacityReadout._text = &capacityText;

    SceneObject& slider = scene.CreateObject("Load slider", &hud);
    Slider& bar = slider.Add<Slider>();
    bar.Place({0.5f, 0.0f}, {0.0f, 215.0f}, {560.0f, 36.0f});
    bar.SetRange(0.0f, 1.0f);
    UITrailerLoadSlider& sliderReadout = slider.Add<UITrailerLoadSlider>();
    sliderReadout._slider = &bar;

    UICoinsCountText& coins = BuildBalance<UICoinsCountText>(
        scene, hud, "Coins", content.InterfaceSprite(FieldContentPack::kCoinGlyph), 0);
    UICrystalsCountText& crystals = BuildBalance<UICrystalsCountText>(
        scene, hud, "Crystals", content.InterfaceSprite(FieldContentPack::kCrystalGlyph), 1);

    return {&hud, &collected, &capacityReadout, &sliderReadout, &coins, &crystals};
}
