// The brush on the per-frame path: one PenBrush stroke into a 512x512 mask, over standing grass (every
// pixel of the disc is cut) and over grass already cut (every pixel is only tested). The cost per pixel of
// the disc should stay flat as the radius grows: the stamp is a flat loop around the per-pixel call.

#include "AllocationCounter.h"
#include "field/DrawableTileBase.h"
#include "platform/Files.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kMaskSide = 512; // pixels, as a field tile; one world unit a pixel

int DiscPixels(int r) {
    int count = 0;
    for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b) count += a * a + b * b <= r * r;
    return count;
}

void BM_Stroke(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    const bool overCut = state.range(1) != 0;
    state.SetLabel(overCut ? "over cut grass" : "over standing grass");

    // An empty data folder of its own, so preparing the tile finds no saved file.
    std::string folder =
        (std::filesystem::temp_directory_path() / ("mowfield-bench-" + std::string(6, 'X'))).string();
    if (!::mkdtemp(folder.data())) state.SkipWithError("cannot create a data folder");
    std::string previous = Files::PersistentDataPath();
    Files::SetPersistentDataPath(folder);

    Scene scene;
    auto& tile = scene.CreateObject("Tile").Add<Tiled::DrawableTileBase>();
    scene.Wake();
    auto picture = std::make_shared<Texture>(kMaskSide, kMaskSide);
    tile.PrepareTexture(Sprite("stroke", picture, static_cast<float>(kMaskSide)));
    Texture& mask = *tile.DrawableTexture();
    if (overCut) std::memset(mask.MutableData(), 255, mask.ByteSize());

    // Strokes march over a grid of disjoint discs, none touching the border; standing grass is restored
    // (untimed) when the grid is used up.
    const int step = 2 * radius + 1;
    const int perRow = (kMaskSide - 2) / step;
    int index = 0;
    auto centre = [&](int i) { return static_cast<float>(radius + 1 + i * step) - kMaskSide / 2.0f + 0.5f; };

    AllocationCounter::Scope allocs(state);
    for (auto _ : state) {
        if (index == perRow * perRow) {
            index = 0;
            if (!overCut) {
                state.PauseTiming();
                std::memset(mask.MutableData(), 0, mask.ByteSize());
                state.ResumeTiming();
            }
        }
        tile.PenBrush({centre(index % perRow), 0, centre(index / perRow)}, radius);
        ++index;
        mask.MarkUploaded();
        benchmark::ClobberMemory();
    }
    allocs.Report();
    Files::SetPersistentDataPath(previous);
    std::error_code ignored;
    std::filesystem::remove(folder, ignored);
    state.counters["time_per_pixel"] =
        benchmark::Counter(static_cast<double>(DiscPixels(radius)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Stroke)->ArgsProduct({{4, 8, 16, 32}, {0, 1}});
