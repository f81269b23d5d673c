// mowfield_picgen: makes the field's pictures from the authored content, the same bytes on every run.
//
//   mowfield_picgen <content folder> <output folder>
//
// Reads levels.json and each level's file under levels/ (the tile grid, the seed, the mix of kinds, paths,
// flower beds and stones), grass.json (the zone colour of
// each grass kind) and vehicle.json (the blade and particle sprite names) and writes, as 8-bit RGB PNGs:
//   <mask>.png        per tile: red 0 where grass grows, red 255 on paths (green 64), flower beds (green 128)
//                     and stones (green 192), so a cut pixel (white) and a never-grass pixel both read as
//                     "not standing grass" while the green channel still tells the kinds of ground apart
//   <mask>_zones.png  per tile: the flat zone colour of the grass kind growing at each pixel
//   <mask>_grass.png  per tile: the grass colour, following the kinds with some variation, and the look of
//                     the path, beds and stones where there is no grass
//   <blade sprite>.png, <particle sprite>.png: light shapes on black (black is the transparent part)
//   icon_*.png, glyph_*.png: the interface's pictures (InterfacePictures.h), the power icons tinted with
//                     the blade stages' colours
// and last pictures.stamp, the list of names written, which the build uses to know the pictures are done.
//
// Everything is a function of the content: the noise is hashed from integer lattice points and the seed,
// stones are placed by a seeded generator, so two runs on the same content write the same files.

#include "InterfacePictures.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Math.h"
#include "platform/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int kKinds = 6;
// Share of the field each kind covers, easiest first: the soft grass is the common one.
// A level may give its own shares ("zones": { "shares": [...] }) for a mix of its own.
constexpr std::array<float, kKinds> kKindShares{0.26f, 0.22f, 0.18f, 0.14f, 0.11f, 0.09f};
// Every field's south edge lies on this line of its level's frame (the game's FieldContent::kShoreZ), with
// the gate onto the base's bridge at x = 0.
constexpr float kShoreZ = -16.0f;

enum class Ground : uint8_t { Grass = 0, Path = 64, FlowerBed = 128, Stone = 192 };

json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// ---- deterministic noise ----

uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Hash01(int32_t x, int32_t y, uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

float SmoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Value noise in 0..1 with lattice spacing 1.
float ValueNoise(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    float tx = SmoothStep(x - fx), ty = SmoothStep(y - fy);
    float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return Mathf::LerpUnclamped(Mathf::LerpUnclamped(a, b, tx), Mathf::LerpUnclamped(c, d, tx), ty);
}

float Fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amplitude = 0.5f, total = 0, frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * ValueNoise(x * frequency, y * frequency, seed + static_cast<uint32_t>(o) * 101u);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return sum / total;
}

class Random {
public:
    explicit Random(uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next01() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }

private:
    uint32_t _state;
};

// ---- the field ----

struct Disc {
    Vector2 center; // world x, z
    float radius;   // world units
};

struct Path {
    std::vector<Vector2> points; // world x, z
    float halfWidth;             // world units
};

Vector2 ReadPoint(const json& node) {
    return {node.at(0).get<float>(), node.at(1).get<float>()};
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSq = Vector2::Dot(ab, ab);
    float t = lengthSq > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / lengthSq) : 0.0f;
    Vector2 d = p - (a + ab * t);
    return std::sqrt(Vector2::Dot(d, d));
}

struct Field {
    uint32_t seed = 1;
    float tileSize = 8; // world units
    int tilePixels = 128;
    int columns = 4, rows = 4;
    float patchSize = 7; // world units of one noise cell
    int octaves = 3;
    std::vector<Path> paths;
    std::vector<Disc> flowerBeds;
    std::vector<Disc> stones;
    std::array<std::array<uint8_t, 3>, kKinds> zoneColors{};
    std::array<float, kKinds> shares = kKindShares;
    std::array<float, kKinds - 1> thresholds{}; // noise values that separate the kinds

    float Width() const { return static_cast<float>(columns) * tileSize; }
    float Depth() const { return static_cast<float>(rows) * tileSize; }
    // Level-frame position of the centre of pixel (x, y) of tile (column, row): the field runs north from
    // the shore line, centred on x = 0.
    Vector2 PixelCenter(int column, int row, int x, int y) const {
        float unit = tileSize / static_cast<float>(tilePixels);
        return {-Width() * 0.5f + static_cast<float>(column) * tileSize +
                    (static_cast<float>(x) + 0.5f) * unit,
                kShoreZ + static_cast<float>(row) * tileSize + (static_cast<float>(y) + 0.5f) * unit};
    }

    float ZoneNoise(Vector2 p) const {
        // A gentle warp bends the patch borders so they do not follow the lattice.
        float wx = Fbm(p.x / patchSize + 17.3f, p.y / patchSize, 2, seed + 7u) - 0.5f;
        float wy = Fbm(p.x / patchSize, p.y / patchSize - 9.1f, 2, seed + 13u) - 0.5f;
        return Fbm(p.x / patchSize + wx * 1.4f, p.y / patchSize + wy * 1.4f, octaves, seed);
    }
    int KindAt(Vector2 p) const {
        float v = ZoneNoise(p);
        int kind = 0;
        while (kind < kKinds - 1 && v >= thresholds[static_cast<size_t>(kind)]) ++kind;
        return kind;
    }

    // What covers the ground at p and, for paths, beds and stones, how far inside it lies (0 at the edge).
    Ground GroundAt(Vector2 p, float& depth) const {
        for (const Disc& stone : stones) {
            Vector2 d = p - stone.center;
            float r = std::sqrt(Vector2::Dot(d, d));
            if (r < stone.radius) {
                depth = 1.0f - r / stone.radius;
                return Ground::Stone;
            }
        }
        for (const Disc& bed : flowerBeds) {
            Vector2 d = p - bed.center;
            float r = std::sqrt(Vector2::Dot(d, d));
            if (r < bed.radius) {
                depth = 1.0f - r / bed.radius;
                return Ground::FlowerBed;
            }
        }
        for (const Path& path : paths) {
            for (size_t i = 0; i + 1 < path.points.size(); ++i) {
                float d = DistanceToSegment(p, path.points[i], path.points[i + 1]);
                // The edge wobbles a little, as a trodden path does.
                float halfWidth =
                    path.halfWidth * (0.85f + 0.3f * ValueNoise(p.x * 1.7f, p.y * 1.7f, seed + 29u));
                if (d < halfWidth) {
                    depth = 1.0f - d / halfWidth;
                    return Ground::Path;
                }
            }
        }
        depth = 0;
        return Ground::Grass;
    }
};

Field ReadField(const json& field, const json& grass) {
    Field f;
    f.seed = field.at("seed").get<uint32_t>();
    f.tileSize = field.at("tileSize").get<float>();
    f.tilePixels = field.at("tilePixels").get<int>();
    f.columns = field.at("columns").get<int>();
    f.rows = field.at("rows").get<int>();
    if (f.tileSize <= 0 || f.tilePixels < 8 || f.tilePixels > 2048 || f.columns < 1 || f.rows < 1)
        throw std::runtime_error("tileSize, tilePixels, columns or rows out of range");
    f.patchSize = field.at("zones").at("patchSize").get<float>();
    f.octaves = field.at("zones").at("octaves").get<int>();
    if (field.at("zones").contains("shares")) {
        const json& shares = field.at("zones").at("shares");
        if (shares.size() != kKinds) throw std::runtime_error("zones.shares: expected one share per grass kind");
        float sum = 0;
        for (size_t k = 0; k < kKinds; ++k) sum += f.shares[k] = shares.at(k).get<float>();
        if (!(sum > 0)) throw std::runtime_error("zones.shares: expected shares above 0");
        for (float& share : f.shares) share /= sum;
    }

    const json& obstacles = field.at("obstacles");
    for (const json& path : obstacles.at("paths")) {
        Path p{{}, path.at("width").get<float>() * 0.5f};
        for (const json& point : path.at("points")) p.points.push_back(ReadPoint(point));
        f.paths.push_back(std::move(p));
    }
    for (const json& bed : obstacles.at("flowerBeds"))
        f.flowerBeds.push_back({ReadPoint(bed.at("center")), bed.at("radius").get<float>()});

    const json& stones = obstacles.at("stones");
    Random random(f.seed ^ 0x5EED5u);
    // The vehicle comes in through the gate: no stone just inside it.
    const Vector2 start{0.0f, kShoreZ + 2.0f};
    int count = stones.at("count").get<int>();
    float minRadius = stones.at("minRadius").get<float>(), maxRadius = stones.at("maxRadius").get<float>();
    for (int placed = 0, tries = 0; placed < count && tries < count * 50; ++tries) {
        Vector2 c{random.Range(-f.Width() * 0.5f + 1, f.Width() * 0.5f - 1),
                  random.Range(kShoreZ + 1, kShoreZ + f.Depth() - 1)};
        float radius = random.Range(minRadius, maxRadius);
        Vector2 fromStart = c - start;
        if (Vector2::Dot(fromStart, fromStart) < 9.0f) continue; // keep the start clear
        f.stones.push_back({c, radius});
        ++placed;
    }

    static const std::array<const char*, kKinds> kNames{"LVL_1", "LVL_2", "LVL_3", "LVL_4", "LVL_5", "LVL_6"};
    std::array<bool, kKinds> seen{};
    for (const json& row : grass.at("zoneColors")) {
        std::string level = row.at("grassLevel").get<std::string>();
        for (size_t k = 0; k < kKinds; ++k) {
            if (level != kNames[k] || seen[k]) continue;
            for (size_t c = 0; c < 3; ++c) f.zoneColors[k][c] = row.at("color").at(c).get<uint8_t>();
            seen[k] = true;
        }
    }
    for (size_t k = 0; k < kKinds; ++k)
        if (!seen[k]) throw std::runtime_error(std::string("grass.json: no zone colour for ") + kNames[k]);
    return f;
}

// Thresholds at the shares' quantiles of the noise over the whole field, so every kind gets its share
// whatever the seed.
void ChooseThresholds(Field& f) {
    std::vector<float> values;
    const int step = std::max(1, f.tilePixels / 32);
    for (int row = 0; row < f.rows; ++row)
        for (int column = 0; column < f.columns; ++column)
            for (int y = 0; y < f.tilePixels; y += step)
                for (int x = 0; x < f.tilePixels; x += step)
                    values.push_back(f.ZoneNoise(f.PixelCenter(column, row, x, y)));
    std::sort(values.begin(), values.end());
    float cumulative = 0;
    for (size_t k = 0; k + 1 < kKinds; ++k) {
        cumulative += f.shares[k];
        size_t index =
            std::min(values.size() - 1, static_cast<size_t>(cumulative * static_cast<float>(values.size())));
        f.thresholds[k] = values[index];
    }
}

void Put(Texture& t, int x, int y, float r, float g, float b) {
    uint8_t* p = t.MutablePixel(x, y);
    p[0] = Texture::ToByte(r);
    p[1] = Texture::ToByte(g);
    p[2] = Texture::ToByte(b);
}

void Write(const std::string& folder, const std::string& name, const Texture& texture,
           std::vector<std::string>& written) {
    std::string error;
    std::vector<uint8_t> png = ImageIO::EncodePng(texture, PngEncodeOptions::LibraryDefaults(), &error);
    if (png.empty()) throw std::runtime_error(name + ": cannot encode (" + error + ")");
    if (!Files::WriteAllBytes(Files::Join(folder, name + ".png"), png, &error))
        throw std::runtime_error(name + ": cannot write (" + error + ")");
    written.push_back(name);
}

// Flowers of a bed: a few colours dotted over dark soil.
void FlowerBedColor(const Field& f, Vector2 p, float depth, float& r, float& g, float& b) {
    float soil = 0.8f + 0.2f * ValueNoise(p.x * 6.0f, p.y * 6.0f, f.seed + 41u);
    r = 0.36f * soil, g = 0.25f * soil, b = 0.17f * soil;
    int32_t cx = static_cast<int32_t>(std::floor(p.x * 5.0f)),
            cy = static_cast<int32_t>(std::floor(p.y * 5.0f));
    if (depth > 0.12f && Hash01(cx, cy, f.seed + 43u) < 0.55f) {
        static const float kFlowers[4][3] = {
            {0.96f, 0.45f, 0.66f}, {1.0f, 0.86f, 0.3f}, {0.98f, 0.97f, 0.95f}, {0.66f, 0.46f, 0.92f}};
        const float* flower = kFlowers[Hash(cx, cy, f.seed + 47u) % 4u];
        Vector2 centre{(static_cast<float>(cx) + 0.5f) / 5.0f, (static_cast<float>(cy) + 0.5f) / 5.0f};
        Vector2 d = p - centre;
        if (Vector2::Dot(d, d) < 0.006f) r = flower[0], g = flower[1], b = flower[2];
    }
}

void WriteTile(const Field& f, int column, int row, const std::string& mask, const std::string& folder,
               std::vector<std::string>& written) {
    const int w = f.tilePixels;
    Texture maskPicture(w, w), zones(w, w), grass(w, w);
    for (int y = 0; y < w; ++y) {
        for (int x = 0; x < w; ++x) {
            Vector2 p = f.PixelCenter(column, row, x, y);
            int kind = f.KindAt(p);
            const std::array<uint8_t, 3>& zone = f.zoneColors[static_cast<size_t>(kind)];
            uint8_t* z = zones.MutablePixel(x, y);
            z[0] = zone[0], z[1] = zone[1], z[2] = zone[2];

            float depth = 0;
            Ground ground = f.GroundAt(p, depth);
            uint8_t* m = maskPicture.MutablePixel(x, y);
            m[0] = ground == Ground::Grass ? 0 : 255;
            m[1] = static_cast<uint8_t>(ground);
            m[2] = 0;

            float r, g, b;
            switch (ground) {
            case Ground::Grass: {
                // Broad light and shade over the patches, a finer mottle, and a pixel of grain.
                float broad = ValueNoise(p.x / 2.5f, p.y / 2.5f, f.seed + 53u);
                float fine = ValueNoise(p.x * 2.0f, p.y * 2.0f, f.seed + 59u);
                float grain =
                    Hash01(static_cast<int32_t>(p.x * 64), static_cast<int32_t>(p.y * 64), f.seed + 61u);
                float v = 0.86f + 0.16f * broad + 0.08f * fine + 0.05f * grain;
                r = zone[0] / 255.0f * v, g = zone[1] / 255.0f * v, b = zone[2] / 255.0f * v;
                break;
            }
            case Ground::Path: {
                float v = 0.88f + 0.12f * ValueNoise(p.x * 4.0f, p.y * 4.0f, f.seed + 67u) + 0.04f * depth;
                r = 0.82f * v, g = 0.71f * v, b = 0.52f * v;
                break;
            }
            case Ground::FlowerBed:
                FlowerBedColor(f, p, depth, r, g, b);
                break;
            case Ground::Stone: {
                float v = 0.55f + 0.35f * depth + 0.08f * ValueNoise(p.x * 9.0f, p.y * 9.0f, f.seed + 71u);
                r = 0.6f * v + 0.1f, g = 0.6f * v + 0.1f, b = 0.63f * v + 0.1f;
                break;
            }
            }
            Put(grass, x, y, r, g, b);
        }
    }
    Write(folder, mask, maskPicture, written);
    Write(folder, mask + "_zones", zones, written);
    Write(folder, mask + "_grass", grass, written);
}

// The motion-blur disc of a spinning blade: soft rings and `streaks` light arcs, brighter towards the rim.
void WriteBladeSprite(const std::string& name, int streaks, const std::string& folder,
                      std::vector<std::string>& written) {
    constexpr int kSide = 64;
    Texture sprite(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float v = 0;
            if (r < 1.0f && r > 0.12f) {
                float angle = std::atan2(dy, dx);
                float arcs = 0.5f + 0.5f * std::cos(angle * static_cast<float>(streaks));
                v = (0.35f + 0.45f * arcs) * (0.4f + 0.6f * r) * (1.0f - std::pow(r, 8.0f));
            }
            Put(sprite, x, y, v, v, v);
        }
    }
    Write(folder, name, sprite, written);
}

// A cut blade of grass flying to the trailer: a small bright sliver.
void WriteParticleSprite(const std::string& name, const std::string& folder,
                         std::vector<std::string>& written) {
    constexpr int kSide = 16;
    Texture sprite(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            float across = dx + dy * 0.35f;
            float along = dy;
            float halfWidth = 0.32f * (1.0f - along * along);
            float v = std::fabs(across) < halfWidth && std::fabs(along) < 1.0f
                          ? 1.0f - std::fabs(across) / 0.6f
                          : 0.0f;
            Put(sprite, x, y, v, v, v);
        }
    }
    Write(folder, name, sprite, written);
}

// The blade stages' colours, weakest first; a stage without one is left out (the icons only need a ramp).
std::vector<Color> BladeColors(const json& vehicle) {
    std::vector<Color> colors;
    for (const json& stage : vehicle.at("cutter").at("bladeStages")) {
        const json* color = stage.contains("color") ? &stage.at("color") : nullptr;
        if (!color || !color->is_array() || color->size() < 3) continue;
        colors.push_back(
            {color->at(0).get<float>(), color->at(1).get<float>(), color->at(2).get<float>(), 1.0f});
    }
    return colors;
}

int Run(const std::string& contentFolder, const std::string& outFolder) {
    json roster = ReadJson(Files::Join(contentFolder, "levels.json"));
    json grass = ReadJson(Files::Join(contentFolder, "grass.json"));
    json vehicle = ReadJson(Files::Join(contentFolder, "vehicle.json"));

    std::string error;
    if (!Files::CreateDirectories(outFolder, &error)) throw std::runtime_error(outFolder + ": " + error);

    std::vector<std::string> written;
    for (const json& entry : roster.at("levels")) {
        const std::string file = entry.get<std::string>();
        // The loader refuses such names too; here they must not become paths either.
        if (!Files::IsSafeFileName(file))
            throw std::runtime_error("levels.json: '" + file + "' is not a safe file name");
        const std::string path = Files::Join(Files::Join(contentFolder, "levels"), file + ".json");
        json field = ReadJson(path);
        Field f;
        try {
            f = ReadField(field, grass);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ": " + e.what());
        }
        ChooseThresholds(f);
        for (const json& tile : field.at("tiles")) {
            std::string mask = tile.at("mask").get<std::string>();
            if (!Files::IsSafeFileName(mask))
                throw std::runtime_error(path + ": mask name '" + mask + "' is not a safe file name");
            WriteTile(f, tile.at("column").get<int>(), tile.at("row").get<int>(), mask, outFolder, written);
        }
    }

    int streaks = 3;
    for (const json& stage : vehicle.at("cutter").at("bladeStages")) {
        std::string name = stage.at("sprite").get<std::string>();
        if (!Files::IsSafeFileName(name))
            throw std::runtime_error("vehicle.json: sprite name '" + name + "' is not a safe file name");
        WriteBladeSprite(name, streaks++, outFolder, written);
    }
    std::string particle = vehicle.at("effects").at("sprite").get<std::string>();
    if (!Files::IsSafeFileName(particle))
        throw std::runtime_error("vehicle.json: sprite name '" + particle + "' is not a safe file name");
    WriteParticleSprite(particle, outFolder, written);
    for (const NamedPicture& picture : MakeInterfacePictures(BladeColors(vehicle)))
        Write(outFolder, picture.name, picture.picture, written);

    std::ostringstream stamp;
    for (const std::string& name : written) stamp << name << ".png\n";
    std::string text = stamp.str();
    if (!Files::WriteAllBytes(
            Files::Join(outFolder, "pictures.stamp"),
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), &error))
        throw std::runtime_error("pictures.stamp: " + error);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mowfield_picgen <content folder> <output folder>\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mowfield_picgen: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "mowfield_picgen: unexpected failure\n");
    }
    return 1;
}
