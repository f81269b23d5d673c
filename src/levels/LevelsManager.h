#pragma once
// The roster of levels: unlocking, the current level and switching between levels.
//
// At creation it finds every level's manager, unlocks the first level, reads the saved current level (one
// outside the roster starts the first level, with a warning) and switches every other level off, so that
// only the level the player is on counts sales and sets the tables. Before its first frame it places the
// current level one slot to the right; the platform then travels there.
//
// A choice on the map saves the new index, places that level one slot beyond the last placement (right
// for a higher index, left for a lower one) and switches it on; the level left stays on until the platform
// arrives. A choice outside the roster or of a locked level is refused with a warning, and a choice the
// roster does not act on (those, or the level the player is on) closes the selector as its close control
// would, so the vehicle gets its controls back.
//
// Each finished level unlocks the one after it, for every level whose first star is saved: a level left
// behind may still finish its counting during the journey.

#include "foundation/GameEvent.h"
#include "levels/LevelInfo.h"
#include "platform/Component.h"
#include "platform/Math.h"

#include <map>
#include <string>
#include <vector>

class LevelManager;
class SceneObject;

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

    static constexpr float kSlotSpacing = 51.2f; // world units between two placements, along +x

    // Authored.
    std::vector<SceneObject*> _levels; // in roster order; each carries a LevelManager on itself or below

    const std::vector<SceneObject*>& Levels() const { return _levels; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    // The level shown as the vehicle's: it lags behind CurrentLevelIndex until the platform arrives.
    SceneObject* CurrentLevel() const { return _currentLevel; }
    const std::map<int, LevelInfo>& LevelsInfo() const { return _levelsInfo; }

    // Debug actions: choose level 10 and level 5 as the map would.
    void MoveRight();
    void MoveLeft();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    // A choice on the map; one the roster refuses or ignores closes the selector.
    void OnLevelChosen(int levelIndex);
    // Switches to `levelIndex`; false when it was refused or is the current level.
    bool TrySelectLevel(int levelIndex);
    void OnLvlFinished();
    void OnRewardCollected(int amount);
    void OnPlatformArrived();

    int ReadSavedLevelIndex() const;
    void DeactivateAllBut(SceneObject* level);
    // Unlocks the level after every level whose first star is saved; true when one was locked.
    bool UnlockLevelsAfterFinishedOnes();
    void PlaceCurrentLevel(int direction);
    LevelInfo RecordOf(int levelIndex) const;
    void BuildRecords();
    void RefreshRecords();
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    const std::string& NameOf(int levelIndex) const;

    std::vector<LevelManager*> _levelManagers; // by level index
    int _currentLevelIndex = 0;
    SceneObject* _currentLevel = nullptr;
    std::map<int, LevelInfo> _levelsInfo;
    Vector3 _nextLevelPosition{0, 0, 0};
};
