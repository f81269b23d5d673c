/*
 * Tracks the grass gathered towards one level's target and turns it into progress, stars and
 * rewards. Creation derives the star thresholds and loads the saved state, and enabling announces
 * that state before following new events. Two counts are kept: the target count jumps at once and
 * is what gets saved, while the shown count catches up over several frames. Stars are judged on
 * the shown count, so rewards come as the counter passes a threshold. Booster enablers that fire
 * are saved by their place in the list.
 */
#include "levels/LevelManager.h"

#include "economy/FactoryManager.h"
#include "foundation/ProgressStore.h"
#include "levels/BoosterEnablerTrigger.h"
#include "levels/LevelGrassInfo.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr int kFinishStar = 0;
constexpr int kCoinsStar = 1;
constexpr int kCrystalsStar = 2;

// Adds in 64 bits so the sum cannot overflow before it is clamped: 2147483647 plus 5 stays
// 2147483647.
int SaturatedSum(int a, int b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The shown count at `fraction` of the way, blended in single precision and truncated. Held between the two
// ends: near the int limits a float rounds past them, and the cast would be undefined.
int LerpCount(int start, int target, float fraction) {
    const float value = Mathf::Lerp(static_cast<float>(start), static_cast<float>(target), fraction);
    // A double holds every int exactly, so the limits are exact: a target of 2147483647 becomes
    // 2147483648 as a float and is clamped back.
    const double low = std::min(start, target);
    const double high = std::max(start, target);
    return static_cast<int>(std::clamp(static_cast<double>(value), low, high));
}

} // namespace

// Has to run before OnCreate, which builds the thresholds and loads progress from these values; a
// later call would refresh neither.
void LevelManager::UpdateData(std::string lvlName, const LevelGrassInfo* levelGrassInfo,
                              GrassCostInfo* grassCostInfo, GrassResistanceInfo* grassResistanceInfo) {
    _levelName = std::move(lvlName);
    _levelGrassInfo = levelGrassInfo;
    _grassCostInfo = grassCostInfo;
    _grassResistanceInfo = grassResistanceInfo;
}

void LevelManager::OnCreate() {
    assert(_levelGrassInfo && _grassCostInfo && _grassResistanceInfo &&
           "LevelManager: the level's targets, prices and resistances are not authored");
    assert(_levelGrassInfo->LevelGrassCount() > 0 && "LevelManager: the level's target must be positive");

    const int stars = _levelGrassInfo->PercentagesCount();
    _valuesToCollectStars.resize(static_cast<size_t>(stars));
    for (int i = 0; i < stars; ++i) _valuesToCollectStars[static_cast<size_t>(i)] = (*_levelGrassInfo)[i];
    for (int i = 0; i < stars; ++i) _collectedStars[i] = ProgressStore::IsStarCollectedInLevel(_levelName, i);

    for (size_t i = 0; i < _boosters.size(); ++i) {
        assert(_boosters[i] && "LevelManager: an entry of the booster list is empty");
        const bool fired = ProgressStore::IsBoosterActivated(_levelName, static_cast<int>(i));
        // An enabler that fired in an earlier run starts switched off, and OnEnable then skips
        // subscribing to it.
        _boosters[i]->Object().SetActive(!fired);
    }

    // A saved count that already meets a threshold earns its star at the next change, not here.
    _targetGrassCount = ProgressStore::GetCollectedGrassCount(_levelName);
    _collectedGrass = _targetGrassCount;
}

void LevelManager::OnEnable() {
    OnCollectedStars.Raise(_collectedStars);
    OnCollectedGrassCountChanged.Raise(CollectedGrassPercentage());
    OnGrassCostInfoEvent.Raise(*_grassCostInfo);
    OnGrassResistanceInfoEvent.Raise(*_grassResistanceInfo);

    FactoryManager::OnGrassCollected.Subscribe<&LevelManager::OnGrassCollected>(this);
    for (BoosterEnablerTrigger* booster : _boosters) {
        if (booster->Object().ActiveSelf())
            booster->OnBoosterActivated.Subscribe<&LevelManager::OnBoosterActivated>(this);
    }
}

void LevelManager::OnDisable() {
    FactoryManager::OnGrassCollected.Unsubscribe<&LevelManager::OnGrassCollected>(this);
    for (BoosterEnablerTrigger* booster : _boosters)
        booster->OnBoosterActivated.Unsubscribe<&LevelManager::OnBoosterActivated>(this);
}

void LevelManager::OnBoosterActivated(BoosterEnablerTrigger& booster) {
    booster.OnBoosterActivated.Unsubscribe<&LevelManager::OnBoosterActivated>(this);
    const auto listed = std::find(_boosters.begin(), _boosters.end(), &booster);
    assert(listed != _boosters.end() && "LevelManager: a booster enabler fired that is not in the list");
    // The list position is the saved key that OnCreate reads back, so reordering _boosters would
    // attach old saves to the wrong enablers.
    ProgressStore::SaveBoosterActivated(_levelName, static_cast<int>(listed - _boosters.begin()));
}

void LevelManager::OnGrassCollected(int grassCount) {
    _targetGrassCount = SaturatedSum(_targetGrassCount, grassCount);
    StartRoutine(CountGrass());
    // Saves the full total rather than the shown count, so leaving in the middle of the count-up
    // loses no grass.
    ProgressStore::SaveCollectedGrassCount(_levelName, _targetGrassCount);
}

Routine LevelManager::CountGrass() {
    float timer = 0.0f; // seconds
    const int start = _collectedGrass;
    while (timer < _grassCountLerpDuration) {
        // Capping the timer makes the last fraction exactly 1. With a duration of 1 second, going
        // from 100 to 200, the count shows 125 after 0.25 seconds.
        timer = std::min(timer + Time::DeltaTime(), _grassCountLerpDuration);
        SetCollectedGrass(LerpCount(start, _targetGrassCount, timer / _grassCountLerpDuration));
        co_await NextFrame{};
    }
    // Also covers a duration of zero or less, where the loop and its division are skipped and the
    // count jumps straight to the target.
    SetCollectedGrass(_targetGrassCount);
    OnCollectedStars.Raise(_collectedStars);
}

void LevelManager::SetCollectedGrass(int value) {
    // Truncation can give the same whole number on successive frames; those raise no event and
    // check no stars.
    if (value == _collectedGrass) return;
    _collectedGrass = value;
    OnCollectedGrassCountChanged.Raise(CollectedGrassPercentage());
    EarnStars();
}

void LevelManager::EarnStars() {
    // Checks each threshold on every change, because one step can pass several: with thresholds
    // 300, 600 and 1000, going from 250 to 700 earns stars 0 and 1 in that order.
    for (size_t k = 0; k < _valuesToCollectStars.size(); ++k) {
        const int star = static_cast<int>(k);
        bool& earned = _collectedStars[star];
        if (earned || _collectedGrass < _valuesToCollectStars[k]) continue;
        earned = true;
        // Saved before it is paid: a listener reading the store during the reward sees the star earned, and a
        // crash between the two loses a reward rather than paying it again on the next start.
        ProgressStore::SaveCollectedStar(_levelName, star);
        PayReward(star);
    }
}

void LevelManager::PayReward(int starIndex) {
    switch (starIndex) {
    case kFinishStar:
        OnLvlFinished.Raise();
        break;
    case kCoinsStar:
        OnCollectedCoins.Raise(_levelGrassInfo->CoinsReward());
        break;
    case kCrystalsStar:
        OnCollectedCrystals.Raise(_levelGrassInfo->CrystalsReward());
        break;
    default:
        break; // stars past the third pay nothing
    }
}

// Gives a fraction, not a value out of 100: 250 of 1000 units is 0.25. It is not capped, so grass
// beyond the target takes it above 1. The division relies on the positive target asserted in
// OnCreate.
float LevelManager::CollectedGrassPercentage() const {
    return static_cast<float>(_collectedGrass) / static_cast<float>(_levelGrassInfo->LevelGrassCount());
}
