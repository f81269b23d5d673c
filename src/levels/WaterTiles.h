#pragma once
// Two water tiles that leapfrog under the placed levels, so there is always water under the level the
// platform is heading for while the tile under the level left stays where it is: each placement moves the
// tile that has waited longest to the level's x and z (keeping its own height). The first placement of a
// run moves `_secondTile`, the next `_firstTile`, and so on in turn.

#include "platform/Component.h"
#include "platform/Math.h"

#include <array>
#include <cstddef>

class SceneObject;

class WaterTiles : public Component {
public:
    // Authored; both required.
    SceneObject* _firstTile = nullptr;
    SceneObject* _secondTile = nullptr;

    void OnCreate() override; // queues the second tile, then the first
    void OnEnable() override; // follows the roster's placements
    void OnDisable() override;

private:
    void OnNewLevelSelected(Vector3 levelPosition);

    std::array<SceneObject*, 2> _tiles{}; // the queue: the front one moves next
    size_t _front = 0;
};
