// The trailer's per-unit and per-pass work, each reporting allocs_per_iter, which must be 0:
//   BM_TrailerAddGrass  one cut pixel into a wired trailer: count, kind, pixel, particle (renewed at the
//                       cap) and sheaf step; every full load the pass readouts run and the trailer is emptied
//   BM_TrailerPass      a pass of 64 pixels and its readout update and texture upload
#include "AllocationCounter.h"
#include "foundation/SheafInfo.h"
#include "foundation/TrailerCapacityInfo.h"
#include "platform/Animation.h"
#include "platform/Particles.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "trailer/PlayerTrailer.h"
#include "trailer/TrailerGrassAnimationHandler.h"
#include "trailer/TrailerGrassColors.h"
#include "trailer/TrailerSheafAnimation.h"
#include "trailer/TrailerSheafParticles.h"
#include "trailer/TrailerUpgradeAnimation.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerLoadSlider.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A vehicle whose trailer holds 5,000 units, with a 300-particle load and a 100 x 100 colour fill. No cutter
// head: the unit that fills the trailer starts the head's stop ramp, a routine whose frame the runtime may
// allocate once per load; that cost is the cutter's, not the trailer's per-unit work.
struct Trailer {
    TrailerCapacityInfo capacities;
    SheafInfo looks;
    Scene scene;
    PlayerTrailer* trailer = nullptr;

    Trailer() {
        capacities._trailerInfos.push_back({PlayerUpgradeLevel::LVL_0, {5000, 2}});
        looks._sheafInfos.push_back({PlayerUpgradeLevel::LVL_0, {300, 100, 1.0f, 0.05f}});
        SceneObject& vehicle = scene.CreateObject("Vehicle");

        SceneObject& load = scene.CreateObject("Load", &vehicle);
        scene.CreateObject("Sheaf", &load);
        MeshRenderer& renderer = load.Add<MeshRenderer>();
        renderer.sharedMaterial = std::make_shared<Material>();
        AnimationClip grow("SheafBody", 2.0f, 30.0f);
        grow.AddTrack("Sheaf").ScaleKey(0.0f, {1, 0, 1}).ScaleKey(2.0f, {1, 1, 1});
        AnimationPlayer& sheafPlayer = load.Add<AnimationPlayer>();
        sheafPlayer.AddClip(std::move(grow));
        TrailerGrassAnimationHandler& growth = load.Add<TrailerGrassAnimationHandler>();
        growth._animation = &sheafPlayer;
        ParticleSystem& system = load.Add<ParticleSystem>();
        system.playOnEnable = false;
        system.startLifetime = 1e9f; // seconds
        TrailerSheafParticles& particles = load.Add<TrailerSheafParticles>();
        particles._particleEffect = &system;
        TrailerGrassColors& colors = load.Add<TrailerGrassColors>();
        colors._renderer = &renderer;
        colors._animationHandler = &growth;
        colors._sheafInfo = &looks;

        SceneObject& model = scene.CreateObject("Model", &vehicle);
        AnimationPlayer& upgradePlayer = model.Add<AnimationPlayer>();
        upgradePlayer.AddClip(AnimationClip("TrailerUpgrade", 1.0f, 4.0f));
        TrailerUpgradeAnimation& upgrade = model.Add<TrailerUpgradeAnimation>();
        upgrade._animation = &upgradePlayer;
        Animator& animator = model.Add<Animator>();
        animator.AddState("Idle", 0.0f);
        animator.AddBool("IsFull");
        TrailerSheafAnimation& full = model.Add<TrailerSheafAnimation>();
        full._animator = &animator;

        SceneObject& hud = scene.CreateObject("Hud");
        UICollectedGrassText& counter = hud.Add<UICollectedGrassText>();
        counter._text = &scene.CreateObject("Counter", &hud).Add<Text>();
        UITrailerLoadSlider& fill = hud.Add<UITrailerLoadSlider>();
        fill._slider = &scene.CreateObject("Slider", &hud).Add<Slider>();

        trailer = &vehicle.Add<PlayerTrailer>();
        trailer->_trailerGrassColors = &colors;
        trailer->_capacityInfo = &capacities;
        trailer->_trailerUpgrade = &upgrade;
        trailer->_sheafAnimation = &full;
        trailer->_collectedGrassText = &counter;
        trailer->_slider = &fill;
        scene.Wake();
        scene.Step(1.0f / 60.0f);
    }
};

const Color kGrass(0.3f, 0.7f, 0.2f);

void BM_TrailerAddGrass(benchmark::State& state) {
    Trailer rig;
    PlayerTrailer& trailer = *rig.trailer;
    int unit = 0;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        trailer.AddGrass(static_cast<GrassLevel>(unit++ % GRASS_LEVEL_COUNT), kGrass);
        if (trailer.IsFull()) {
            trailer.UpdateGrassCounterAndSliderUI(trailer.TrailerCapacity());
            trailer.ResetTrailer();
        }
    }
    allocations.Report();
}
BENCHMARK(BM_TrailerAddGrass);

void BM_TrailerPass(benchmark::State& state) {
    Trailer rig;
    PlayerTrailer& trailer = *rig.trailer;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        for (int i = 0; i < 64 && !trailer.IsFull(); ++i) trailer.AddGrass(GrassLevel::LVL_2, kGrass);
        trailer.UpdateGrassCounterAndSliderUI(64);
        if (trailer.IsFull()) trailer.ResetTrailer();
    }
    allocations.Report();
}
BENCHMARK(BM_TrailerPass);

} // namespace
