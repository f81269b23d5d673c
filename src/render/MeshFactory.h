#pragma once
// Builds the procedural meshes of MeshKind.h. Deterministic; called once per kind when the renderer starts.

#include "render/MeshData.h"
#include "render/MeshKind.h"

class MeshFactory {
public:
    static constexpr int kRoundSegments = 32; // segments around cylinders, discs, wheels and spheres
    static constexpr int kSphereRings = 16;

    static MeshData Build(MeshKind kind);
};
