#pragma once
// One level's progress: its target, its stars and its booster enablers.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <map>

class GrassCostInfo;
class GrassResistanceInfo;

class LevelManager : public Component {
public:
    // payload: the shown count divided by the target
    static inline GameEvent<float> OnCollectedGrassCountChanged{"LevelManager.OnCollectedGrassCountChanged"};
    // payload: earned or not, by star index
    static inline GameEvent<const std::map<int, bool>&> OnCollectedStars{"LevelManager.OnCollectedStars"};
    // the first star has been earned
    static inline GameEvent<> OnLvlFinished{"LevelManager.OnLvlFinished"};
    // payload: the coin reward of a star
    static inline GameEvent<int> OnCollectedCoins{"LevelManager.OnCollectedCoins"};
    // payload: the crystal reward of a star
    static inline GameEvent<int> OnCollectedCrystals{"LevelManager.OnCollectedCrystals"};
    // payload: the level's grass prices, for the factory
    static inline GameEvent<GrassCostInfo&> OnGrassCostInfoEvent{"LevelManager.OnGrassCostInfoEvent"};
    // payload: the level's grass resistances, for mowing
    static inline GameEvent<GrassResistanceInfo&> OnGrassResistanceInfoEvent{
        "LevelManager.OnGrassResistanceInfoEvent"};
};
