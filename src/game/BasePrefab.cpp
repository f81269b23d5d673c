#include "game/BasePrefab.h"

#include "game/FieldContentPack.h"
#include "game/FieldPrefab.h"
#include "platform/Runtime.h"

namespace {

// A slab of boards: the surface and a darker rim under its edge, a little above the ground.
void BuildSlab(Scene& scene, SceneObject& base, const char* name, const BaseContent::Slab& slab, float height) {
    const Vector3 at{slab.area.center.x, height * 0.5f, slab.area.center.y};
    const Color rim{slab.color.r * 0.7f, slab.color.g * 0.7f, slab.color.b * 0.7f, 1};
    FieldPrefab::AddMesh(scene, base, std::string(name) + " rim", "Box", at - Vector3{0, 0.01f, 0},
                         {slab.area.size.x + 0.3f, height, slab.area.size.y + 0.3f}, rim);
    FieldPrefab::AddMesh(scene, base, name, "Box", at, {slab.area.size.x, height, slab.area.size.y}, slab.color);
    // Board joints across the slab's long side.
    const bool alongX = slab.area.size.x >= slab.area.size.y;
    const float length = alongX ? slab.area.size.x : slab.area.size.y;
    const int joints = static_cast<int>(length / 1.6f);
    for (int i = 1; i < joints; ++i) {
        const float along = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(joints);
        const Vector3 offset = alongX ? Vector3{along, height * 0.5f + 0.002f, 0} : Vector3{0, height * 0.5f + 0.002f, along};
        const Vector3 size = alongX ? Vector3{0.05f, 0.004f, slab.area.size.y} : Vector3{slab.area.size.x, 0.004f, 0.05f};
        FieldPrefab::AddMesh(scene, base, "Joint", "Box", at + offset, size, rim);
    }
}

} // namespace

BasePrefab::Parts BasePrefab::Build(Scene& scene, const FieldContentPack& content) {
    const BaseContent& layout = content.base;
    SceneObject& base = scene.CreateObject("Base");
    // Thin enough to drive over: the vehicle rolls at ground height and the deck only shows beneath it.
    BuildSlab(scene, base, "Deck", layout.deck, 0.06f);
    BuildSlab(scene, base, "Bridge", layout.bridge, 0.05f);
    Parts parts;
    parts.base = &base;
    parts.factory = FactoryPrefab::Build(scene, layout.factory, &base);
    parts.station = UpgradeStationPrefab::Build(scene, layout.station, &base);
    return parts;
}
