#pragma once
// The meshes the renderer makes in code, named by the `mesh` field of a MeshRenderer. All are unit sized and
// centred on the origin; the object's scale sizes them.
//
//   "Box"       unit cube                        "Cylinder"  radius 0.5, height 1, axis y
//   "Sphere"    radius 0.5                       "Quad"      unit square in x-z, facing up
//   "Disc"      radius 0.5 in x-z, facing up     "Wheel"     a cylinder whose axis is x
//   "GrassTile" a unit square in x-z, drawn as stacked grass shells
//   "Water"     a unit square in x-z, drawn as animated water

#include <optional>
#include <string_view>

enum class MeshKind { Box, Cylinder, Sphere, Quad, Disc, Wheel, GrassTile, Water };

inline constexpr int kMeshKindCount = 8;

// The kind named `name`, or nothing for a name the renderer does not know.
std::optional<MeshKind> MeshKindFromName(std::string_view name);
const char* MeshKindName(MeshKind kind);
