#pragma once
// The roster of levels: unlocking, the current level and switching between levels.

#include "foundation/GameEvent.h"
#include "levels/LevelInfo.h"
#include "platform/Component.h"
#include "platform/Math.h"

#include <map>

class LevelsManager : public Component {
public:
    // payload: the index of the level started
    static inline GameEvent<int> OnLevelSelected{"LevelsManager.OnLevelSelected"};
    // payload: the index of the level left
    static inline GameEvent<int> OnLevelFinished{"LevelsManager.OnLevelFinished"};
    // payload: the world position of the placed level
    static inline GameEvent<Vector3> OnNewLevelSelected{"LevelsManager.OnNewLevelSelected"};
    // payload: the selector's record of every level, by index
    static inline GameEvent<const std::map<int, LevelInfo>&> OnLevelsSetuped{"LevelsManager.OnLevelsSetuped"};
};
