/*
 * Maps each progress value to a string key and passes it through Read, ReadFlag or Write to the
 * preference store. Nothing is cached here, so a getter asks the store again on every call. Savers
 * replace the stored value and never add to it, so callers pass new totals. Flags can only be set
 * here; no function writes one back to 0.
 */
#include "foundation/ProgressStore.h"

#include "platform/Preferences.h"

namespace {

constexpr int kFlagSet = 1;
constexpr int kStarsPerLevel = 3;

// The store's result is not the caller's concern: a failed save is logged there and retried by the next.
void Write(std::string_view key, int value) {
    // Each call saves on its own: a purchase that stores coins and then an upgrade level makes two
    // saves, and a stop between them keeps only the coins.
    Preferences::SetInt(key, value);
    Preferences::Save();
}

int Read(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

bool ReadFlag(std::string_view key) {
    // The default 0 makes a flag that was never written read false, and so does any stored number
    // other than 1.
    return Read(key, 0) == kFlagSet;
}

std::string UnlockKey(const std::string& level) {
    return level + "_unlock";
}
std::string StarKey(const std::string& level, int starIndex) {
    // Star 2 of a level named "Meadow" gets "Meadow_2". Changing any of these key formats would
    // make progress already saved under the old keys read as its default.
    return level + "_" + std::to_string(starIndex);
}
std::string BoosterKey(const std::string& level, int index) {
    return level + "_booster_" + std::to_string(index);
}

} // namespace

int ProgressStore::PlayerSpeedLvl() {
    return Read(PLAYER_SPEED_LVL_KEY, 0);
}
int ProgressStore::KnifePowerLvl() {
    return Read(KNIFE_POWER_LVL_KEY, 0);
}
int ProgressStore::KnifeSizeLvl() {
    return Read(KNIFE_SIZE_LVL_KEY, 0);
}
int ProgressStore::TrailerCapacityLvl() {
    return Read(TRAILER_CAPACITY_LVL_KEY, 0);
}
int ProgressStore::CoinsCount() {
    return Read(COINS_COUNT_KEY, 0);
}
int ProgressStore::CrystalsCount() {
    return Read(CRYSTALS_COUNT_KEY, 0);
}
int ProgressStore::CurrentLevelIndex() {
    return Read(CURRENT_LVL_INDEX_KEY, 0);
}
int ProgressStore::CurrentLevelNumber() {
    // Index and number have separate keys, so saving one leaves the other alone; before any save
    // they read 0 and 1.
    return Read(CURRENT_LVL_NUMBER_KEY, 1);
}

void ProgressStore::SaveCoins(int coinsCount) {
    Write(COINS_COUNT_KEY, coinsCount);
}
void ProgressStore::SaveCrystals(int crystalsCount) {
    Write(CRYSTALS_COUNT_KEY, crystalsCount);
}
void ProgressStore::SaveCurrentLevelIndex(int currentLvlIndex) {
    Write(CURRENT_LVL_INDEX_KEY, currentLvlIndex);
}
void ProgressStore::SaveCurrentLvlNumber(int currentIndex) {
    // Stored exactly as passed, with no 1 added, so the caller supplies the number that
    // CurrentLevelNumber should return.
    Write(CURRENT_LVL_NUMBER_KEY, currentIndex);
}
void ProgressStore::SavePlayerSpeedLvl(int lvl) {
    Write(PLAYER_SPEED_LVL_KEY, lvl);
}
void ProgressStore::SaveKnifePowerLvl(int lvl) {
    Write(KNIFE_POWER_LVL_KEY, lvl);
}
void ProgressStore::SaveKnifeSizeLvl(int lvl) {
    Write(KNIFE_SIZE_LVL_KEY, lvl);
}
void ProgressStore::SaveTrailerCapacityLvl(int lvl) {
    Write(TRAILER_CAPACITY_LVL_KEY, lvl);
}

bool ProgressStore::IsGamePassed() {
    return ReadFlag(GAME_PASSED_KEY);
}
bool ProgressStore::IsUpgradeTutorialComplete() {
    return ReadFlag(TUTORIAL_UPGRADE_KEY);
}
bool ProgressStore::IsFactoryTutorialComplete() {
    return ReadFlag(TUTORIAL_FACTORY_KEY);
}
bool ProgressStore::IsMapTutorialComplete() {
    return ReadFlag(TUTORIAL_MAP_KEY);
}

void ProgressStore::GamePassed() {
    Write(GAME_PASSED_KEY, kFlagSet);
}
void ProgressStore::SaveTutorUpgradeCompleted() {
    Write(TUTORIAL_UPGRADE_KEY, kFlagSet);
}
void ProgressStore::SaveTutorFactoryCompleted() {
    Write(TUTORIAL_FACTORY_KEY, kFlagSet);
}
void ProgressStore::SaveTutorMapCompleted() {
    Write(TUTORIAL_MAP_KEY, kFlagSet);
}

int ProgressStore::GetCollectedGrassCount(const std::string& level) {
    // The bare level name is the whole key, so it must differ from the fixed keys and from the
    // suffixed keys of other levels.
    return Read(level, 0);
}
void ProgressStore::SaveCollectedGrassCount(const std::string& level, int count) {
    Write(level, count);
}

bool ProgressStore::IsStarCollectedInLevel(const std::string& level, int starIndex) {
    return ReadFlag(StarKey(level, starIndex));
}

int ProgressStore::CountCollectedStarsInLevel(const std::string& level) {
    int count = 0;
    // Stars are tested independently, so gaps are fine: with stars 0 and 2 saved the count is 2. A
    // star saved under index 3 or higher is not counted.
    for (int star = 0; star < kStarsPerLevel; ++star) count += IsStarCollectedInLevel(level, star) ? 1 : 0;
    return count;
}

void ProgressStore::SaveCollectedStar(const std::string& level, int starIndex) {
    Write(StarKey(level, starIndex), kFlagSet);
}

bool ProgressStore::IsLevelUnlocked(const std::string& level) {
    return ReadFlag(UnlockKey(level));
}
void ProgressStore::UnlockLevel(const std::string& level) {
    Write(UnlockKey(level), kFlagSet);
}

bool ProgressStore::IsBoosterActivated(const std::string& level, int index) {
    return ReadFlag(BoosterKey(level, index));
}
void ProgressStore::SaveBoosterActivated(const std::string& level, int index) {
    Write(BoosterKey(level, index), kFlagSet);
}
