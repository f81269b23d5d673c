#include "render/MeshFactory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Bounds {
    float min[3] = {1e9f, 1e9f, 1e9f};
    float max[3] = {-1e9f, -1e9f, -1e9f};
};

Bounds BoundsOf(const MeshData& mesh) {
    Bounds b;
    for (const MeshVertex& v : mesh.vertices)
        for (int i = 0; i < 3; ++i) {
            b.min[i] = std::min(b.min[i], v.position[i]);
            b.max[i] = std::max(b.max[i], v.position[i]);
        }
    return b;
}

struct Case {
    MeshKind kind;
    float extent[3]; // expected size along x, y, z
};

// Every kind is unit sized and centred, so an object's scale alone sizes it; flat kinds lie in x-z.
TEST(MeshFactoryTest, EveryKindIsUnitSizedCentredAndWellFormed) {
    const Case cases[] = {
        {MeshKind::Box, {1, 1, 1}},       {MeshKind::Cylinder, {1, 1, 1}}, {MeshKind::Sphere, {1, 1, 1}},
        {MeshKind::Quad, {1, 0, 1}},      {MeshKind::Disc, {1, 0, 1}},     {MeshKind::Wheel, {1, 1, 1}},
        {MeshKind::GrassTile, {1, 0, 1}}, {MeshKind::Water, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MeshKindName(c.kind));
        MeshData mesh = MeshFactory::Build(c.kind);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        Bounds b = BoundsOf(mesh);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.max[i] - b.min[i], c.extent[i], 1e-3f) << "axis " << i;
            EXPECT_NEAR(b.max[i] + b.min[i], 0.0f, 1e-3f) << "axis " << i;
        }
        for (const MeshVertex& v : mesh.vertices) {
            float length =
                std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
            ASSERT_NEAR(length, 1.0f, 1e-4f);
        }
    }
}

// The grass shells and the tile masks agree on orientation: uv (0, 0) at the -x/-z corner, facing up.
TEST(MeshFactoryTest, FlatSquareMapsUvFromTheMinusCornerAndFacesUp) {
    MeshData quad = MeshFactory::Build(MeshKind::GrassTile);
    for (const MeshVertex& v : quad.vertices) {
        EXPECT_FLOAT_EQ(v.uv[0], v.position[0] + 0.5f);
        EXPECT_FLOAT_EQ(v.uv[1], v.position[2] + 0.5f);
        EXPECT_FLOAT_EQ(v.normal[1], 1.0f);
    }
}

// A wheel rolls about x: its round side faces y and z, its flat caps face x.
TEST(MeshFactoryTest, WheelTurnsTheCylinderOntoX) {
    MeshData wheel = MeshFactory::Build(MeshKind::Wheel);
    int capVertices = 0;
    for (const MeshVertex& v : wheel.vertices) {
        if (std::fabs(std::fabs(v.normal[0]) - 1.0f) < 1e-5f) {
            ++capVertices;
            EXPECT_NEAR(std::fabs(v.position[0]), 0.5f, 1e-5f);
        } else {
            EXPECT_NEAR(v.normal[0], 0.0f, 1e-5f);
        }
    }
    EXPECT_GT(capVertices, 2 * MeshFactory::kRoundSegments);
}

TEST(MeshFactoryTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int k = 0; k < kMeshKindCount; ++k) {
        auto kind = static_cast<MeshKind>(k);
        EXPECT_EQ(MeshKindFromName(MeshKindName(kind)), kind);
    }
    EXPECT_FALSE(MeshKindFromName("box"));
    EXPECT_FALSE(MeshKindFromName(""));
}

} // namespace
