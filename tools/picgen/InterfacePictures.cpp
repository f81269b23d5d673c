#include "InterfacePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr int kSide = 128;      // pixels
constexpr int kSamples = 4;     // per pixel and axis: every pixel averages 16 samples
constexpr int kPowerStages = 7; // icon_power_0 .. icon_power_6
constexpr int kSizeStages = 6;  // icon_size_0 .. icon_size_5
constexpr float kPi = 3.14159265f;

// Picture space: x to the right, y downwards, -1..1 across the square.
constexpr float kPixel = 2.0f / kSide;

Color Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, 1.0f};
}

const Color kWhite = Rgb(1.0f, 1.0f, 1.0f);

// ---- signed distances, negative inside ----

float Circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).Magnitude() - radius;
}

float Box(Vector2 p, Vector2 centre, Vector2 half, float rounding) {
    float qx = std::fabs(p.x - centre.x) - half.x + rounding;
    float qy = std::fabs(p.y - centre.y) - half.y + rounding;
    Vector2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
    return outside.Magnitude() + std::min(std::max(qx, qy), 0.0f) - rounding;
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab));
    return (p - (a + ab * t)).Magnitude();
}

// Any simple polygon: the distance to its nearest edge, negative inside (even-odd rule).
float Polygon(Vector2 p, std::span<const Vector2> v) {
    float distance = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        distance = std::min(distance, Segment(p, v[j], v[i]));
        bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -distance : distance;
}

// ---- painting ----

// Lays a shape (signed distance d) over `c`: its fill inside, then a soft outline that holds over the
// first half of `width` beyond the edge and fades out over the rest.
void Fill(Color& c, float d, Color fill, Color outline, float width = 0.06f) {
    if (d < 0.0f) {
        c = fill;
        return;
    }
    if (d < width) c = Mix(c, outline, 0.9f * Mathf::Clamp01((width - d) / (width * 0.5f)));
}

// Darkens `c` under a shape's shadow, d being the shape's distance at the shadow's offset.
void Shadow(Color& c, float d, float strength = 0.3f, float soft = 0.08f) {
    c = Shade(c, 1.0f - strength * Mathf::Clamp01(1.0f - d / soft));
}

// The tile's rim: darker towards the edge of a rounded square (corner radius 0.22 of the side), so the
// picture reads as a tile whatever corner rounding the widget shows it with.
void Border(Color& c, Vector2 p, Color dark) {
    float edge = Box(p, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.44f);
    c = Mix(c, dark, 0.75f * Mathf::Clamp01((edge + 0.1f) / 0.1f));
}

// A badge's tile over the whole square: lighter at the top, with a soft sheen over the upper part.
Color Badge(Vector2 p, Color top, Color bottom) {
    Color c = Mix(top, bottom, (p.y + 1.0f) * 0.5f);
    if (Circle(p, {0.0f, -2.1f}, 1.75f) < 0.0f) c = Mix(c, kWhite, 0.12f);
    Border(c, p, Shade(bottom, 0.68f));
    return c;
}

// The stage as pips along the bottom: `total` slots, the first `lit` of them lit.
void Pips(Color& c, Vector2 p, int lit, int total, Color on, Color off) {
    constexpr float kSpacing = 0.21f, kRadius = 0.068f, kY = 0.8f;
    if (std::fabs(p.y - kY) > 0.15f) return;
    float first = -0.5f * kSpacing * static_cast<float>(total - 1);
    for (int i = 0; i < total; ++i) {
        Vector2 centre{first + kSpacing * static_cast<float>(i), kY};
        Fill(c, Circle(p, centre, kRadius), i < lit ? on : off, Rgb(0.06f, 0.06f, 0.1f), 0.045f);
    }
}

template <class Shader> Texture Render(const Shader& shade) {
    Texture picture(kSide, kSide);
    const float weight = 1.0f / (kSamples * kSamples);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Color sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    Vector2 p{
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) * kPixel - 1,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) * kPixel - 1};
                    sum = sum + shade(p);
                }
            picture.SetPixel(x, y, sum * weight);
        }
    }
    return picture;
}

// ---- speed: two chevrons on sky blue ----

float Chevron(Vector2 p, float x) {
    Vector2 tip{x + 0.22f, 0.0f};
    return std::min(Segment(p, {x - 0.2f, -0.44f}, tip), Segment(p, {x - 0.2f, 0.44f}, tip)) - 0.13f;
}

Color SpeedIcon(Vector2 p) {
    const Color ink = Rgb(0.04f, 0.2f, 0.45f);
    Color c = Badge(p, Rgb(0.58f, 0.86f, 1.0f), Rgb(0.2f, 0.55f, 0.93f));
    auto back = [](Vector2 q) { return Chevron(q, -0.3f); };
    auto front = [](Vector2 q) { return Chevron(q, 0.22f); };
    Vector2 drop{0.04f, 0.07f};
    Shadow(c, std::min(back(p - drop), front(p - drop)));
    Fill(c, back(p), Mix(c, kWhite, 0.72f), ink);
    Fill(c, front(p), kWhite, ink);
    return c;
}

// ---- capacity: a trailer with a heap of grass, on a warm tile ----

float Heap(Vector2 p) {
    float mounds = std::min({Circle(p, {-0.36f, -0.06f}, 0.3f), Circle(p, {0.04f, -0.16f}, 0.38f),
                             Circle(p, {0.42f, -0.04f}, 0.28f)});
    return std::max(mounds, p.y - 0.1f); // the trailer's box hides the rest
}

// Short strokes over the heap, so it reads as grass rather than a green lump.
bool GrassStroke(Vector2 p) {
    static const std::array<std::array<Vector2, 2>, 6> kStrokes{{{{{-0.5f, -0.08f}, {-0.44f, -0.22f}}},
                                                                 {{{-0.24f, -0.16f}, {-0.2f, -0.3f}}},
                                                                 {{{0.0f, -0.3f}, {0.06f, -0.44f}}},
                                                                 {{{0.2f, -0.12f}, {0.22f, -0.27f}}},
                                                                 {{{0.46f, -0.1f}, {0.52f, -0.22f}}},
                                                                 {{{-0.08f, -0.02f}, {-0.04f, -0.14f}}}}};
    for (const auto& s : kStrokes)
        if (Segment(p, s[0], s[1]) < 0.022f) return true;
    return false;
}

Color CapacityIcon(Vector2 p) {
    const Color ink = Rgb(0.32f, 0.13f, 0.06f);
    const Vector2 wheelA{-0.3f, 0.56f}, wheelB{0.38f, 0.56f};
    Color c = Badge(p, Rgb(1.0f, 0.87f, 0.52f), Rgb(0.97f, 0.55f, 0.24f));
    float body = Box(p, {0.04f, 0.2f}, {0.64f, 0.24f}, 0.08f);
    float drawbar = Segment(p, {-0.92f, 0.34f}, {-0.56f, 0.34f}) - 0.05f;
    float wheels = std::min(Circle(p, wheelA, 0.17f), Circle(p, wheelB, 0.17f));
    Vector2 drop = p - Vector2{0.04f, 0.07f};
    Shadow(c, std::min({Heap(drop), Box(drop, {0.04f, 0.2f}, {0.64f, 0.24f}, 0.08f),
                        Circle(drop, wheelA, 0.17f), Circle(drop, wheelB, 0.17f)}));

    Fill(c, drawbar, Rgb(0.3f, 0.3f, 0.33f), ink);
    Fill(c, wheels, Rgb(0.2f, 0.2f, 0.23f), ink);
    Fill(c, std::min(Circle(p, wheelA, 0.065f), Circle(p, wheelB, 0.065f)), Rgb(0.78f, 0.79f, 0.83f), ink,
         0.03f);
    Color grass = Mix(Rgb(0.64f, 0.92f, 0.32f), Rgb(0.28f, 0.64f, 0.18f), (p.y + 0.55f) / 0.65f);
    if (Heap(p) < 0.0f && GrassStroke(p)) grass = Shade(grass, 0.72f);
    Fill(c, Heap(p), grass, Rgb(0.08f, 0.28f, 0.06f));
    Color side = p.y < 0.06f ? Rgb(0.96f, 0.42f, 0.32f) : Rgb(0.84f, 0.27f, 0.2f); // a lit lip at the top
    for (float x : {-0.28f, 0.04f, 0.36f})
        if (p.y > 0.06f && std::fabs(p.x - x) < 0.018f) side = Shade(side, 0.8f);
    Fill(c, body, side, ink);
    return c;
}

// ---- power: a cutter blade, more blades and a brighter glow per stage ----

struct BladeHit {
    float distance; // to the nearest blade
    float side;     // -1 trailing .. 1 leading edge across that blade
};

// `count` swept blades around the origin. The distance is measured in polar terms (arc length off the
// blade's bent centre line), close enough for edges and outlines.
BladeHit Blades(Vector2 q, int count) {
    constexpr float kTip = 0.64f, kSweep = 0.9f; // sweep: radians the blade bends from hub to tip
    float r = q.Magnitude();
    float sector = 2.0f * kPi / static_cast<float>(count);
    float angle = std::atan2(q.y, q.x) + 0.5f * kPi - kSweep * r;
    float local = angle - sector * std::round(angle / sector);
    float t = Mathf::Clamp01((r - 0.12f) / (kTip - 0.12f));
    float halfWidth = 0.17f * std::min(1.0f, 4.5f / static_cast<float>(count)) * (1.0f - 0.55f * t);
    float across = std::fabs(local) * r;
    return {std::max(across - halfWidth, r - kTip), across > 0.0f ? local * r / halfWidth : 0.0f};
}

// Light streaks around the blade, one per stage: the cutter spinning harder.
bool Streak(Vector2 q, int stage) {
    if (stage == 0 || std::fabs(q.Magnitude() - 0.76f) > 0.03f) return false;
    float sector = 2.0f * kPi / static_cast<float>(stage);
    float angle = std::atan2(q.y, q.x);
    float local = angle - sector * std::floor(angle / sector);
    return local < std::min(0.6f, sector * 0.6f);
}

Color PowerIcon(Vector2 p, int stage, Color tint) {
    const Vector2 centre{0.0f, -0.08f};
    const int count = 3 + stage / 2;
    float strength = static_cast<float>(stage) / (kPowerStages - 1);
    Vector2 q = p - centre;
    Color c = Badge(p, Rgb(0.28f, 0.26f, 0.46f), Rgb(0.1f, 0.09f, 0.2f));
    c = c + tint * ((0.1f + 0.5f * strength) * std::exp(-q.SqrMagnitude() / 0.32f));
    if (Streak(q, stage)) c = Mix(c, Mix(tint, kWhite, 0.4f), 0.75f);

    Shadow(c, Blades(q - Vector2{0.03f, 0.06f}, count).distance, 0.4f);
    BladeHit blade = Blades(q, count);
    Color face =
        Mix(Shade(tint, 0.72f), Mix(tint, kWhite, 0.2f + 0.35f * strength), 0.5f + 0.5f * blade.side);
    Fill(c, blade.distance, face, Shade(tint, 0.22f));
    Fill(c, Circle(q, {}, 0.19f), Rgb(0.82f, 0.84f, 0.88f), Rgb(0.12f, 0.12f, 0.18f), 0.05f);
    Fill(c, Circle(q, {}, 0.07f), Rgb(0.45f, 0.47f, 0.53f), Rgb(0.25f, 0.25f, 0.3f), 0.03f);
    Pips(c, p, stage + 1, kPowerStages, Mix(tint, kWhite, 0.3f), Rgb(0.2f, 0.19f, 0.33f));
    return c;
}

// The tint of a power stage: the blade colours spread over the stages, blended between neighbours.
Color StageTint(const std::vector<Color>& palette, int stage) {
    float t = static_cast<float>(stage) / (kPowerStages - 1);
    if (palette.empty()) return Mix(Rgb(0.86f, 0.88f, 0.9f), Rgb(0.95f, 0.45f, 1.0f), t);
    float at = t * static_cast<float>(palette.size() - 1);
    size_t i = std::min(static_cast<size_t>(at), palette.size() - 1);
    size_t j = std::min(i + 1, palette.size() - 1);
    Color c = Mix(palette[i], palette[j], at - static_cast<float>(i));
    c.a = 1.0f;
    return c;
}

// ---- size: a mowed disc in tall grass, growing per stage ----

Color SizeIcon(Vector2 p, int stage) {
    const Vector2 centre{0.0f, -0.1f};
    const float radius = 0.3f + 0.08f * static_cast<float>(stage);
    float streak = 0.5f + 0.5f * std::sin(p.x * 38.0f + 1.5f * std::sin(p.y * 5.0f + p.x * 3.0f));
    Color c = Shade(Mix(Rgb(0.34f, 0.68f, 0.24f), Rgb(0.16f, 0.42f, 0.14f), (p.y + 1.0f) * 0.5f),
                    0.86f + 0.16f * streak);
    Border(c, p, Rgb(0.08f, 0.24f, 0.07f));

    Shadow(c, Circle(p - Vector2{0.03f, 0.06f}, centre, radius), 0.35f);
    bool lightStripe = std::fmod(p.x + 3.0f, 0.36f) < 0.18f; // the lanes of the mower
    Color cut = lightStripe ? Rgb(0.8f, 0.94f, 0.52f) : Rgb(0.69f, 0.87f, 0.43f);
    float disc = Circle(p, centre, radius);
    Fill(c, disc, cut, Rgb(0.07f, 0.22f, 0.05f));
    if (std::fabs(disc + 0.055f) < 0.022f) c = Mix(c, kWhite, 0.85f);
    Fill(c, Circle(p, centre, 0.085f), Rgb(0.86f, 0.86f, 0.9f), Rgb(0.2f, 0.2f, 0.24f), 0.04f);
    Pips(c, p, stage + 1, kSizeStages, Rgb(1.0f, 0.92f, 0.45f), Rgb(0.12f, 0.3f, 0.1f));
    return c;
}

// ---- currency glyphs, drawn to the inscribed circle ----

std::array<Vector2, 10> StarPoints(float outer, float inner) {
    std::array<Vector2, 10> points;
    for (size_t i = 0; i < points.size(); ++i) {
        float angle = -0.5f * kPi + kPi * static_cast<float>(i) / 5.0f;
        float r = i % 2 == 0 ? outer : inner;
        points[i] = {r * std::cos(angle), r * std::sin(angle)};
    }
    return points;
}

Color Coin(Vector2 p) {
    static const std::array<Vector2, 10> kStar = StarPoints(0.42f, 0.19f);
    const Color edge = Rgb(0.6f, 0.37f, 0.05f);
    float r = p.Magnitude();
    if (r >= 1.0f) return edge; // clipped away by the widget; matching the edge keeps the clip clean
    float light = Mathf::Clamp01(0.5f - 0.4f * (p.x + p.y));                // from the top left
    Color c = Mix(Rgb(0.78f, 0.5f, 0.08f), Rgb(1.0f, 0.84f, 0.32f), light); // the rim's bevel
    Fill(c, r - 0.84f, Mix(Rgb(0.97f, 0.68f, 0.15f), Rgb(1.0f, 0.86f, 0.38f), light), edge, 0.05f);
    if (std::fabs(r - 0.68f) < 0.024f) c = Mix(c, Rgb(0.8f, 0.52f, 0.09f), 0.8f); // an engraved ring
    Shadow(c, Polygon(p - Vector2{0.02f, 0.04f}, kStar), 0.25f, 0.05f);
    Fill(c, Polygon(p, kStar), Mix(Rgb(1.0f, 0.8f, 0.26f), Rgb(1.0f, 0.96f, 0.65f), light),
         Rgb(0.7f, 0.45f, 0.07f), 0.045f);
    if (std::max(r - 0.8f, -Circle(p, {0.1f, 0.1f}, 0.8f)) < 0.0f) c = Mix(c, kWhite, 0.3f); // gloss
    return Mix(c, edge, Mathf::Clamp01((r - 0.95f) / 0.05f));
}

struct Facet {
    std::array<Vector2, 4> points; // a triangle repeats its last point
    Color color;
};

Color Crystal(Vector2 p) {
    // A brilliant cut seen from the side: the table, two crown facets and three pavilion facets.
    const Vector2 tl{-0.34f, -0.5f}, tr{0.34f, -0.5f}, gl{-0.68f, -0.14f}, gr{0.68f, -0.14f};
    const Vector2 il{-0.2f, -0.14f}, ir{0.2f, -0.14f}, point{0.0f, 0.72f};
    static const std::array<Vector2, 5> kOutline{tl, tr, gr, point, gl};
    static const std::array<Facet, 6> kFacets{{
        {{tl, tr, ir, il}, Rgb(0.78f, 0.82f, 1.0f)},
        {{tl, il, gl, gl}, Rgb(0.58f, 0.58f, 0.98f)},
        {{tr, gr, ir, ir}, Rgb(0.45f, 0.4f, 0.9f)},
        {{gl, il, point, point}, Rgb(0.5f, 0.44f, 0.96f)},
        {{il, ir, point, point}, Rgb(0.64f, 0.62f, 1.0f)},
        {{ir, gr, point, point}, Rgb(0.33f, 0.25f, 0.76f)},
    }};
    const Color edge = Rgb(0.15f, 0.09f, 0.36f);
    float r = p.Magnitude();
    if (r >= 1.0f) return edge;
    Color c = Mix(Rgb(0.46f, 0.4f, 0.9f), Rgb(0.22f, 0.16f, 0.55f), r);
    c = Mix(c, edge, Mathf::Clamp01((r - 0.86f) / 0.14f));

    Vector2 q = p + Vector2{0.0f, 0.11f}; // centres the gem
    Shadow(c, Polygon(q - Vector2{0.03f, 0.06f}, kOutline), 0.4f);
    Color gem = kFacets[0].color;
    for (const Facet& facet : kFacets)
        if (Polygon(q, facet.points) < 0.0f) gem = facet.color;
    float lines = std::min({Segment(q, il, ir), Segment(q, tl, il), Segment(q, tr, ir), Segment(q, il, point),
                            Segment(q, ir, point)});
    if (lines < 0.016f) gem = Mix(gem, Rgb(0.92f, 0.94f, 1.0f), 0.55f);
    Fill(c, Polygon(q, kOutline), gem, Rgb(0.1f, 0.05f, 0.28f));
    Vector2 s = q - Vector2{-0.3f, -0.32f}; // a sparkle on the table's corner
    float cross =
        std::min(Segment(s, {-0.14f, 0.0f}, {0.14f, 0.0f}), Segment(s, {0.0f, -0.14f}, {0.0f, 0.14f}));
    if (cross < 0.04f * (1.0f - std::min(s.Magnitude(), 0.14f) / 0.14f)) c = kWhite;
    return c;
}

// A gold star on a dark round ground, for the level's stars; drawn clipped to a circle.
Color StarGlyph(Vector2 p) {
    static const std::array<Vector2, 10> kStar = StarPoints(0.86f, 0.4f);
    const Color ground = Rgb(0.12f, 0.16f, 0.12f);
    float r = p.Magnitude();
    if (r >= 1.0f) return ground;
    Color c = ground;
    float light = Mathf::Clamp01(0.5f - 0.45f * (p.x + p.y));
    Vector2 q = p + Vector2{0.0f, -0.06f};
    Shadow(c, Polygon(q - Vector2{0.03f, 0.06f}, kStar), 0.35f, 0.06f);
    Fill(c, Polygon(q, kStar), Mix(Rgb(1.0f, 0.72f, 0.14f), Rgb(1.0f, 0.93f, 0.5f), light), Rgb(0.62f, 0.4f, 0.06f),
         0.05f);
    return c;
}

// A padlock on a dark round ground, over a level that is not open yet; drawn clipped to a circle.
Color LockGlyph(Vector2 p) {
    const Color ground = Rgb(0.16f, 0.17f, 0.2f);
    float r = p.Magnitude();
    if (r >= 1.0f) return ground;
    Color c = ground;
    float shackle = std::fabs(Circle(p, {0.0f, -0.12f}, 0.3f)) - 0.08f;
    if (p.y > -0.12f) shackle = std::max(shackle, std::fabs(p.x) - 0.38f); // only the arch above the body
    Fill(c, shackle, Rgb(0.78f, 0.8f, 0.84f), Rgb(0.35f, 0.36f, 0.4f), 0.04f);
    Fill(c, Box(p, {0.0f, 0.3f}, {0.46f, 0.34f}, 0.1f), Rgb(0.98f, 0.74f, 0.2f), Rgb(0.55f, 0.36f, 0.05f), 0.05f);
    Fill(c, Circle(p, {0.0f, 0.26f}, 0.08f), Rgb(0.35f, 0.22f, 0.04f), Rgb(0.35f, 0.22f, 0.04f), 0.0f);
    return c;
}

// ---- boosters: the top stage of their upgrade with a lightning bolt, and an up arrow for the description ----

float Bolt(Vector2 p, Vector2 at, float scale) {
    static const std::array<Vector2, 6> kBolt{{{0.1f, -1.0f}, {-0.45f, 0.1f}, {-0.05f, 0.1f},
                                                {-0.2f, 1.0f}, {0.45f, -0.2f}, {0.05f, -0.2f}}};
    return Polygon((p - at) * (1.0f / scale), kBolt) * scale;
}

float UpArrow(Vector2 p, Vector2 at, float scale) {
    static const std::array<Vector2, 7> kArrow{{{0.0f, -1.0f}, {0.7f, -0.2f}, {0.28f, -0.2f}, {0.28f, 0.9f},
                                                 {-0.28f, 0.9f}, {-0.28f, -0.2f}, {-0.7f, -0.2f}}};
    return Polygon((p - at) * (1.0f / scale), kArrow) * scale;
}

Color WithBolt(Color c, Vector2 p) {
    const Vector2 at{0.52f, -0.5f};
    Shadow(c, Bolt(p - Vector2{0.03f, 0.05f}, at, 0.34f), 0.4f);
    Fill(c, Bolt(p, at, 0.34f), Rgb(1.0f, 0.86f, 0.2f), Rgb(0.55f, 0.3f, 0.02f), 0.05f);
    return c;
}

Color WithUpArrows(Color c, Vector2 p) {
    for (float x : {-0.52f, 0.52f}) {
        const Vector2 at{x, -0.38f};
        Shadow(c, UpArrow(p - Vector2{0.03f, 0.05f}, at, 0.3f), 0.35f);
        Fill(c, UpArrow(p, at, 0.3f), Rgb(0.5f, 1.0f, 0.45f), Rgb(0.08f, 0.35f, 0.05f), 0.05f);
    }
    return c;
}

} // namespace

std::vector<NamedPicture> MakeInterfacePictures(const std::vector<Color>& bladeColors) {
    std::vector<NamedPicture> pictures;
    pictures.push_back({"icon_speed", Render(SpeedIcon)});
    pictures.push_back({"icon_capacity", Render(CapacityIcon)});
    for (int stage = 0; stage < kPowerStages; ++stage) {
        Color tint = StageTint(bladeColors, stage);
        pictures.push_back({"icon_power_" + std::to_string(stage),
                            Render([stage, tint](Vector2 p) { return PowerIcon(p, stage, tint); })});
    }
    for (int stage = 0; stage < kSizeStages; ++stage)
        pictures.push_back({"icon_size_" + std::to_string(stage),
                            Render([stage](Vector2 p) { return SizeIcon(p, stage); })});
    pictures.push_back({"glyph_coin", Render(Coin)});
    pictures.push_back({"glyph_crystal", Render(Crystal)});
    pictures.push_back({"glyph_star", Render(StarGlyph)});
    const int topPower = kPowerStages - 1, topSize = kSizeStages - 1;
    const Color topTint = StageTint(bladeColors, topPower);
    auto power = [topPower, topTint](Vector2 p) { return PowerIcon(p, topPower, topTint); };
    auto size = [topSize](Vector2 p) { return SizeIcon(p, topSize); };
    pictures.push_back({"booster_power", Render([power](Vector2 p) { return WithBolt(power(p), p); })});
    pictures.push_back({"booster_size", Render([size](Vector2 p) { return WithBolt(size(p), p); })});
    pictures.push_back({"booster_power_info", Render([power](Vector2 p) { return WithUpArrows(power(p), p); })});
    pictures.push_back({"booster_size_info", Render([size](Vector2 p) { return WithUpArrows(size(p), p); })});
    pictures.push_back({"glyph_lock", Render(LockGlyph)});
    return pictures;
}
