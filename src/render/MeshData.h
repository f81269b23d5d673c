#pragma once
// A triangle mesh on the CPU, ready to upload: interleaved vertices and 32-bit indices, three a triangle.

#include <cstdint>
#include <vector>

struct MeshVertex {
    float position[3]; // object units
    float normal[3];   // unit length
    float uv[2];
};
static_assert(sizeof(MeshVertex) == 32, "the vertex layout is uploaded as it stands");

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};
