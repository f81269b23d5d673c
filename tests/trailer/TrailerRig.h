#pragma once
// A vehicle with its trailer wired as the scene builder wires it: the cutter head below the vehicle, the
// load object with its colours, particles and sheaf growth, the trailer model with its upgrade pose and
// full-load state machine, and the HUD counter and slider. The saved capacity level is read at waking, so
// set it (ProgressStore::SaveTrailerCapacityLvl) before constructing the rig. Constructing it runs one
// frame, so the trailer's capacity is set up and the cutter's ramps see a time step.
//
// Clips: "SheafBody" lasts 1 s at 10 fps (10 frames) and raises the node "Sheaf" by one world unit per
// frame; "TrailerUpgrade" lasts 1 s at 4 fps (4 frames) and widens the node "Model" from 1 to 2.

#include "foundation/SheafInfo.h"
#include "foundation/TrailerCapacityInfo.h"
#include "mower/KnifeRotator.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Particles.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "trailer/PlayerTrailer.h"
#include "trailer/PlayerTriggerCollisionHandler.h"
#include "trailer/TrailerGrassAnimationHandler.h"
#include "trailer/TrailerGrassColors.h"
#include "trailer/TrailerSheafAnimation.h"
#include "trailer/TrailerSheafParticles.h"
#include "trailer/TrailerUpgradeAnimation.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerLoadSlider.h"

#include <memory>
#include <string>
#include <vector>

inline TrailerCapacityInfo MakeCapacityTable(const std::vector<TrailerCapacity::TrailerInfo>& rows) {
    TrailerCapacityInfo table;
    for (size_t i = 0; i < rows.size(); ++i)
        table._trailerInfos.push_back({static_cast<PlayerUpgradeLevel>(i), rows[i]});
    return table;
}

inline SheafInfo MakeSheafTable(const std::vector<Sheaf::SheafInfo>& rows) {
    SheafInfo table;
    for (size_t i = 0; i < rows.size(); ++i)
        table._sheafInfos.push_back({static_cast<PlayerUpgradeLevel>(i), rows[i]});
    return table;
}

// Collects warnings while alive.
class WarningLog {
public:
    WarningLog() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Warning) lines.emplace_back(message);
        });
    }
    ~WarningLog() { Log::SetSink(_previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

struct TrailerRig {
    static constexpr float kStep = 0.25f; // seconds

    TrailerCapacityInfo capacityTable;
    SheafInfo sheafTable;
    Scene scene;
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    SceneObject& cutter = scene.CreateObject("Cutter", &vehicle);
    SceneObject& load = scene.CreateObject("Load", &vehicle);
    SceneObject& sheafNode = scene.CreateObject("Sheaf", &load);
    SceneObject& model = scene.CreateObject("Trailer", &vehicle);
    SceneObject& modelNode = scene.CreateObject("Model", &model);
    SceneObject& hud = scene.CreateObject("Hud");

    KnifeRotator* rotator = nullptr;
    ParticleSystem* particles = nullptr;
    TrailerSheafParticles* sheafParticles = nullptr;
    TrailerGrassColors* colors = nullptr;
    MeshRenderer* renderer = nullptr;
    TrailerGrassAnimationHandler* sheafGrowth = nullptr;
    TrailerUpgradeAnimation* upgrade = nullptr;
    Animator* animator = nullptr;
    Text* counterLabel = nullptr;
    Slider* slider = nullptr;
    PlayerTrailer* trailer = nullptr;
    PlayerTriggerCollisionHandler* gather = nullptr;

    TrailerRig(TrailerCapacityInfo capacities, SheafInfo looks)
        : capacityTable(std::move(capacities)), sheafTable(std::move(looks)) {
        rotator = &cutter.Add<KnifeRotator>();
        rotator->_changeSpeedDuration = 0.01f; // every ramp reaches its target in its first step

        renderer = &load.Add<MeshRenderer>();
        renderer->sharedMaterial = std::make_shared<Material>();
        AnimationClip grow("SheafBody", 1.0f, 10.0f);
        grow.AddTrack("Sheaf").PositionKey(0.0f, {0, 0, 0}).PositionKey(1.0f, {0, 10, 0});
        AnimationPlayer& sheafPlayer = load.Add<AnimationPlayer>();
        sheafPlayer.AddClip(std::move(grow));
        sheafGrowth = &load.Add<TrailerGrassAnimationHandler>();
        sheafGrowth->_animation = &sheafPlayer;
        particles = &load.Add<ParticleSystem>();
        particles->playOnEnable = false;
        particles->startSpeed = 0.0f;
        particles->startLifetime = 1e6f; // seconds: a load's particles outlive the test
        colors = &load.Add<TrailerGrassColors>();
        colors->_renderer = renderer;
        colors->_animationHandler = sheafGrowth;
        colors->_sheafInfo = &sheafTable;
        colors->_maxPixelsY = 3;
        colors->_textureSize = 16;
        sheafParticles = &load.Add<TrailerSheafParticles>();
        sheafParticles->_particleEffect = particles;

        AnimationClip widen("TrailerUpgrade", 1.0f, 4.0f);
        widen.AddTrack("Model").ScaleKey(0.0f, {1, 1, 1}).ScaleKey(1.0f, {2, 1, 1});
        AnimationPlayer& upgradePlayer = model.Add<AnimationPlayer>();
        upgradePlayer.AddClip(std::move(widen));
        upgrade = &model.Add<TrailerUpgradeAnimation>();
        upgrade->_animation = &upgradePlayer;
        animator = &model.Add<Animator>();
        animator->AddState("Idle", 0.0f);
        animator->AddBool("IsFull");
        TrailerSheafAnimation& full = model.Add<TrailerSheafAnimation>();
        full._animator = animator;

        counterLabel = &scene.CreateObject("Counter", &hud).Add<Text>();
        slider = &scene.CreateObject("Slider", &hud).Add<Slider>();
        UICollectedGrassText& counter = hud.Add<UICollectedGrassText>();
        counter._text = counterLabel;
        UITrailerLoadSlider& fill = hud.Add<UITrailerLoadSlider>();
        fill._slider = slider;

        trailer = &vehicle.Add<PlayerTrailer>();
        trailer->_trailerGrassColors = colors;
        trailer->_capacityInfo = &capacityTable;
        trailer->_trailerUpgrade = upgrade;
        trailer->_sheafAnimation = &full;
        trailer->_collectedGrassText = &counter;
        trailer->_slider = &fill;
        gather = &vehicle.Add<PlayerTriggerCollisionHandler>();

        scene.Wake();
        scene.Step(kStep);
    }

    float CutterSpeed() const { return rotator->CurrentSpeed(); } // degrees per frame
    bool FullAnimationOn() const { return animator->GetBool("IsFull"); }
    float SheafHeight() const { return sheafNode.GetTransform().LocalPosition().y; } // = the sheaf frame
    float ModelWidth() const { return modelNode.GetTransform().LocalScale().x; }
    // A cutting pass of `pixels` pixels of `kind`, each a colour of its own (red = index / 255): it adds
    // units until the trailer is full, then updates the readouts with every pixel it cut.
    void Pass(int pixels, GrassLevel kind = GrassLevel::LVL_1) {
        for (int i = 0; i < pixels; ++i) {
            if (trailer->IsFull()) break;
            trailer->AddGrass(kind, Color::FromBytes(static_cast<uint8_t>(i), 128, 64));
        }
        trailer->UpdateGrassCounterAndSliderUI(pixels);
    }
};
