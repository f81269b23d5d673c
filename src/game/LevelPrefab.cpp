/*
 * Builds one level as a single object with everything else parented to it, so that moving or
 * switching that object affects the whole level. The LevelManager is added last and receives the
 * level's tables and the enablers.
 */
#include "game/LevelPrefab.h"

#include "field/TileInfo.h"
#include "game/FieldPrefab.h"
#include "game/PickupPrefab.h"
#include "boosters/BoosterTrigger.h"
#include "levels/BoosterEnablerTrigger.h"
#include "levels/LevelManager.h"
#include "platform/Runtime.h"

LevelPrefab::Parts LevelPrefab::Build(Scene& scene, FieldContentPack& content, FieldContentPack::Level& level,
                                      GrassPool* effects) {
    FieldContent& field = level.field;
    Parts parts;
    SceneObject& object = scene.CreateObject("Level " + field.level);
    parts.level = &object;
    FieldPrefab::BuildGround(scene, field, &object);
    for (size_t i = 0; i < field.tiles.size(); ++i)
        parts.tiles.push_back(&FieldPrefab::BuildTile(scene, level, i, effects, &object));
    for (const FieldContent::Fence& fence : field.fences)
        parts.fences.push_back(&FieldPrefab::BuildFence(scene, fence, &object));
    parts.gatherZone = &FieldPrefab::BuildGatherZone(scene, field, &object);
    for (const FieldContent::Pickup& pickup : field.pickups)
        parts.pickups.push_back(&PickupPrefab::BuildPickup(scene, pickup, &object));
    std::vector<BoosterEnablerTrigger*> enablers;
    // Enablers come after the pickups because `reveals` is an index into parts.pickups: a value of
    // 2 takes the third pickup. The index is not checked, so the content must keep it below the
    // number of pickups.
    for (const FieldContent::BoosterEnabler& enabler : field.boosterEnablers)
        enablers.push_back(&PickupPrefab::BuildEnabler(scene, enabler, parts.pickups[enabler.reveals]->Object(), &object));

    LevelManager& manager = object.Add<LevelManager>();
    manager._levelName = field.level;
    // These are pointers into the level's own content, so `level` must also stay at the same
    // address.
    manager._levelGrassInfo = &field.grassInfo;
    manager._grassCostInfo = &field.grassCost;
    manager._grassResistanceInfo = &content.ResistanceTable(field);
    manager._boosters = std::move(enablers);
    parts.manager = &manager;
    return parts;
}
