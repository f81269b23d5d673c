#pragma once
// One level's progress: its target, its stars and its booster enablers.
//
// The manager counts every grass unit sold while its level is active, saves the count, and runs the count
// shown to the player up to it over _grassCountLerpDuration. Whenever the shown count changes, each star
// whose threshold it meets and that is not yet earned is earned, in index order: its flag is saved first,
// then its reward is announced (star 0 finishes the level, star 1 pays coins, star 2 pays crystals). A
// saved star is never evaluated again, so its reward is paid once per saved progress.
//
// Being enabled announces, in order, the stars, the shown progress, the level's price list (for the
// factory) and its resistance table (for mowing): the level enabled last sets the tables.
//
// Created when its level is first active: reads the thresholds, the earned stars, the saved count and
// which booster enablers have fired (those stay inactive). Counts past the int range stop at its end.

#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <map>
#include <string>
#include <vector>

class BoosterEnablerTrigger;
class GrassCostInfo;
class GrassResistanceInfo;
class LevelGrassInfo;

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

    // Authored.
    std::string _levelName;                              // the key of all the level's saved progress
    const LevelGrassInfo* _levelGrassInfo = nullptr;     // target, thresholds and rewards
    GrassCostInfo* _grassCostInfo = nullptr;             // handed to the factory
    GrassResistanceInfo* _grassResistanceInfo = nullptr; // handed to mowing
    float _grassCountLerpDuration = 0.5f;                // seconds the shown count takes to catch up
    std::vector<BoosterEnablerTrigger*> _boosters;       // the position is the index in the saved key

    const std::string& LevelName() const { return _levelName; }
    // Replaces the four authored references at once; what was read at creation stays as it was.
    void UpdateData(std::string lvlName, const LevelGrassInfo* levelGrassInfo, GrassCostInfo* grassCostInfo,
                    GrassResistanceInfo* grassResistanceInfo);

    // Read-outs.
    int TargetGrassCount() const { return _targetGrassCount; } // counted and saved
    int ShownGrassCount() const { return _collectedGrass; }    // trails the target while counting
    const std::map<int, bool>& CollectedStars() const { return _collectedStars; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A sale: counts the units, begins a counting routine and saves the new target.
    void OnGrassCollected(int grassCount);
    void OnBoosterActivated(BoosterEnablerTrigger& booster);
    // Each sale begins one; earlier ones are not stopped, and every one ends at the then current target.
    Routine CountGrass();
    // Shows `value` and earns every star it reaches.
    void SetCollectedGrass(int value);
    void EarnStars();
    void PayReward(int starIndex);
    float CollectedGrassPercentage() const;

    int _targetGrassCount = 0;
    int _collectedGrass = 0;
    std::vector<int> _valuesToCollectStars; // grass units, by star index
    std::map<int, bool> _collectedStars;
};
