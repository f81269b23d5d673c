#pragma once
// The field's pieces: grass tiles, fences, the island's ground and the gather zone over the tiles, placed in
// the level's frame (the level object stands at the origin while it is built). Each operation builds an
// object that is made but not yet woken (Scene::CreateObject), so the scene builder can wire it before the
// scene wakes.
//
// A tile sits at its cell's centre on the tile layer with a trigger box over its square (the mowing cast
// looks for it there, and a solid box would stop the vehicle), and draws one "GrassTile" mesh, scaled to
// the tile on a child node, with a material of its own: "GrassTexture" from the tile's grass picture, and
// "Cut_texture" bound by the tile to its mask when it wakes.

#include "game/FieldContentPack.h"

#include <string>

class GrassPool;
class PropertyId;
class SceneObject;
class Scene;

namespace Tiled {
class TileInfo;
}

class FieldPrefab {
public:
    static constexpr int kTileLayer = 8; // physics layer of the tiles' colliders
    static constexpr const char* kGatherZoneTag = "GatherZone";

    // The material colour the renderer reads for plain meshes.
    static const PropertyId& BaseColorId();

    static Tiled::TileInfo& BuildTile(Scene& scene, const FieldContentPack::Level& level, size_t tileIndex,
                                      GrassPool* grassPool, SceneObject* parent);
    static SceneObject& BuildFence(Scene& scene, const FieldContent::Fence& fence, SceneObject* parent);
    static SceneObject& BuildGround(Scene& scene, const FieldContent& field, SceneObject* parent);
    static SceneObject& BuildGatherZone(Scene& scene, const FieldContent& field, SceneObject* parent);

    // A renderer of `mesh` on a new child of `parent`, placed and sized in `parent`'s frame, in one colour.
    static SceneObject& AddMesh(Scene& scene, SceneObject& parent, const std::string& name, const char* mesh,
                                Vector3 localPosition, Vector3 localScale, Color color);
};
