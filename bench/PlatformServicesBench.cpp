// The per-frame costs of the platform services the vehicle leans on: the physics step with its trigger
// bookkeeping, the mowing cast, a joystick read, a haptic pulse, and the update dispatch. Each reports
// "allocs_per_iter", which must stay 0.

#include "AllocationCounter.h"
#include "platform/Haptics.h"
#include "platform/Joystick.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"
#include "platform/UpdateDispatch.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr int kTileLayer = 8;

// A field of 4 x 4 trigger tiles, a gather zone over it, a fence along one side and a car driving in circles,
// so every few frames it enters or leaves a tile.
class Field {
public:
    Field() {
        for (int i = 0; i < 16; ++i) {
            SceneObject& tile = scene.CreateObject("Tile" + std::to_string(i));
            tile.SetLayer(kTileLayer);
            tile.GetTransform().SetPosition(
                {static_cast<float>(i % 4) * 4.0f - 6.0f, 0, static_cast<float>(i / 4) * 4.0f - 6.0f});
            BoxCollider& box = tile.Add<BoxCollider>();
            box.isTrigger = true;
            box.size = {4, 0.1f, 4};
        }
        SceneObject& zone = scene.CreateObject("GatherZone");
        BoxCollider& area = zone.Add<BoxCollider>();
        area.isTrigger = true;
        area.size = {16, 1, 16};
        SceneObject& fence = scene.CreateObject("Fence");
        fence.GetTransform().SetPosition({0, 0, 8.5f});
        fence.Add<BoxCollider>().size = {20, 1, 1};
        car = &scene.CreateObject("Car");
        body = &car->Add<PhysicsBody>();
        car->Add<SphereCollider>().radius = 0.75f;
        scene.Wake();
    }

    void Frame(int frame) {
        float angle = static_cast<float>(frame) * 0.02f;
        body->SetVelocity({std::cos(angle) * 8.0f, 0, std::sin(angle) * 8.0f});
        scene.Step(1.0f / 60.0f);
    }

    Scene scene;
    SceneObject* car = nullptr;
    PhysicsBody* body = nullptr;
};

void BM_PhysicsFrame(benchmark::State& state) {
    Field field;
    int frame = 0;
    for (int i = 0; i < 600; ++i) field.Frame(frame++); // lists grow to the field's size first
    AllocationCounter::Scope allocs(state);
    for (auto _ : state) field.Frame(frame++);
    allocs.Report();
}
BENCHMARK(BM_PhysicsFrame);

void BM_SphereCastDown(benchmark::State& state) {
    Field field;
    field.Frame(0);
    const LayerMask tiles = LayerMask::GetMask({kTileLayer});
    RaycastHit hit;
    float x = -7.0f;
    AllocationCounter::Scope allocs(state);
    for (auto _ : state) {
        x = x > 7.0f ? -7.0f : x + 0.01f;
        benchmark::DoNotOptimize(
            Physics::SphereCast(field.scene, {x, 1, 2.0f}, 1.0f, {0, -1, 0}, hit, 10.0f, tiles));
    }
    allocs.Report();
}
BENCHMARK(BM_SphereCastDown);

void BM_JoystickRead(benchmark::State& state) {
    Joystick::SetAxes(0.3f, -0.7f);
    const int horizontal = Joystick::AxisId("Horizontal");
    AllocationCounter::Scope allocs(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Joystick::GetAxis(horizontal));
        benchmark::DoNotOptimize(Joystick::GetAxis("Vertical"));
    }
    allocs.Report();
    Joystick::SetAxes(0, 0);
}
BENCHMARK(BM_JoystickRead);

void BM_HapticsPulse(benchmark::State& state) {
    const long timings[] = {0, 20};
    const int amplitudes[] = {0, 40};
    AllocationCounter::Scope allocs(state);
    for (auto _ : state) Haptics::PlayWaveform(timings, amplitudes, -1);
    allocs.Report();
    Haptics::ClearRecorded();
}
BENCHMARK(BM_HapticsPulse);

class Counter : public Component {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

void BM_UpdateDispatch(benchmark::State& state) {
    Scene scene;
    UpdateDispatch& dispatch = UpdateDispatch::Of(scene);
    std::vector<Counter*> counters;
    for (int i = 0; i < 32; ++i) {
        Counter& c = scene.CreateObject("Counter").Add<Counter>();
        dispatch.Register<&Counter::Tick>(&c);
        counters.push_back(&c);
    }
    AllocationCounter::Scope allocs(state);
    for (auto _ : state) dispatch.Dispatch();
    allocs.Report();
    for (Counter* c : counters) dispatch.Unregister<&Counter::Tick>(c);
}
BENCHMARK(BM_UpdateDispatch);
} // namespace
