#include "game/HudPrefab.h"

#include "platform/Runtime.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Widget.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerCapacityText.h"
#include "ui/UITrailerLoadSlider.h"

namespace {
constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSoftInk{1.0f, 1.0f, 1.0f, 0.8f};
} // namespace

HudPrefab::Readouts HudPrefab::Build(Scene& scene) {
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

    return {&collected, &capacityReadout, &sliderReadout};
}
