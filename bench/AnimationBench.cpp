// BM_AnimatorsStep: one frame of a scene of 64 animated objects, each an Animator looping a three-track clip
// while a trigger and a bool switch it between states every few frames (transitions, behaviours told,
// end events). BM_PlayerSample: one AnimationPlayer sample of a 30-key, three-track clip by state index.
// BM_CurveEvaluate: a 16-key curve at a moving time. All report allocs_per_iter, which must be 0.
#include "AllocationCounter.h"
#include "platform/Animation.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr float kDt = 1.0f / 60.0f;

std::shared_ptr<const AnimationClip> MakeClip(const char* name, int keys, float length) {
    auto clip = std::make_shared<AnimationClip>(name, length, 30.0f);
    AnimationClip::Track& body = clip->AddTrack("Body");
    AnimationClip::Track& root = clip->AddTrack("");
    for (int k = 0; k < keys; ++k) {
        float t = length * static_cast<float>(k) / static_cast<float>(keys - 1);
        body.ScaleKey(t, {1, 0.1f + t, 1}).RotationKey(t, Quaternion::Euler(0, 10.0f * k, 0));
        root.PositionKey(t, {t, 0, 0});
    }
    return clip;
}

class CountExits : public StateBehaviour {
public:
    int exits = 0;
    void OnStateExit(Animator&) override { ++exits; }
};

// Flips the animator's parameters on a fixed rhythm, as game code would.
class Driver : public Component {
public:
    Animator* animator = nullptr;
    int frame = 0;
    void OnUpdate() override {
        ++frame;
        if (frame % 7 == 0) animator->SetTrigger("Hide");
        if (frame % 11 == 0) animator->SetBool("IsFull", (frame / 11) % 2 == 1);
    }
};

void BM_AnimatorsStep(benchmark::State& state) {
    Scene scene;
    auto idleClip = MakeClip("Idle", 8, 1.0f);
    auto hideClip = MakeClip("Hiding", 8, 0.1f);
    int ends = 0;
    for (int i = 0; i < 64; ++i) {
        SceneObject& o = scene.CreateObject("Animated " + std::to_string(i));
        scene.CreateObject("Body", &o);
        Animator& a = o.Add<Animator>();
        int idle = a.AddState("Idle", idleClip, true);
        int hiding = a.AddState("Hiding", hideClip);
        int full = a.AddState("Full", 0.5f);
        a.AddTriggerTransition(idle, hiding, "Hide");
        a.AddExitTransition(hiding, idle);
        a.AddBoolTransition(Animator::kAnyState, full, "IsFull", true);
        a.AddBoolTransition(full, idle, "IsFull", false);
        a.AddBehaviour<CountExits>(hiding);
        a.AddEndEvent(hiding, [&ends] { ++ends; });
        o.Add<Driver>().animator = &a;
    }
    scene.Wake();
    for (int i = 0; i < 30; ++i) scene.Step(kDt);
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) scene.Step(kDt);
    allocations.Report();
    benchmark::DoNotOptimize(ends);
}
BENCHMARK(BM_AnimatorsStep);

void BM_PlayerSample(benchmark::State& state) {
    Scene scene;
    SceneObject& trailer = scene.CreateObject("Trailer");
    scene.CreateObject("Body", &trailer);
    AnimationPlayer& player = trailer.Add<AnimationPlayer>();
    player.AddClip(MakeClip("SheafBody", 30, 2.0f));
    scene.Wake();
    int sheaf = player.StateIndex("SheafBody");
    float t = 0.0f;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        player.Sample(sheaf, t);
        t = t < 1.0f ? t + 0.0137f : 0.0f;
    }
    allocations.Report();
    benchmark::DoNotOptimize(trailer.GetTransform().LocalPosition());
}
BENCHMARK(BM_PlayerSample);

void BM_CurveEvaluate(benchmark::State& state) {
    std::vector<Keyframe> keys;
    for (int k = 0; k < 16; ++k) keys.push_back({k / 15.0f, static_cast<float>(k % 3), 0.5f, -0.5f});
    Curve curve(std::move(keys));
    float t = 0.0f, sum = 0.0f;
    AllocationCounter::Scope allocations(state);
    for (auto _ : state) {
        sum += curve.Evaluate(t);
        t = t < 1.0f ? t + 0.0137f : 0.0f;
    }
    allocations.Report();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CurveEvaluate);
} // namespace
