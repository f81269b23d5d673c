/*
 * Checks that progress is stored under fixed keys, committed on each write and read back with the
 * right defaults. Each test opens the preferences in its own temporary directory and closes them
 * afterwards, so no saved state passes between tests. Plain values and flags are driven from two
 * tables that pair a key with its reader and writer, while the remaining tests cover keys built
 * from a level name. OnDisk looks at the result through a second SQLite connection and so bypasses
 * the in-process state. The keys are spelled out here as literals because progress already saved
 * can only be found again under the same text.
 */
#include "foundation/ProgressStore.h"

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

class ProgressStoreTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on preferences
    // that failed to open.
    void SetUp() override { ASSERT_TRUE(Preferences::Open(_dir.Path())); }
    void TearDown() override { Preferences::Close(); }

    // What another reader of the file sees now: proves the write was committed, not only set in memory.
    std::optional<int> OnDisk(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<int> value;
        std::string path = Files::Join(_dir.Path(), Preferences::kFileName);
        // Opening read-only never creates the database: if the file is missing the open fails and
        // the result stays empty.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
            // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it take its own copy of the
            // key text.
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // Without a row the optional stays empty, which keeps an absent key distinct from a
            // stored 0.
            if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
            // Must come before the close, because sqlite3_close refuses to close a connection that
            // still has an open statement.
            sqlite3_finalize(select);
        }
        // Also runs after a failed open, since SQLite usually hands back a handle even then, and
        // it has to be released. Closing a null handle does nothing.
        sqlite3_close(db);
        return value;
    }

    // Closes and reopens the same directory, so that later reads depend on what was saved. A
    // failed assertion returns from this helper only; the calling test is marked as failed but
    // continues.
    void Restart() {
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(_dir.Path()));
    }

    // GoogleTest builds a new fixture for each test, so each gets its own directory. It is
    // destroyed after TearDown has closed the preferences.
    TempDir _dir;
};

// One stored number. The key is the literal text expected in the database, and the constant is the
// store's own name for it; the first test compares the two.
struct ValueCase {
    const char* key;
    std::string_view constant;
    int (*read)();
    void (*write)(int);
    int defaultValue;
};

// The defaults are 0 except for current_lvl_number, which starts at 1. A new stored number needs a
// row here to be covered by the table-driven tests.
const ValueCase kValues[] = {
    {"player_speed_lvl", ProgressStore::PLAYER_SPEED_LVL_KEY, ProgressStore::PlayerSpeedLvl,
     ProgressStore::SavePlayerSpeedLvl, 0},
    {"knife_power_lvl", ProgressStore::KNIFE_POWER_LVL_KEY, ProgressStore::KnifePowerLvl,
     ProgressStore::SaveKnifePowerLvl, 0},
    {"knife_size_lvl", ProgressStore::KNIFE_SIZE_LVL_KEY, ProgressStore::KnifeSizeLvl,
     ProgressStore::SaveKnifeSizeLvl, 0},
    {"trailer_capacity_lvl", ProgressStore::TRAILER_CAPACITY_LVL_KEY, ProgressStore::TrailerCapacityLvl,
     ProgressStore::SaveTrailerCapacityLvl, 0},
    {"coins_count", ProgressStore::COINS_COUNT_KEY, ProgressStore::CoinsCount, ProgressStore::SaveCoins, 0},
    {"crystals_count", ProgressStore::CRYSTALS_COUNT_KEY, ProgressStore::CrystalsCount,
     ProgressStore::SaveCrystals, 0},
    {"current_lvl_index", ProgressStore::CURRENT_LVL_INDEX_KEY, ProgressStore::CurrentLevelIndex,
     ProgressStore::SaveCurrentLevelIndex, 0},
    {"current_lvl_number", ProgressStore::CURRENT_LVL_NUMBER_KEY, ProgressStore::CurrentLevelNumber,
     ProgressStore::SaveCurrentLvlNumber, 1},
};

// The writer takes no argument, so through it a flag can be set but not given another value. Tests
// that need other values write to Preferences directly.
struct FlagCase {
    const char* key;
    std::string_view constant;
    bool (*read)();
    void (*write)();
};

const FlagCase kFlags[] = {
    {"game_passed", ProgressStore::GAME_PASSED_KEY, ProgressStore::IsGamePassed, ProgressStore::GamePassed},
    {"tutorial_upgrade", ProgressStore::TUTORIAL_UPGRADE_KEY, ProgressStore::IsUpgradeTutorialComplete,
     ProgressStore::SaveTutorUpgradeCompleted},
    {"tutorial_factory", ProgressStore::TUTORIAL_FACTORY_KEY, ProgressStore::IsFactoryTutorialComplete,
     ProgressStore::SaveTutorFactoryCompleted},
    {"tutorial_map", ProgressStore::TUTORIAL_MAP_KEY, ProgressStore::IsMapTutorialComplete,
     ProgressStore::SaveTutorMapCompleted},
};

TEST_F(ProgressStoreTest, AFreshInstallReadsDefaultsAndCreatesNoKey) {
    for (const ValueCase& c : kValues) EXPECT_EQ(c.constant, c.key);
    for (const FlagCase& c : kFlags) EXPECT_EQ(c.constant, c.key);
    for (const ValueCase& c : kValues) EXPECT_EQ(c.read(), c.defaultValue) << c.key;
    for (const FlagCase& c : kFlags) EXPECT_FALSE(c.read()) << c.key;
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), 0);
    EXPECT_FALSE(ProgressStore::IsLevelUnlocked("Meadow"));
    EXPECT_FALSE(ProgressStore::IsStarCollectedInLevel("Meadow", 0));
    EXPECT_EQ(ProgressStore::CountCollectedStarsInLevel("Meadow"), 0);
    EXPECT_FALSE(ProgressStore::IsBoosterActivated("Meadow", 0));

    // These checks come after the reads above on purpose: reading an absent key must return the
    // default without storing it.
    for (const ValueCase& c : kValues) EXPECT_FALSE(Preferences::HasKey(c.key)) << c.key;
    for (const FlagCase& c : kFlags) EXPECT_FALSE(Preferences::HasKey(c.key)) << c.key;
    for (const char* key : {"Meadow", "Meadow_unlock", "Meadow_0", "Meadow_booster_0"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(ProgressStoreTest, EachValueIsWrittenUnderItsKeyAndCommittedAtOnce) {
    for (const ValueCase& c : kValues) {
        // 17 equals none of the defaults, so a lost write cannot pass as a default. The second
        // value shows that an existing entry is overwritten.
        for (int value : {17, -4}) { // out-of-range values are stored as they come
            c.write(value);
            EXPECT_EQ(c.read(), value) << c.key;
            // An empty optional is unequal to any int, so a missing row fails here as well.
            EXPECT_EQ(OnDisk(c.key), value) << c.key;
        }
    }
}

TEST_F(ProgressStoreTest, EachFlagIsWrittenAsOneAndReadsTrueOnlyForOne) {
    for (const FlagCase& c : kFlags) {
        c.write();
        EXPECT_TRUE(c.read()) << c.key;
        EXPECT_EQ(OnDisk(c.key), 1) << c.key;
        // 2 and -1 would count as true in a plain non-zero test; only exactly 1 may do so.
        for (int stored : {2, -1, 0}) {
            Preferences::SetInt(c.key, stored);
            EXPECT_FALSE(c.read()) << c.key << " stored as " << stored;
        }
    }
}

TEST_F(ProgressStoreTest, PerLevelKeysAreBuiltFromTheLevelName) {
    ProgressStore::UnlockLevel("Meadow");
    ProgressStore::SaveCollectedStar("Meadow", 2);
    ProgressStore::SaveBoosterActivated("Meadow", 11);
    ProgressStore::SaveCollectedGrassCount("Meadow", 250);

    EXPECT_EQ(OnDisk("Meadow_unlock"), 1);
    EXPECT_EQ(OnDisk("Meadow_2"), 1);
    EXPECT_EQ(OnDisk("Meadow_booster_11"), 1);
    // The grass count is stored under the bare level name without a suffix, so level names and the
    // fixed keys share one key space.
    EXPECT_EQ(OnDisk("Meadow"), 250);

    EXPECT_TRUE(ProgressStore::IsLevelUnlocked("Meadow"));
    EXPECT_TRUE(ProgressStore::IsStarCollectedInLevel("Meadow", 2));
    EXPECT_FALSE(ProgressStore::IsStarCollectedInLevel("Meadow", 1));
    EXPECT_TRUE(ProgressStore::IsBoosterActivated("Meadow", 11));
    // Booster 1 must not be taken for booster 11, although the key of the first is a prefix of the
    // key of the second.
    EXPECT_FALSE(ProgressStore::IsBoosterActivated("Meadow", 1));
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), 250);

    Preferences::SetInt("Meadow_unlock", 2);
    Preferences::SetInt("Meadow_booster_11", 2);
    EXPECT_FALSE(ProgressStore::IsLevelUnlocked("Meadow"));
    EXPECT_FALSE(ProgressStore::IsBoosterActivated("Meadow", 11));
}

TEST_F(ProgressStoreTest, StarCountLooksAtStarsZeroToTwoOnly) {
    struct Case {
        std::vector<int> stars; // indices saved as earned
        int expected;
    };
    const Case cases[] = {
        {{}, 0}, {{3}, 0}, {{1}, 1}, {{0, 2}, 2}, {{0, 1, 2}, 3}, {{0, 1, 2, 3, 4}, 3},
    };
    int round = 0;
    for (const Case& c : cases) {
        // The cases share one open store, so each needs its own level name or stars from earlier
        // cases would be counted too.
        std::string level = "Level" + std::to_string(round++);
        for (int star : c.stars) ProgressStore::SaveCollectedStar(level, star);
        EXPECT_EQ(ProgressStore::CountCollectedStarsInLevel(level), c.expected) << level;
    }
    // Level4 is the fifth case, with stars 0, 1 and 2. Overwriting star 1 leaves 0 and 2, hence
    // the count of 2. Reordering the cases would change which level this line alters.
    Preferences::SetInt("Level4_1", 2); // a flag that is not exactly 1 is not an earned star
    EXPECT_EQ(ProgressStore::CountCollectedStarsInLevel("Level4"), 2);
}

TEST_F(ProgressStoreTest, LevelsWithTheSameNameShareEveryKey) {
    const std::string first = "Meadow";
    // Assembled at run time to give a separate string with equal text, so the keys must match by
    // content and not by address.
    const std::string second = std::string("Mea") + "dow";
    ProgressStore::UnlockLevel(first);
    ProgressStore::SaveCollectedStar(first, 0);
    ProgressStore::SaveBoosterActivated(first, 1);
    ProgressStore::SaveCollectedGrassCount(first, 40);

    EXPECT_TRUE(ProgressStore::IsLevelUnlocked(second));
    EXPECT_EQ(ProgressStore::CountCollectedStarsInLevel(second), 1);
    EXPECT_TRUE(ProgressStore::IsBoosterActivated(second, 1));
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount(second), 40);

    // A longer name that begins with the stored one must not find its entries.
    EXPECT_FALSE(ProgressStore::IsLevelUnlocked("Meadows"));
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadows"), 0);
}

TEST_F(ProgressStoreTest, ProgressSurvivesARestart) {
    ProgressStore::SaveCoins(1234);
    ProgressStore::SaveTutorMapCompleted();
    ProgressStore::SaveCollectedStar("Meadow", 1);
    ProgressStore::SaveCollectedGrassCount("Meadow", 99);
    // One value, one flag, one star and one grass count have been saved, so each of these kinds of
    // key has to come back after reopening.
    Restart();
    EXPECT_EQ(ProgressStore::CoinsCount(), 1234);
    EXPECT_TRUE(ProgressStore::IsMapTutorialComplete());
    EXPECT_TRUE(ProgressStore::IsStarCollectedInLevel("Meadow", 1));
    EXPECT_EQ(ProgressStore::GetCollectedGrassCount("Meadow"), 99);
}

} // namespace
