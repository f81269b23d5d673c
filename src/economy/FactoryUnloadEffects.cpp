#include "economy/FactoryUnloadEffects.h"

#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {
constexpr float kCoinsStart = 0.55f; // normalised unloading time the coins start rising
constexpr float kGrassStart = 0.18f; // the bed is high enough to pour from here
constexpr float kGrassEnd = 0.8f;

float SmoothStep(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
} // namespace

float FactoryUnloadEffects::TipAt(float t) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    if (t < 0.25f) return SmoothStep(t / 0.25f);
    if (t > 0.8f) return SmoothStep((1.0f - t) / 0.2f);
    return 1.0f;
}

void FactoryUnloadEffects::OnCreate() {
    assert(_animator && "FactoryUnloadEffects: the unloading animation is not authored");
    if (_trailerBed) {
        _bedRestPosition = _trailerBed->LocalPosition();
        _bedRestRotation = _trailerBed->LocalRotation();
    }
    for (Transform* coin : _coins) coin->Object().SetActive(false);
}

void FactoryUnloadEffects::OnLateUpdate() {
    const bool unloading = _animator->IsInState(UNLOADING_STATE);
    if (!unloading) {
        if (_wasUnloading) {
            PoseBed(0.0f);
            PoseCoins(1.0f);
        }
        _wasUnloading = false;
        return;
    }
    _wasUnloading = true;
    const float t = _animator->NormalizedTime();
    const float tip = TipAt(t);
    PoseBed(tip);
    PoseCoins(t);
    if (_grassFlow && _trailerBed && t > kGrassStart && t < kGrassEnd) {
        _grassFlow->GetTransform().SetPosition(_trailerBed->TransformPoint({0.0f, 0.55f, -0.75f}));
        _grassFlow->Emit(std::max(1, static_cast<int>(std::lround(static_cast<float>(_grassPerFrame) * tip))));
    }
}

// A rotation about the pivot: the bed turns about its local x and moves so that the pivot stays put.
void FactoryUnloadEffects::PoseBed(float tip) {
    if (!_trailerBed) return;
    const Quaternion turn = Quaternion::AngleAxis(-_tipDegrees * tip, Vector3::Right());
    const Quaternion rotation = _bedRestRotation * turn;
    // The bed grows with the capacity upgrades: its pivot sits where its scale puts it.
    const Vector3 scale = _trailerBed->LocalScale();
    const Vector3 pivot{_bedPivot.x * scale.x, _bedPivot.y * scale.y, _bedPivot.z * scale.z};
    const Vector3 pivotBefore = _bedRestRotation * pivot;
    const Vector3 pivotAfter = rotation * pivot;
    _trailerBed->SetLocalRotation(rotation);
    _trailerBed->SetLocalPosition(_bedRestPosition + pivotBefore - pivotAfter);
}

// Each coin rises on its own schedule, fanned out around the source, and vanishes at the top.
void FactoryUnloadEffects::PoseCoins(float t) {
    const size_t count = _coins.size();
    for (size_t i = 0; i < count; ++i) {
        Transform& coin = *_coins[i];
        const float delay = 0.3f * static_cast<float>(i) / static_cast<float>(std::max<size_t>(1, count));
        const float local = (t - kCoinsStart - delay * (1.0f - kCoinsStart)) / 0.3f;
        const bool shown = local > 0.0f && local < 1.0f;
        if (coin.Object().ActiveSelf() != shown) coin.Object().SetActive(shown);
        if (!shown) continue;
        const float angle = 2.399963f * static_cast<float>(i); // the golden angle spreads them evenly
        const float spread = 0.35f + 0.9f * local;
        const Vector3 offset{std::cos(angle) * spread, _coinRise * SmoothStep(local), std::sin(angle) * spread};
        coin.SetPosition(_coinSource + offset);
        coin.SetRotation(Quaternion::AngleAxis(720.0f * local + 40.0f * static_cast<float>(i), Vector3::Up()) *
                         Quaternion::AngleAxis(90.0f, Vector3::Right()));
    }
}
