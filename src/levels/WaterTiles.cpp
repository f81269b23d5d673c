/*
 * Answers each level placement by moving one of two tiles, treating the pair as a ring in which
 * _front marks the next to move.
 */
#include "levels/WaterTiles.h"

#include "levels/LevelsManager.h"
#include "platform/SceneObject.h"

void WaterTiles::OnCreate() {
    MOWFIELD_ASSERT(_firstTile && _secondTile,
                    "WaterTiles: _firstTile and _secondTile must both be authored");
    _tiles = {_secondTile, _firstTile};
    _front = 0;
}

void WaterTiles::OnEnable() {
    LevelsManager::OnNewLevelSelected.Subscribe<&WaterTiles::OnNewLevelSelected>(this);
}

void WaterTiles::OnDisable() {
    LevelsManager::OnNewLevelSelected.Unsubscribe<&WaterTiles::OnNewLevelSelected>(this);
}

void WaterTiles::OnNewLevelSelected(Vector3 levelPosition) {
    Transform& tile = _tiles[_front]->GetTransform();
    tile.SetPosition({levelPosition.x, tile.Position().y, levelPosition.z});
    // Runs 0, 1, 0, so the tile just moved stays put during the next placement.
    _front = (_front + 1) % _tiles.size();
}
