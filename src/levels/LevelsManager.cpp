/*
 * Keeps three views of the levels in step: the saved progress in ProgressStore, the scene objects
 * of the roster and the records sent to the selector. After creation events drive it: a choice
 * changes the current index and places the level at once, and the platform's arrival later
 * switches the other levels off and moves _currentLevel. Records are computed afresh from the
 * store, so a change to an unlock or a star has to be saved before the refresh. _levels,
 * _levelManagers and the keys of _levelsInfo share one index.
 */
#include "levels/LevelsManager.h"

#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/UILevelInfo.h"
#include "ui/UILevelSelectorView.h"

#include <cassert>
#include <string>

namespace {

constexpr const char* kSource = "LevelsManager";
// The star whose saved flag makes a level count as finished when its successor is to be unlocked.
constexpr int kFinishStar = 0;
// Indices count from zero, so 10 is the eleventh level; with a shorter roster MoveRight ends in
// the out-of-roster warning.
constexpr int kDebugRightLevel = 10;
constexpr int kDebugLeftLevel = 5;

} // namespace

void LevelsManager::OnCreate() {
    assert(!_levels.empty() && "LevelsManager: the roster has no levels");
    // Filled in roster order, so entry i is the manager of _levels[i]; NameOf depends on that.
    _levelManagers.clear();
    for (SceneObject* level : _levels) {
        assert(level && "LevelsManager: an entry of the roster is empty");
        // Inactive ones too, so a level authored switched off still has its name and its keys.
        LevelManager* manager = level->FindInChildren<LevelManager>(true);
        assert(manager && "LevelsManager: every level needs a LevelManager on itself or below");
        _levelManagers.push_back(manager);
    }

    // Has to follow the loop above, because NameOf reads the managers gathered there.
    if (!ProgressStore::IsLevelUnlocked(NameOf(0))) ProgressStore::UnlockLevel(NameOf(0));
    _currentLevelIndex = ReadSavedLevelIndex();
    _currentLevel = _levels[static_cast<size_t>(_currentLevelIndex)];
    // Every level is active so that its manager could be found; left on, each would count every sale.
    DeactivateAllBut(_currentLevel);
    BuildRecords();
}

void LevelsManager::OnEnable() {
    LevelManager::OnLvlFinished.Subscribe<&LevelsManager::OnLvlFinished>(this);
    LevelManager::OnCollectedCoins.Subscribe<&LevelsManager::OnRewardCollected>(this);
    LevelManager::OnCollectedCrystals.Subscribe<&LevelsManager::OnRewardCollected>(this);
    UILevelInfo::OnLevelSelected.Subscribe<&LevelsManager::OnLevelChosen>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Subscribe<&LevelsManager::OnPlatformArrived>(this);
}

void LevelsManager::OnDisable() {
    LevelManager::OnLvlFinished.Unsubscribe<&LevelsManager::OnLvlFinished>(this);
    LevelManager::OnCollectedCoins.Unsubscribe<&LevelsManager::OnRewardCollected>(this);
    LevelManager::OnCollectedCrystals.Unsubscribe<&LevelsManager::OnRewardCollected>(this);
    UILevelInfo::OnLevelSelected.Unsubscribe<&LevelsManager::OnLevelChosen>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Unsubscribe<&LevelsManager::OnPlatformArrived>(this);
}

void LevelsManager::OnStart() {
    // Sends the records a second time, which reaches whatever subscribed after OnCreate.
    BuildRecords();
    PlaceCurrentLevel(+1);
}

void LevelsManager::MoveRight() {
    TrySelectLevel(kDebugRightLevel);
}

void LevelsManager::MoveLeft() {
    TrySelectLevel(kDebugLeftLevel);
}

// The selector has closed itself; without a journey nothing else would give the vehicle its controls back.
void LevelsManager::OnLevelChosen(int levelIndex) {
    if (!TrySelectLevel(levelIndex)) UILevelSelectorView::OnLevelSelectorDisabled.Raise();
}

bool LevelsManager::TrySelectLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= LevelCount()) {
        Log::Warning(kSource, "level " + std::to_string(levelIndex) + " is not in the roster of " +
                                  std::to_string(LevelCount()) + " levels; the choice is ignored");
        return false;
    }
    if (levelIndex == _currentLevelIndex) return false;
    if (!ProgressStore::IsLevelUnlocked(NameOf(levelIndex))) {
        Log::Warning(kSource, "level " + std::to_string(levelIndex) + " (" + NameOf(levelIndex) +
                                  ") is locked; the choice is refused");
        return false;
    }

    const int previous = _currentLevelIndex;
    // Raised while _currentLevelIndex still names the level being left, so the payload and
    // CurrentLevelIndex agree for listeners.
    OnLevelFinished.Raise(previous);
    _currentLevelIndex = levelIndex;
    // Saved before the journey starts, so a run that ends on the way begins next time on the
    // chosen level.
    ProgressStore::SaveCurrentLevelIndex(levelIndex);
    PlaceCurrentLevel(previous < levelIndex ? +1 : -1);
    // Has to come after the index has changed, since RecordOf derives isSelected from it.
    RefreshRecords();
    return true;
}

void LevelsManager::OnLvlFinished() {
    // The event does not say which level finished, so the saved stars decide; that works because
    // LevelManager saves the flag before it announces the reward.
    const bool unlocked = UnlockLevelsAfterFinishedOnes();
    // Finishing the last level unlocks nothing, and its records wait for the next refresh.
    if (unlocked || _currentLevelIndex + 1 < LevelCount()) RefreshRecords();
}

void LevelsManager::OnRewardCollected(int amount) {
    (void)amount;
    // The amount does not matter here: a reward means that another star was saved, so starsCount
    // has to be read again.
    RefreshRecords();
}

// Every level but the one arrived at goes off: the level left and, after a journey that replaced another,
// the level the first one was heading for.
void LevelsManager::OnPlatformArrived() {
    // Goes by the index, which already names the latest choice; _currentLevel still names the
    // level left.
    SceneObject* arrived = _levels[static_cast<size_t>(_currentLevelIndex)];
    DeactivateAllBut(arrived);
    _currentLevel = arrived;
}

int LevelsManager::ReadSavedLevelIndex() const {
    const int saved = ProgressStore::CurrentLevelIndex();
    if (saved >= 0 && saved < LevelCount()) return saved;
    // The store is not corrected here, so the warning returns at each start until a choice saves a
    // valid index.
    Log::Warning(kSource, "the saved current level " + std::to_string(saved) + " is not in the roster of " +
                              std::to_string(LevelCount()) + " levels; starting on the first level");
    return 0;
}

// Only switches levels off; the level passed in is switched on by PlaceCurrentLevel, not here.
void LevelsManager::DeactivateAllBut(SceneObject* level) {
    for (SceneObject* other : _levels)
        if (other != level && other->ActiveSelf()) other->SetActive(false);
}

// Not only the level after the current one: the level just left can earn its first star while the
// platform is already travelling.
bool LevelsManager::UnlockLevelsAfterFinishedOnes() {
    bool unlocked = false;
    // Stops before the last level, which has no successor. With first stars saved for levels 0 and
    // 2 of four, levels 1 and 3 are unlocked.
    for (int i = 0; i + 1 < LevelCount(); ++i) {
        if (!ProgressStore::IsStarCollectedInLevel(NameOf(i), kFinishStar)) continue;
        if (ProgressStore::IsLevelUnlocked(NameOf(i + 1))) continue;
        ProgressStore::UnlockLevel(NameOf(i + 1));
        unlocked = true;
    }
    return unlocked;
}

void LevelsManager::PlaceCurrentLevel(int direction) {
    // One slot per switch, however far apart the indices are. The first placement is at x = 51.2;
    // a switch from level 2 to level 5 then places at 102.4, and going back to 2 places at 51.2.
    _nextLevelPosition += Vector3::Right() * (static_cast<float>(direction) * kSlotSpacing);
    SceneObject& level = *_levels[static_cast<size_t>(_currentLevelIndex)];
    level.GetTransform().SetPosition(_nextLevelPosition);
    // Comes after the move, so the level never appears at its old place.
    level.SetActive(true);
    // The platform sets off inside this call, so its journey has begun before OnLevelSelected goes
    // out.
    OnNewLevelSelected.Raise(level.GetTransform().Position());
    OnLevelSelected.Raise(_currentLevelIndex);
}

LevelInfo LevelsManager::RecordOf(int levelIndex) const {
    LevelInfo info;
    info.isUnlocked = ProgressStore::IsLevelUnlocked(NameOf(levelIndex));
    info.isSelected = levelIndex == _currentLevelIndex;
    info.starsCount = ProgressStore::CountCollectedStarsInLevel(NameOf(levelIndex));
    return info;
}

void LevelsManager::BuildRecords() {
    // Needed because emplace keeps an entry that exists: without it, the build in OnStart would
    // leave the records from OnCreate as they were.
    _levelsInfo.clear();
    for (int i = 0; i < LevelCount(); ++i) _levelsInfo.emplace(i, RecordOf(i));
    OnLevelsSetuped.Raise(_levelsInfo);
}

void LevelsManager::RefreshRecords() {
    for (auto& [index, info] : _levelsInfo) info = RecordOf(index);
    OnLevelsSetuped.Raise(_levelsInfo);
}

// Needs an index within the roster; TrySelectLevel checks the chosen one before asking for its
// name.
const std::string& LevelsManager::NameOf(int levelIndex) const {
    return _levelManagers[static_cast<size_t>(levelIndex)]->LevelName();
}
