/*
 * Generates the vertices and indices of each mesh kind from formulas. Build picks a generator,
 * which fills a Builder of its own: vertices go in first, and the index handed back for each is
 * what the triangles refer to. Cylinder sides and spheres repeat their first column of vertices at
 * the end so that u can reach 1 there. Names and kinds are translated through a table that shares
 * the enum's order.
 */
#include "render/MeshFactory.h"

#include "platform/Math.h"

#include <array>
#include <cmath>

namespace {

struct Builder {
    MeshData data;

    // The returned index is the vertex's place in the list, so the first call on a fresh Builder
    // gives 0.
    uint32_t Vertex(Vector3 p, Vector3 n, float u, float v) {
        data.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}});
        return static_cast<uint32_t>(data.vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { data.indices.insert(data.indices.end(), {a, b, c}); }
    // Corners must come in order around the edge: the face is cut along the a-c diagonal, and a
    // crossed order would fold it.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// A square of side 1 in x-z at height 0, normal up; uv (0, 0) at the -x/-z corner, as the tile masks are
// laid.
MeshData FlatSquare() {
    Builder b;
    Vector3 up = Vector3::Up();
    uint32_t a = b.Vertex({-0.5f, 0, -0.5f}, up, 0, 0);
    uint32_t c = b.Vertex({0.5f, 0, -0.5f}, up, 1, 0);
    uint32_t d = b.Vertex({0.5f, 0, 0.5f}, up, 1, 1);
    uint32_t e = b.Vertex({-0.5f, 0, 0.5f}, up, 0, 1);
    b.QuadFace(a, c, d, e);
    return b.data;
}

MeshData Box() {
    Builder b;
    // Each face: its normal and two axes spanning it.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
    }};
    for (const auto& f : faces) {
        // s and t are half edges and c is the face's centre: for +x, v0 is (0.5, -0.5, -0.5) and
        // v2 is (0.5, 0.5, 0.5). Faces share no corners because each needs its own normal, which
        // makes 24 vertices and 36 indices.
        Vector3 n = f[0], s = f[1] * 0.5f, t = f[2] * 0.5f, c = n * 0.5f;
        uint32_t v0 = b.Vertex(c - s - t, n, 0, 0);
        uint32_t v1 = b.Vertex(c + s - t, n, 1, 0);
        uint32_t v2 = b.Vertex(c + s + t, n, 1, 1);
        uint32_t v3 = b.Vertex(c - s + t, n, 0, 1);
        b.QuadFace(v0, v1, v2, v3);
    }
    return b.data;
}

// A closed cylinder of radius 0.5 and height 1 along y; the wheel turns it onto x.
MeshData Cylinder() {
    Builder b;
    const int n = MeshFactory::kRoundSegments;
    // Runs to n inclusive: column 32 lies on column 0 but carries u = 1. Reusing column 0 would
    // squeeze the whole texture backwards into the last segment.
    for (int i = 0; i <= n; ++i) {
        float a = 2.0f * Mathf::kPi * static_cast<float>(i) / n;
        Vector3 dir{std::cos(a), 0, std::sin(a)};
        float u = static_cast<float>(i) / n;
        b.Vertex(dir * 0.5f + Vector3{0, -0.5f, 0}, dir, u, 0);
        b.Vertex(dir * 0.5f + Vector3{0, 0.5f, 0}, dir, u, 1);
    }
    for (int i = 0; i < n; ++i) {
        // A column is two vertices, bottom then top, so segment 0 is the quad 0, 2, 3, 1.
        uint32_t k = static_cast<uint32_t>(i * 2);
        b.QuadFace(k, k + 2, k + 3, k + 1);
    }
    for (float y : {0.5f, -0.5f}) {
        Vector3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        // Caps need vertices of their own because their normals point along y. The top centre gets
        // index 66, after the 33 side pairs, and its rim starts at 67.
        uint32_t centre = b.Vertex({0, y, 0}, normal, 0.5f, 0.5f);
        uint32_t first = static_cast<uint32_t>(b.data.vertices.size());
        for (int i = 0; i <= n; ++i) {
            float a = 2.0f * Mathf::kPi * static_cast<float>(i) / n;
            b.Vertex({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal, 0.5f + 0.5f * std::cos(a),
                     0.5f + 0.5f * std::sin(a));
        }
        for (int i = 0; i < n; ++i)
            b.Triangle(centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i) + 1);
    }
    return b.data;
}

MeshData Wheel() {
    MeshData data = Cylinder();
    // (x, y, z) -> (y, -x, z): the y axis becomes x.
    for (MeshVertex& v : data.vertices) {
        // Normals turn with the positions, or the shading would be wrong; (0, 0.5, 0) goes to
        // (0.5, 0, 0).
        for (float* p : {v.position, v.normal}) {
            float x = p[0];
            p[0] = p[1];
            p[1] = -x;
        }
    }
    return data;
}

MeshData Sphere() {
    Builder b;
    const int n = MeshFactory::kRoundSegments, rings = MeshFactory::kSphereRings;
    for (int r = 0; r <= rings; ++r) {
        float polar = Mathf::kPi * static_cast<float>(r) / rings;
        for (int i = 0; i <= n; ++i) {
            float a = 2.0f * Mathf::kPi * static_cast<float>(i) / n;
            // At r = 0 the sine is 0, so the whole row meets at the top pole, each vertex with its
            // own u; r = 8 is the equator.
            Vector3 dir{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
            b.Vertex(dir * 0.5f, dir, static_cast<float>(i) / n, static_cast<float>(r) / rings);
        }
    }
    const uint32_t row = static_cast<uint32_t>(n + 1);
    // A row is 33 vertices long, so ring 0, segment 0 is the quad 0, 1, 34, 33.
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i)
            b.QuadFace(r * row + i, r * row + i + 1, (r + 1) * row + i + 1, (r + 1) * row + i);
    return b.data;
}

MeshData Disc() {
    Builder b;
    const int n = MeshFactory::kRoundSegments;
    Vector3 up = Vector3::Up();
    uint32_t centre = b.Vertex({0, 0, 0}, up, 0.5f, 0.5f);
    for (int i = 0; i <= n; ++i) {
        float a = 2.0f * Mathf::kPi * static_cast<float>(i) / n;
        b.Vertex({0.5f * std::cos(a), 0, 0.5f * std::sin(a)}, up, 0.5f + 0.5f * std::cos(a),
                 0.5f + 0.5f * std::sin(a));
    }
    // The rim starts at index 1, after the centre; the last triangle is 0, 32, 33.
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) b.Triangle(centre, 1 + i, 2 + i);
    return b.data;
}

} // namespace

MeshData MeshFactory::Build(MeshKind kind) {
    switch (kind) {
    case MeshKind::Box:
        return Box();
    case MeshKind::Cylinder:
        return Cylinder();
    case MeshKind::Sphere:
        return Sphere();
    case MeshKind::Disc:
        return Disc();
    case MeshKind::Wheel:
        return Wheel();
    case MeshKind::Quad:
    case MeshKind::GrassTile:
    case MeshKind::Water:
        return FlatSquare();
    }
    // Reached only by a value outside the enum, which yields an empty mesh.
    return {};
}

namespace {
// Indexed by the enum's value, so the order must match MeshKind. A missing name would leave a null
// pointer at the end, which the comparison in MeshKindFromName would read through.
constexpr std::array<const char*, kMeshKindCount> kNames{"Box",  "Cylinder", "Sphere",    "Quad",
                                                         "Disc", "Wheel",    "GrassTile", "Water"};
}

std::optional<MeshKind> MeshKindFromName(std::string_view name) {
    // The match is exact and case-sensitive: "Sphere" is found at index 2, "sphere" gives nothing.
    for (int i = 0; i < kMeshKindCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) return static_cast<MeshKind>(i);
    return std::nullopt;
}

const char* MeshKindName(MeshKind kind) {
    return kNames[static_cast<size_t>(kind)];
}
