// The per-frame work of the cutter head, the camera and the HUD readouts the trailer drives, each reporting
// allocs_per_iter, which must be 0:
//   BM_TrailerReadoutsPass  what the trailer writes after a cutting pass: load digits, capacity, fill slider
//   BM_Vibrate              the pulse played on every cut
//   BM_CutterCameraFrame    a frame with the head spinning up, the rig following and the position published
//   BM_CountingFrame        a frame of the coin counter counting
#include "AllocationCounter.h"
#include "mower/CameraFollow.h"
#include "mower/KnifeBladeColor.h"
#include "mower/KnifeRotator.h"
#include "mower/playerpos.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/Widgets.h"
#include "services/VibrationManager.h"
#include "ui/UIAnimatedText.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerCapacityText.h"
#include "ui/UITrailerLoadSlider.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrailerReadoutsPass(benchmark::State& state) {
    Scene scene;
    SceneObject& hud = scene.CreateObject("Hud");
    Text& loadLabel = scene.CreateObject("Load", &hud).Add<Text>();
    Text& capacityLabel = scene.CreateObject("Capacity", &hud).Add<Text>();
    Slider& slider = hud.Add<Slider>();
    UICollectedGrassText& load = hud.Add<UICollectedGrassText>();
    UITrailerCapacityText& capacity = hud.Add<UITrailerCapacityText>();
    UITrailerLoadSlider& fill = hud.Add<UITrailerLoadSlider>();
    load._text = &loadLabel;
    capacity._text = &capacityLabel;
    fill._slider = &slider;
    scene.Wake();
    int units = 0;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        load.UpdateText(units / 10);
        capacity.UpdateText(units);
        fill.ChangeSliderValue(static_cast<float>(units) / 5000.0f);
        units = units < 5000 ? units + 13 : 0;
    }
    allocations.Report();
    benchmark::DoNotOptimize(loadLabel.GetText().data());
}
BENCHMARK(BM_TrailerReadoutsPass);

void BM_Vibrate(benchmark::State& state) {
    Scene scene;
    scene.CreateObject("Vibration").Add<VibrationManager>();
    scene.Wake();
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) VibrationManager::Vibrate();
    allocations.Report();
}
BENCHMARK(BM_Vibrate);

void BM_CutterCameraFrame(benchmark::State& state) {
    Scene scene;
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    vehicle.Add<playerpos>();
    SceneObject& head = scene.CreateObject("Cutter", &vehicle);
    KnifeRotator& rotator = head.Add<KnifeRotator>();
    KnifeBladeColor& color = head.Add<KnifeBladeColor>();
    SpriteRenderer& wind = scene.CreateObject("Wind", &head).Add<SpriteRenderer>();
    CameraFollow& follow = scene.CreateObject("Rig").Add<CameraFollow>();
    follow._target = &vehicle.GetTransform();
    rotator._changeSpeedDuration = 1e9f; // one ramp that lasts the whole run
    scene.Wake();
    color.SetBladeSprite(&wind);
    scene.Step(1.0f / 60.0f);
    rotator.StartRotating();
    for (int i = 0; i < 3; ++i) scene.Step(1.0f / 60.0f); // the scheduler's lists reach their working size
    float x = 0.0f;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        vehicle.GetTransform().SetPosition({x, 0.0f, 0.0f});
        scene.Step(1.0f / 60.0f);
        x += 0.01f;
    }
    allocations.Report();
    benchmark::DoNotOptimize(wind.GetColor());
}
BENCHMARK(BM_CutterCameraFrame);

void BM_CountingFrame(benchmark::State& state) {
    Scene scene;
    SceneObject& label = scene.CreateObject("Coins");
    label.Add<Text>();
    UIAnimatedText& counter = label.Add<UIAnimatedText>();
    counter._animationDuration = 1e9f;
    scene.Wake();
    scene.Step(1.0f / 60.0f);
    counter.BeginAnimation(2000000000);
    for (int i = 0; i < 3; ++i) scene.Step(1000.0f); // the scheduler's lists reach their working size
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) scene.Step(1000.0f);
    allocations.Report();
    benchmark::DoNotOptimize(counter.CurrentValue());
}
BENCHMARK(BM_CountingFrame);

} // namespace
