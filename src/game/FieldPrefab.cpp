/*
 * Builds the scene objects of a level's field, each created under the caller's parent and returned
 * for further wiring. Fences get a solid box, while tiles and the gather zone get trigger boxes
 * that detect overlap without blocking. Fence looks are put together from AddMesh boxes, and plain
 * colours go through the shared BaseColorId. Nothing is kept between calls except two cached
 * property ids, so the pieces can be built in any order.
 */
#include "game/FieldPrefab.h"

#include "field/TileInfo.h"
#include "platform/Physics.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"

#include <memory>

namespace {
// Made on the first call and reused afterwards, so the tiles share one id and nothing runs during
// static initialisation.
const PropertyId& GrassTextureId() {
    static const PropertyId id("GrassTexture");
    return id;
}
} // namespace

const PropertyId& FieldPrefab::BaseColorId() {
    static const PropertyId id("_BaseColor");
    return id;
}

// Each call makes a new material, so recolouring one mesh leaves the others unchanged. No collider
// is added: a part that must block needs a box elsewhere, as on the fence's root.
SceneObject& FieldPrefab::AddMesh(Scene& scene, SceneObject& parent, const std::string& name,
                                  const char* mesh, Vector3 localPosition, Vector3 localScale, Color color) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    object.GetTransform().SetLocalScale(localScale);
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.sharedMaterial = std::make_shared<Material>();
    renderer.sharedMaterial->SetColor(BaseColorId(), color);
    return object;
}

// tileIndex selects from both field.tiles and level.tilePictures without a bounds check, so the
// two lists must agree in length and order. grassPool is held as a plain pointer and stays owned
// elsewhere.
Tiled::TileInfo& FieldPrefab::BuildTile(Scene& scene, const FieldContentPack::Level& level, size_t tileIndex,
                                        GrassPool* grassPool, SceneObject* parent) {
    const FieldContent& field = level.field;
    const FieldContent::Tile& tile = field.tiles[tileIndex];
    const FieldContentPack::TilePictures& pictures = level.tilePictures[tileIndex];

    SceneObject& object = scene.CreateObject("Tile " + tile.mask, parent);
    object.SetLayer(kTileLayer);
    object.GetTransform().SetLocalPosition(field.TileCenter(tile));

    BoxCollider& area = object.Add<BoxCollider>();
    area.isTrigger = true;
    // With a height of 0.2 and a centre at -0.1, the box spans -0.2 to 0, its top level with the
    // tile's origin.
    area.size = {field.tileSize, 0.2f, field.tileSize};
    area.center = {0, -0.1f, 0};

    // The mask is bound by the tile itself; the shells' scale lives on a child so the tile's own frame
    // stays in world units, which its pixel mapping assumes.
    SceneObject& shells = scene.CreateObject("Grass", &object);
    shells.GetTransform().SetLocalScale({field.tileSize, 1.0f, field.tileSize});
    MeshRenderer& renderer = shells.Add<MeshRenderer>();
    renderer.mesh = "GrassTile";
    renderer.sharedMaterial = std::make_shared<Material>();
    renderer.sharedMaterial->SetTexture(GrassTextureId(), pictures.grass);

    Tiled::TileInfo& info = object.Add<Tiled::TileInfo>();
    info.SetupSprites(pictures.mask, pictures.zones);
    info._meshRenderers.push_back(&renderer);
    info._grassPool = grassPool;
    return info;
}

// The fence's size.y runs along the world's z axis. Rails and posts are children of the root, so
// their heights count up from its y of 0.
SceneObject& FieldPrefab::BuildFence(Scene& scene, const FieldContent::Fence& fence, SceneObject* parent) {
    SceneObject& object = scene.CreateObject("Fence", parent);
    object.GetTransform().SetLocalPosition({fence.center.x, 0.0f, fence.center.y});
    BoxCollider& wall = object.Add<BoxCollider>();
    wall.size = {fence.size.x, fence.height, fence.size.y};
    wall.center = {0, fence.height * 0.5f, 0};

    // A rail on posts: the solid box is the whole length, the look is a top rail and a lower one.
    const bool alongX = fence.size.x >= fence.size.y;
    const float length = alongX ? fence.size.x : fence.size.y;
    const float thickness = alongX ? fence.size.y : fence.size.x;
    // Turns a width across the fence and a height into x, y, z. For a 6 by 0.2 fence, span(0.2, h)
    // gives {6, h, 0.2}; for 0.2 by 6 it gives {0.2, h, 6}.
    auto span = [&](float across, float height) {
        return alongX ? Vector3{length, height, across} : Vector3{across, height, length};
    };
    // On a fence 1 unit high the top rail fills 0.78 to 0.92 and the lower one 0.39 to 0.51.
    AddMesh(scene, object, "Top rail", "Box", {0, fence.height * 0.85f, 0},
            span(thickness, fence.height * 0.14f), fence.color);
    AddMesh(scene, object, "Low rail", "Box", {0, fence.height * 0.45f, 0},
            span(thickness * 0.8f, fence.height * 0.12f), fence.color);
    // Counts gaps, not posts: the loop runs to i <= posts, so both ends get one. Length 5 gives 3
    // gaps and 4 posts, at -2.5, -0.83, 0.83 and 2.5. The + 1 keeps gaps under 2 units and the
    // divisor above zero on short fences.
    const int posts = static_cast<int>(length / 2.0f) + 1;
    for (int i = 0; i <= posts; ++i) {
        float along = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts);
        Vector3 at = alongX ? Vector3{along, fence.height * 0.5f, 0} : Vector3{0, fence.height * 0.5f, along};
        AddMesh(scene, object, "Post", "Box", at, {thickness * 1.3f, fence.height, thickness * 1.3f},
                Color{fence.color.r * 0.9f, fence.color.g * 0.9f, fence.color.b * 0.9f, fence.color.a});
    }
    return object;
}

SceneObject& FieldPrefab::BuildGround(Scene& scene, const FieldContent& field, SceneObject* parent) {
    SceneObject& object = scene.CreateObject("Ground", parent);
    // The 0.02 drop keeps the quad off the plane at the centre's height, where overlapping
    // surfaces would flicker.
    object.GetTransform().SetLocalPosition(field.Center() + Vector3{0, -0.02f, 0});
    object.GetTransform().SetLocalScale({field.groundSize.x, 1.0f, field.groundSize.y});
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = "Quad";
    renderer.sharedMaterial = std::make_shared<Material>();
    renderer.sharedMaterial->SetColor(BaseColorId(), field.groundColor);
    return object;
}

SceneObject& FieldPrefab::BuildGatherZone(Scene& scene, const FieldContent& field, SceneObject* parent) {
    SceneObject& object = scene.CreateObject("Gather zone", parent);
    object.SetTag(kGatherZoneTag);
    object.GetTransform().SetLocalPosition({field.gatherZoneCenter.x, 0.0f, field.gatherZoneCenter.y});
    BoxCollider& zone = object.Add<BoxCollider>();
    zone.isTrigger = true;
    // Centred at 1 with a height of 2, the trigger reaches from the zone's origin up to 2 units
    // above it.
    zone.size = {field.gatherZoneSize.x, 2.0f, field.gatherZoneSize.y};
    zone.center = {0, 1.0f, 0};
    return object;
}
