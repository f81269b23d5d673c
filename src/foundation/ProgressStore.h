#pragma once
// Saved progress: the only place where preference keys are spelled. Static operations over the process-wide
// preference store, no state of its own. Every write sets one integer and saves the store at once, so the
// value is on disk when the call returns; every read is one lookup with the default below. Values are stored
// as they come, without range checks: the reader decides what an out-of-table level means.
//
// A flag is written as 1 and reads true only when the stored value is exactly 1. Per-level keys are built
// from the level's name: "<level>_unlock", "<level>_<star>", "<level>_booster_<index>", and the bare name
// for the grass collected there.

#include <string>
#include <string_view>

class ProgressStore {
public:
    static constexpr std::string_view GAME_PASSED_KEY = "game_passed";
    static constexpr std::string_view CURRENT_LVL_INDEX_KEY = "current_lvl_index";
    static constexpr std::string_view CURRENT_LVL_NUMBER_KEY = "current_lvl_number";
    static constexpr std::string_view PLAYER_SPEED_LVL_KEY = "player_speed_lvl";
    static constexpr std::string_view KNIFE_POWER_LVL_KEY = "knife_power_lvl";
    static constexpr std::string_view KNIFE_SIZE_LVL_KEY = "knife_size_lvl";
    static constexpr std::string_view TRAILER_CAPACITY_LVL_KEY = "trailer_capacity_lvl";
    static constexpr std::string_view COINS_COUNT_KEY = "coins_count";
    static constexpr std::string_view CRYSTALS_COUNT_KEY = "crystals_count";
    static constexpr std::string_view TUTORIAL_UPGRADE_KEY = "tutorial_upgrade";
    static constexpr std::string_view TUTORIAL_FACTORY_KEY = "tutorial_factory";
    static constexpr std::string_view TUTORIAL_MAP_KEY = "tutorial_map";

    // ---- Fixed values (default 0, except CurrentLevelNumber, which starts at 1) ----
    static int PlayerSpeedLvl();
    static int KnifePowerLvl();
    static int KnifeSizeLvl();
    static int TrailerCapacityLvl();
    static int CoinsCount();
    static int CrystalsCount();
    // 0-based position of the current level in the level roster.
    static int CurrentLevelIndex();
    static int CurrentLevelNumber();

    static void SaveCoins(int coinsCount);
    static void SaveCrystals(int crystalsCount);
    static void SaveCurrentLevelIndex(int currentLvlIndex);
    static void SaveCurrentLvlNumber(int currentIndex);
    static void SavePlayerSpeedLvl(int lvl);
    static void SaveKnifePowerLvl(int lvl);
    static void SaveKnifeSizeLvl(int lvl);
    static void SaveTrailerCapacityLvl(int lvl);

    // ---- Fixed flags (false until written) ----
    static bool IsGamePassed();
    static bool IsUpgradeTutorialComplete();
    static bool IsFactoryTutorialComplete();
    static bool IsMapTutorialComplete();

    static void GamePassed();
    static void SaveTutorUpgradeCompleted();
    static void SaveTutorFactoryCompleted();
    static void SaveTutorMapCompleted();

    // ---- Per level; `level` is the level's name, and levels sharing a name share their keys ----
    // Grass units sold in the level over all visits.
    static int GetCollectedGrassCount(const std::string& level);
    static void SaveCollectedGrassCount(const std::string& level, int count);

    static bool IsStarCollectedInLevel(const std::string& level, int starIndex);
    // How many of stars 0, 1 and 2 are earned (0..3), however many thresholds the level defines.
    static int CountCollectedStarsInLevel(const std::string& level);
    static void SaveCollectedStar(const std::string& level, int starIndex);

    static bool IsLevelUnlocked(const std::string& level);
    static void UnlockLevel(const std::string& level);

    // `index` is the enabler's position in the level's booster list.
    static bool IsBoosterActivated(const std::string& level, int index);
    static void SaveBoosterActivated(const std::string& level, int index);
};
