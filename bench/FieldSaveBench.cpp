// Saving and restoring a field of sixteen 512x512 tiles whose masks look half mowed.
//
//   BM_FieldSave          what FactoryManager::OnTrailerUnloaded costs the frame (copies handed to the
//                         writer), and what the frame's thread allocates for it
//   BM_FieldSaveDurable   from the unload until all sixteen files are complete on disk
//   BM_FieldSaveDefault   the same save done on the frame with libspng's default settings
//   BM_FieldWrite         the file writes alone (atomic, one after another)
//   BM_FieldLoad          restoring the sixteen tiles from their files
//   BM_MaskEncode/<n>     encoding the sixteen masks with candidate settings (time and bytes), to choose by

#include "AllocationCounter.h"
#include "economy/FactoryManager.h"
#include "field/DrawableTileBase.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kTiles = 16;
constexpr int kSide = 512; // pixels

// A scratch data folder for the run, removed at the end.
class DataFolder {
public:
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("mowfield-bench-" + std::string(6, 'X'))).string();
        if (::mkdtemp(pattern.data())) _path = pattern;
        _previous = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_path);
    }
    ~DataFolder() {
        BackgroundWriter::Shared().Flush();
        Files::SetPersistentDataPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::string _previous;
};

// The mask picture of tile `index`: standing grass inside a non-grass rim, with a few non-grass rocks.
Sprite MaskPicture(int index) {
    auto texture = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            bool rim = x < 6 || y < 6 || x >= kSide - 6 || y >= kSide - 6;
            int rx = x - (97 * (index + 1)) % kSide, ry = y - (61 * (index + 3)) % kSide;
            bool rock = rx * rx + ry * ry < 400;
            if (rim || rock) texture->SetPixel(x, y, Color::FromBytes(120, 96, 64));
        }
    return Sprite("tile" + std::to_string(index), texture, 32.0f);
}

// Mows wavy lanes over about half of the tile, as a player would.
void MowHalf(Tiled::DrawableTileBase& tile, int index) {
    const float unitsPerPixel = 32.0f / kSide;
    for (int lane = 0; lane * 22 < kSide / 2 + 40; ++lane) {
        float py = 10.0f + lane * 22.0f + static_cast<float>(index % 5);
        for (int px = 0; px < kSide; px += 3) {
            float wobble = 6.0f * std::sin(static_cast<float>(px + 37 * index) / 45.0f);
            tile.PenBrush({(px - kSide / 2) * unitsPerPixel, 0, (py + wobble - kSide / 2) * unitsPerPixel},
                          11);
        }
    }
}

// Sixteen half-mowed tiles in a scene, saved once so their files exist.
class Field {
public:
    Field() {
        for (int i = 0; i < kTiles; ++i) _pictures.push_back(MaskPicture(i));
        for (int i = 0; i < kTiles; ++i) {
            auto& tile = _scene.CreateObject(_pictures[i].Name()).Add<Tiled::DrawableTileBase>();
            _tiles.push_back(&tile);
        }
        _scene.Wake();
        for (int i = 0; i < kTiles; ++i) {
            _tiles[i]->PrepareTexture(_pictures[i]);
            MowHalf(*_tiles[i], i);
        }
        FactoryManager::OnTrailerUnloaded.Raise();
        BackgroundWriter::Shared().Flush();
    }
    const std::vector<Tiled::DrawableTileBase*>& Tiles() const { return _tiles; }
    const std::vector<Sprite>& Pictures() const { return _pictures; }

    uint64_t FileBytes() const {
        uint64_t total = 0;
        for (const Sprite& p : _pictures)
            total += std::filesystem::file_size(Files::Join(Files::PersistentDataPath(), p.Name() + ".png"));
        return total;
    }

private:
    Scene _scene;
    std::vector<Sprite> _pictures;
    std::vector<Tiled::DrawableTileBase*> _tiles;
};

void BM_FieldSave(benchmark::State& state) {
    DataFolder folder;
    Field field;
    // The frame's thread only: the writer's threads may allocate off the frame.
    AllocationCounter::Scope allocs(state, AllocationCounter::Threads::Calling);
    for (auto _ : state) {
        FactoryManager::OnTrailerUnloaded.Raise();
        state.PauseTiming();
        BackgroundWriter::Shared().Flush(); // the next unload is minutes away in play
        state.ResumeTiming();
    }
    allocs.Report();
    state.counters["field_bytes"] = static_cast<double>(field.FileBytes());
}

void BM_FieldSaveDurable(benchmark::State& state) {
    DataFolder folder;
    Field field;
    for (auto _ : state) {
        FactoryManager::OnTrailerUnloaded.Raise();
        BackgroundWriter::Shared().Flush();
    }
    state.counters["field_bytes"] = static_cast<double>(field.FileBytes());
}

void BM_FieldSaveDefault(benchmark::State& state) {
    DataFolder folder;
    Field field;
    std::vector<uint8_t> png;
    uint64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Tiled::DrawableTileBase* tile : field.Tiles()) {
            const Texture& mask = *tile->DrawableTexture();
            ImageIO::EncodePng(mask.Width(), mask.Height(), {mask.Data(), mask.ByteSize()},
                               PngEncodeOptions::LibraryDefaults(), png);
            Files::WriteAllBytes(tile->PathToTexture(), png);
            bytes += png.size();
        }
    }
    state.counters["field_bytes"] = static_cast<double>(bytes);
}

// The writing half of the durable save: sixteen encoded masks written atomically, one after another.
void BM_FieldWrite(benchmark::State& state) {
    DataFolder folder;
    Field field;
    std::vector<std::vector<uint8_t>> files;
    for (const Tiled::DrawableTileBase* tile : field.Tiles())
        files.push_back(
            ImageIO::EncodePng(*tile->DrawableTexture(), Tiled::DrawableTileBase::MaskPngOptions()));
    for (auto _ : state)
        for (int i = 0; i < kTiles; ++i) Files::WriteAllBytes(field.Tiles()[i]->PathToTexture(), files[i]);
}

void BM_FieldLoad(benchmark::State& state) {
    DataFolder folder;
    Field field;
    Scene scene;
    std::vector<Tiled::DrawableTileBase*> tiles;
    for (int i = 0; i < kTiles; ++i)
        tiles.push_back(&scene.CreateObject("Restored").Add<Tiled::DrawableTileBase>());
    scene.Wake();
    for (auto _ : state) {
        for (int i = 0; i < kTiles; ++i) tiles[i]->PrepareTexture(field.Pictures()[i]);
        benchmark::DoNotOptimize(tiles[kTiles - 1]->DrawableTexture().get());
    }
}

struct Setting {
    const char* name;
    PngEncodeOptions options;
};
const Setting kSettings[] = {
    {"libspng defaults", PngEncodeOptions::LibraryDefaults()},
    {"level 1, none, default strategy", {1, PngFilter::None, PngStrategy::Default}},
    {"level 1, none, rle", {1, PngFilter::None, PngStrategy::Rle}},
    {"level 1, up, rle", {1, PngFilter::Up, PngStrategy::Rle}},
    {"level 1, sub, rle", {1, PngFilter::Sub, PngStrategy::Rle}},
    {"level 3, none, rle", {3, PngFilter::None, PngStrategy::Rle}},
    {"level 6, none, rle", {6, PngFilter::None, PngStrategy::Rle}},
    {"level 1, none, huffman only", {1, PngFilter::None, PngStrategy::HuffmanOnly}},
    {"level 1, none, fixed codes", {1, PngFilter::None, PngStrategy::Fixed}},
    {"level 2, none, default strategy", {2, PngFilter::None, PngStrategy::Default}},
    {"level 1, up, default strategy", {1, PngFilter::Up, PngStrategy::Default}},
    {"level 0, store", {0, PngFilter::None, PngStrategy::Default}},
    {"mask settings", Tiled::DrawableTileBase::MaskPngOptions()},
};

void BM_MaskEncode(benchmark::State& state) {
    const Setting& setting = kSettings[state.range(0)];
    state.SetLabel(setting.name);
    DataFolder folder;
    Field field;
    std::vector<uint8_t> png;
    uint64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Tiled::DrawableTileBase* tile : field.Tiles()) {
            const Texture& mask = *tile->DrawableTexture();
            ImageIO::EncodePng(mask.Width(), mask.Height(), {mask.Data(), mask.ByteSize()}, setting.options,
                               png);
            bytes += png.size();
        }
    }
    state.counters["field_bytes"] = static_cast<double>(bytes);
    // Decoding cost matters too: restoring the field waits for it.
    std::vector<std::vector<uint8_t>> files;
    for (const Tiled::DrawableTileBase* tile : field.Tiles())
        files.push_back(ImageIO::EncodePng(*tile->DrawableTexture(), setting.options));
    auto start = std::chrono::steady_clock::now();
    for (const auto& file : files) benchmark::DoNotOptimize(ImageIO::DecodePng(file));
    state.counters["decode_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

BENCHMARK(BM_FieldSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldSaveDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldSaveDefault)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskEncode)
    ->DenseRange(0, static_cast<int>(std::size(kSettings)) - 1)
    ->Unit(benchmark::kMillisecond);
