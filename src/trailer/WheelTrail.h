#pragma once
// One wheel's trail: drops a flattened-grass mark on the ground every `_spacing` world units the wheel
// travels, through the particle system on the same object (its particles stay where they were dropped and
// fade out over their lifetime). TrailerWheelsTrails hides the whole object while the platform travels.

#include "platform/Component.h"
#include "platform/Math.h"

class ParticleSystem;

class WheelTrail : public Component {
public:
    // Authored.
    float _spacing = 0.12f; // world units between two marks

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    ParticleSystem* _particles = nullptr;
    Vector3 _lastMark;
};
