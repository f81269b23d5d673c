// One whole frame of the mowing heart: the vehicle drives over fresh grass with the cutter at its largest
// size, every cut-grass effect of the pool (500) is in flight and the trailer's load particles are at their
// cap, so each frame stamps the disc, classifies and loads its pixels, recycles load particles, uploads the
// load colours and steps physics, effects and the rest of the scene. The trailer is too large to fill.
//
// The argument is how many frames were played before the timed ones: the cost of a frame must not depend
// on it, and the steady state allocates nothing (allocs_per_iter 0).
//
// BM_StrokeUnlistedColour plays the same frames with every zone colour one 8-bit step off its listed
// colour, so each stroke classifies through the nearest-colour fallback: after the one warning per colour,
// that path must allocate nothing either.
//
// The scene builder lives with the tests (tests/support/MowingScene), so the benchmark and the scenario
// test drive the very same field.

#include "AllocationCounter.h"
#include "field/ParticlePool.h"
#include "mower/PlayerDrawing.h"
#include "platform/Files.h"
#include "platform/Joystick.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "support/MowingScene.h"
#include "trailer/PlayerTrailer.h"
#include "trailer/TrailerSheafParticles.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr float kLaneStartX = -30.0f; // world units; the field spans -32..32
constexpr float kLaneEndX = 30.0f;
constexpr float kLaneZ = -24.0f; // through tiles 0 and 1, clear of their centre stones

MowingSceneOptions BenchField() {
    MowingSceneOptions options;
    options.tilePixels = 256;
    options.tileWorldSize = 32.0f; // 8 mask pixels a world unit
    options.effectCapacity = 500;
    options.effectLifetime = 1.0f;
    options.loadParticles = 300;
    options.capacities = {1 << 30};
    options.radii = {8, 12, 16};
    options.vehicleStart = {kLaneStartX, 0.0f, kLaneZ};
    return options;
}

// The zones pictures repainted with colours the table does not list, each one step off a listed one.
void StrayZoneColours(MowingScene& field) {
    for (MowingScene::Tile& tile : field.tiles) {
        Texture& zones = *tile.zones;
        for (int y = 0; y < zones.Height(); ++y)
            for (int x = 0; x < zones.Width(); ++x) {
                Color c = zones.GetPixel(x, y);
                c.g -= 1.0f / 255.0f;
                zones.SetPixel(x, y, c);
            }
    }
}

void PlayMowingFrames(benchmark::State& state, int framesBefore, bool strayZones) {
    int warnings = 0;
    const Log::Sink previousSink =
        Log::SetSink([&warnings](LogLevel level, std::string_view, std::string_view) {
            if (level == LogLevel::Warning) ++warnings;
        });
    std::string folder =
        (std::filesystem::temp_directory_path() / ("mowfield-bench-" + std::string(6, 'X'))).string();
    if (!::mkdtemp(folder.data())) state.SkipWithError("cannot create a data folder");
    const std::string previousFolder = Files::PersistentDataPath();
    Files::SetPersistentDataPath(folder);

    {
        MowingScene field(BenchField());
        field.Wake();
        if (strayZones) StrayZoneColours(field);
        std::vector<std::vector<uint8_t>> fresh;
        for (int t = 0; t < MowingScene::kTileCount; ++t) {
            const Texture& mask = field.Mask(t);
            fresh.emplace_back(mask.Data(), mask.Data() + mask.ByteSize());
        }
        field.HandOverGrassTable();
        field.EnableInput();
        field.drawing->StartBooster(); // the largest cutter
        Joystick::SetAxes(1.0f, 0.0f);

        // Back to the lane's start over fresh grass when it has been mowed to its end.
        auto freshLane = [&] {
            for (int t = 0; t < MowingScene::kTileCount; ++t)
                std::memcpy(field.Mask(t).MutableData(), fresh[static_cast<size_t>(t)].data(),
                            fresh[static_cast<size_t>(t)].size());
            field.physicsBody->MovePosition({kLaneStartX, 0.0f, kLaneZ});
        };
        auto frame = [&] {
            if (field.physicsBody->Position().x > kLaneEndX) freshLane();
            field.Step();
        };

        // Until every effect is in flight and the load is at its particle cap, then the frames already
        // played.
        for (int i = 0; i < 120 + framesBefore; ++i) frame();
        if (field.effects->IdleCount() > 10 || field.loadParticles->CurrentParticlesCount() < 300)
            state.SkipWithError("the effects or the load particles did not reach their cap");
        if (strayZones && warnings == 0) state.SkipWithError("the strokes never met a stray zone colour");

        const int loadedBefore = field.trailer->TotalGrassCount();
        AllocationCounter::Scope allocs(state);
        for (auto _ : state) {
            if (field.physicsBody->Position().x > kLaneEndX) {
                state.PauseTiming();
                freshLane();
                state.ResumeTiming();
            }
            field.Step();
            benchmark::ClobberMemory();
        }
        allocs.Report();
        state.counters["effects_in_flight"] = 500 - field.effects->IdleCount();
        state.counters["load_particles"] = field.loadParticles->CurrentParticlesCount();
        state.counters["pixels_per_frame"] =
            benchmark::Counter(static_cast<double>(field.trailer->TotalGrassCount() - loadedBefore),
                               benchmark::Counter::kAvgIterations);
        Joystick::SetAxes(0.0f, 0.0f);
    }

    Files::SetPersistentDataPath(previousFolder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    Log::SetSink(previousSink);
}

void BM_MowingFrame(benchmark::State& state) {
    PlayMowingFrames(state, static_cast<int>(state.range(0)), false);
}

// Whole lanes are played first, so every stray colour on the lane has met the cutter (and been logged, the
// one allocation the fallback may make) before timing.
void BM_StrokeUnlistedColour(benchmark::State& state) {
    PlayMowingFrames(state, 6000, true);
}

} // namespace

BENCHMARK(BM_MowingFrame)->Arg(0)->Arg(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeUnlistedColour)->Unit(benchmark::kMicrosecond);
