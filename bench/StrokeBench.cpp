// The cutter's stroke on the per-frame path, on a 512x512 tile, over standing grass (every pixel of the disc
// is cut) and over grass already cut (every pixel is only tested).
//
// BM_Stroke is the real stroke, Tiled::TileInfo::DrawTile: each newly cut pixel is recorded with its grass
// and zone colours and launches a pooled cut-grass effect. BM_StrokeMaskOnly is the bare mask stamp of the
// base class, to show what the per-pixel bookkeeping adds. The cost per pixel of the disc should stay flat as
// the radius grows: the stamp is a flat loop around the per-pixel call.

#include "AllocationCounter.h"
#include "field/DrawableTileBase.h"
#include "field/GrassPool.h"
#include "field/ParticlePool.h"
#include "field/ReturnToPool.h"
#include "field/TileInfo.h"
#include "platform/Files.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"
#include "platform/Shader.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kMaskSide = 512; // pixels, as a field tile; one world unit a pixel
// Effects in the pool: five strokes of the widest disc, so handing them back (untimed) is rare enough that
// the cache it sweeps does not show in the timed strokes.
constexpr int kEffectCapacity = 16384;

int DiscPixels(int r) {
    int count = 0;
    for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b) count += a * a + b * b <= r * r;
    return count;
}

// An empty data folder of its own for the benchmark's lifetime, so preparing a tile finds no saved file.
class DataFolder {
public:
    explicit DataFolder(benchmark::State& state)
        : _folder(
              (std::filesystem::temp_directory_path() / ("mowfield-bench-" + std::string(6, 'X'))).string()),
          _previous(Files::PersistentDataPath()) {
        if (!::mkdtemp(_folder.data())) state.SkipWithError("cannot create a data folder");
        Files::SetPersistentDataPath(_folder);
    }
    ~DataFolder() {
        Files::SetPersistentDataPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    std::string _folder;
    std::string _previous;
};

// Strokes march over a grid of disjoint discs, none touching the border; Next() says when the grid has been
// used up and starts it again.
class StrokeGrid {
public:
    explicit StrokeGrid(int radius)
        : _radius(radius), _step(2 * radius + 1), _perRow((kMaskSide - 2) / (2 * radius + 1)) {}

    bool UsedUp() const { return _index == _perRow * _perRow; }
    void Restart() { _index = 0; }
    // World position of the next disc's centre pixel.
    Vector3 Next() {
        const Vector3 at{Centre(_index % _perRow), 0, Centre(_index / _perRow)};
        ++_index;
        return at;
    }

private:
    float Centre(int i) const {
        return static_cast<float>(_radius + 1 + i * _step) - kMaskSide / 2.0f + 0.5f;
    }

    int _radius, _step, _perRow;
    int _index = 0;
};

void ReportPerPixel(benchmark::State& state, int radius) {
    state.counters["time_per_pixel"] =
        benchmark::Counter(static_cast<double>(DiscPixels(radius)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::shared_ptr<Texture> Picture(Color (*colorAt)(int, int)) {
    auto texture = std::make_shared<Texture>(kMaskSide, kMaskSide);
    for (int y = 0; y < kMaskSide; ++y)
        for (int x = 0; x < kMaskSide; ++x) texture->SetPixel(x, y, colorAt(x, y));
    return texture;
}

// A field tile as the game builds it: mask, zones (four flat quarters) and grass pictures, its renderer's
// material, and the cut-grass effects behind a GrassPool.
struct StrokeTile {
    Scene scene;
    Tiled::TileInfo* tile = nullptr;
    ParticlePool* effects = nullptr;
    std::vector<SceneObject*> effectObjects; // every pooled effect, to hand back the ones in flight

    StrokeTile() {
        SceneObject& target = scene.CreateObject("Trailer");
        SceneObject& poolObject = scene.CreateObject("Grass effects");
        effects = &poolObject.Add<ParticlePool>();
        effects->_capacity = kEffectCapacity;
        effects->_particleTarget = &target.GetTransform();
        effects->_effectTemplate = [](SceneObject& object) {
            ParticleSystem& particles = object.Add<ParticleSystem>();
            particles.maxParticles = 4;
            particles.burstCount = 2;
            particles.stopAction = ParticleSystem::StopAction::DisableObject;
            object.Add<ReturnToPool>();
        };
        GrassPool& grassPool = poolObject.Add<GrassPool>();
        grassPool._particlePool = effects;

        SceneObject& object = scene.CreateObject("Tile");
        tile = &object.Add<Tiled::TileInfo>();
        tile->_drawbleSprite = std::make_shared<Sprite>(
            "stroke_mask", Picture([](int, int) { return Color::Black(); }), static_cast<float>(kMaskSide));
        tile->_zonesSprite = std::make_shared<Sprite>(
            "stroke_zones", Picture([](int x, int y) {
                static const Color zones[4] = {Color::FromBytes(168, 222, 104), Color::FromBytes(96, 180, 72),
                                               Color::FromBytes(48, 136, 60),
                                               Color::FromBytes(150, 110, 170)};
                return zones[(x < kMaskSide / 2 ? 0 : 1) + (y < kMaskSide / 2 ? 0 : 2)];
            }),
            static_cast<float>(kMaskSide));
        auto material = std::make_shared<Material>();
        material->SetTexture(PropertyId("GrassTexture"), Picture([](int x, int y) {
                                 return Color::FromBytes(static_cast<uint8_t>(40 + x % 64),
                                                         static_cast<uint8_t>(120 + y % 100), 30);
                             }));
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.sharedMaterial = material;
        tile->_meshRenderers = {&renderer};
        tile->_grassPool = &grassPool;
        scene.Wake();

        // Every effect once out and back before timing, so whatever the scene keeps per active object has
        // reached its size.
        effectObjects.reserve(kEffectCapacity);
        while (SceneObject* effect = effects->GetParticleFromPool()) effectObjects.push_back(effect);
        for (SceneObject* effect : effectObjects) effect->SetActive(true);
        ReturnEffects();
    }

    void ReturnEffects() {
        for (SceneObject* effect : effectObjects)
            if (effect->ActiveSelf()) effect->SetActive(false);
    }
};

void BM_Stroke(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    const bool overCut = state.range(1) != 0;
    const int disc = DiscPixels(radius);
    state.SetLabel(overCut ? "over cut grass" : "over standing grass");

    DataFolder folder(state);
    {
        StrokeTile field;
        Texture& mask = *field.tile->DrawableTexture();
        if (overCut) std::memset(mask.MutableData(), 255, mask.ByteSize());
        if (field.effects->IdleCount() != kEffectCapacity)
            state.SkipWithError("the effect pool is incomplete");

        // One stroke first, untimed: the tile grows its list of cut pixels once for a disc wider than it
        // planned for, and that growth is no part of the steady state.
        StrokeGrid grid(radius);
        field.tile->DrawTile(grid.Next(), radius);
        grid.Restart();
        if (!overCut) std::memset(mask.MutableData(), 0, mask.ByteSize());
        field.ReturnEffects();

        size_t cut = 0;
        AllocationCounter::Scope allocs(state);
        for (auto _ : state) {
            // Untimed upkeep: standing grass again when the grid is used up, and the effects back in the pool
            // before a stroke could find it dry.
            if (grid.UsedUp() || (!overCut && field.effects->IdleCount() < disc)) {
                state.PauseTiming();
                if (grid.UsedUp()) {
                    grid.Restart();
                    if (!overCut) std::memset(mask.MutableData(), 0, mask.ByteSize());
                }
                field.ReturnEffects();
                state.ResumeTiming();
            }
            cut += field.tile->DrawTile(grid.Next(), radius).size();
            mask.MarkUploaded();
            benchmark::ClobberMemory();
        }
        allocs.Report();
        if (cut != (overCut ? 0 : static_cast<size_t>(disc) * state.iterations()))
            state.SkipWithError("the strokes did not cut what they should");
    }
    ReportPerPixel(state, radius);
}

void BM_StrokeMaskOnly(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    const bool overCut = state.range(1) != 0;
    state.SetLabel(overCut ? "over cut grass" : "over standing grass");

    DataFolder folder(state);
    {
        Scene scene;
        auto& tile = scene.CreateObject("Tile").Add<Tiled::DrawableTileBase>();
        scene.Wake();
        auto picture = std::make_shared<Texture>(kMaskSide, kMaskSide);
        tile.PrepareTexture(Sprite("stroke", picture, static_cast<float>(kMaskSide)));
        Texture& mask = *tile.DrawableTexture();
        if (overCut) std::memset(mask.MutableData(), 255, mask.ByteSize());

        StrokeGrid grid(radius);
        AllocationCounter::Scope allocs(state);
        for (auto _ : state) {
            if (grid.UsedUp()) {
                grid.Restart();
                if (!overCut) {
                    state.PauseTiming();
                    std::memset(mask.MutableData(), 0, mask.ByteSize());
                    state.ResumeTiming();
                }
            }
            tile.PenBrush(grid.Next(), radius);
            mask.MarkUploaded();
            benchmark::ClobberMemory();
        }
        allocs.Report();
    }
    ReportPerPixel(state, radius);
}

} // namespace

BENCHMARK(BM_Stroke)->ArgsProduct({{4, 8, 16, 32}, {0, 1}});
BENCHMARK(BM_StrokeMaskOnly)->ArgsProduct({{4, 8, 16, 32}, {0, 1}});
