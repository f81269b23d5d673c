/*
 * Checks that integer settings survive reopening, foreign or damaged files, locks, failing saves
 * and a killed process. The store under test is process-wide state reached through static calls,
 * so the fixture closes it before and after each test, and helpers that build a store of their own
 * must finish before a test opens its own. A typical test opens a store in a temporary folder,
 * sets and saves keys, reopens it, then checks values, captured log lines and the files left in
 * the folder. Damaged files and simulated faults run as parameterized cases; the kill test forks a
 * writer and compares what it reported with what the file holds.
 */
#include "platform/Preferences.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TempDir.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Records what is logged while it lives.
class LogCapture {
public:
    // The sink keeps a pointer to this object, so a capture must stay at one address while it is
    // installed. The message arrives as a view and is copied into a string because the lines are
    // read long after the logging call.
    LogCapture() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            _lines.push_back({level, std::string(message)});
        });
    }
    // Puts the earlier sink back before the members die, so no later message reaches a destroyed
    // vector. Nested captures must therefore end in reverse order of their creation.
    ~LogCapture() { Log::SetSink(std::move(_previous)); }

    int Count(LogLevel level) const {
        int count = 0;
        for (const Line& line : _lines) count += line.level == level ? 1 : 0;
        return count;
    }
    // One line per message with its level in front. Tests compare the result with an empty string
    // to show silence, or print it when a count is wrong.
    std::string Text() const {
        std::string text;
        for (const Line& line : _lines)
            text += std::string(Log::LevelName(line.level)) + ": " + line.message + "\n";
        return text;
    }

private:
    struct Line {
        LogLevel level;
        std::string message;
    };
    std::vector<Line> _lines;
    Log::Sink _previous;
};

// The assertion ends only this helper, not the calling test, which runs on after a failed write
// with the failure recorded.
void WriteBytes(const std::string& path, const Bytes& bytes) {
    ASSERT_TRUE(Files::WriteAllBytes(path, bytes)) << path;
}

// A file that cannot be read gives the same empty result as a file of zero length.
Bytes ReadBytes(const std::string& path) {
    return Files::ReadAllBytes(path).value_or(Bytes{});
}

// Runs SQL on a database file through a connection of its own, as another program would.
void ExecRaw(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the connection is closed before the
    // result is asserted, so a failing statement leaves neither open.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string KeyName(int i) {
    return "level_meadow_with_a_long_name_" + std::to_string(i);
}

// The bytes of a store of ours holding enough keys to span several pages.
Bytes StoreFileBytes() {
    // Uses the shared Preferences, so it replaces whatever store the caller had open and leaves
    // none open. Closing comes before reading because under a write-ahead log the newest rows can
    // sit in the -wal file until the last connection closes, and only the main file is read here.
    TempDir dir;
    Preferences::Open(dir.Path());
    for (int i = 0; i < 500; ++i) Preferences::SetInt(KeyName(i), i);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Close();
    return ReadBytes(dir.File(Preferences::kFileName));
}

// Files in the folder other than the live store and its companions.
std::vector<std::string> FilesMovedAside(const TempDir& dir) {
    // Directory order is unspecified, so callers may rely on the count and the names but not on
    // positions.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        if (name != "prefs.sqlite3" && name != "prefs.sqlite3-wal" && name != "prefs.sqlite3-shm")
            names.push_back(name);
    }
    return names;
}

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    // The fault goes first: closing writes pending values, and that write should not meet a fault
    // left over from the test.
    void TearDown() override {
        Preferences::SimulateFault(Preferences::Fault::None);
        Preferences::Close();
    }
    // Closing also saves pending values, so a test that wants to prove Save itself works must
    // check its result before calling this.
    void Reopen() {
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(_dir.Path()));
    }
    std::string StorePath() const { return _dir.File(Preferences::kFileName); }

    TempDir _dir;
    LogCapture _log;
};

TEST_F(PreferencesTest, WithoutAStoreWorksInMemoryWithDefaults) {
    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_EQ(Preferences::GetInt("coins", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("coins"));

    // With no file the value lives in memory: the default 7 gives way to 3, Save reports false,
    // and Close brings 7 back. None of this is worth a log line.
    Preferences::SetInt("coins", 3);
    EXPECT_EQ(Preferences::GetInt("coins", 7), 3);
    EXPECT_FALSE(Preferences::Save()) << "nothing can be durable without a file";

    Preferences::Close();
    EXPECT_EQ(Preferences::GetInt("coins", 7), 7) << "closing forgets every key";
    EXPECT_EQ(_log.Text(), "");
}

TEST_F(PreferencesTest, SavedValuesSurviveReopening) {
    // Two missing levels, so opening has to create the parent folder as well.
    std::string folder = _dir.File("first/run");
    ASSERT_TRUE(Preferences::Open(folder)) << "the data folder is created on first launch";
    // The int limits catch narrowing or sign errors. Keys with a quote, SQL text or non-ASCII
    // letters would break or change a statement that pasted them in, so they must come back as
    // plain data.
    const std::pair<std::string, int> values[] = {
        {"coins_count", 120}, {"negative", -5},  {"min", INT_MIN},
        {"max", INT_MAX},     {"Meadow's_1", 1}, {"x'); DROP TABLE prefs; --", 9},
        {"Луг_booster_0", 1},
    };
    for (const auto& [key, value] : values) Preferences::SetInt(key, value);
    ASSERT_TRUE(Preferences::Save());
    // Saves over an existing row: 120 is already in the file and must be replaced by 80. The loop
    // below skips this key because the table still says 120.
    Preferences::SetInt("coins_count", 80);
    ASSERT_TRUE(Preferences::Save());

    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(folder));
    EXPECT_TRUE(Files::Exists(Files::Join(folder, "prefs.sqlite3")));
    for (const auto& [key, value] : values) {
        if (key != "coins_count") {
            EXPECT_EQ(Preferences::GetInt(key, 0), value) << key;
        }
    }
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 80);
    EXPECT_EQ(_log.Text(), "");
}

TEST_F(PreferencesTest, ReadingAKeyNeverCreatesIt) {
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    EXPECT_EQ(Preferences::GetInt("absent", 4), 4);
    EXPECT_FALSE(Preferences::HasKey("absent"));
    // Gives the save something to write; had the earlier read with default 4 added its key, that
    // key would reach the file here too.
    Preferences::SetInt("present", 1);
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_TRUE(Preferences::HasKey("present"));
    EXPECT_FALSE(Preferences::HasKey("absent"));
}

TEST_F(PreferencesTest, ClosingSavesWhatIsPending) {
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    // There is deliberately no Save: Reopen closes the store, and that alone must bring 42 to the
    // file.
    Preferences::SetInt("coins_count", 42);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 42);
}

TEST_F(PreferencesTest, OpeningForgetsUnsavedMemoryAndReadsTheFile) {
    Preferences::SetInt("coins_count", 5); // no store open: memory only
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    EXPECT_FALSE(Preferences::HasKey("coins_count"));
}

TEST_F(PreferencesTest, StoredValuesThatAreNotIntegersReadTheirDefaults) {
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    Preferences::SetInt("good", 3);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    // 1099511627776 is 2^40, too large for a 32-bit int; the other rows hold text and a fraction.
    // Each must read as its default -1, not as a truncated or converted number, and the three
    // together give a single warning.
    ExecRaw(StorePath(), "INSERT INTO prefs VALUES('text', 'abc'), ('huge', 1099511627776), ('real', 2.5)");

    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    EXPECT_EQ(Preferences::GetInt("good", 0), 3);
    for (const char* key : {"text", "huge", "real"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1) << _log.Text();
    EXPECT_TRUE(FilesMovedAside(_dir).empty()) << "a readable store of ours is kept";
}

// A store that another process holds locked cannot be read now, but it is not damaged: it must be left
// where it is, whole, rather than moved aside as if it were.
TEST_F(PreferencesTest, ALockedStoreIsLeftAloneAndTheGameRunsInMemory) {
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    Preferences::SetInt("coins_count", 77);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    // Taken after closing, so it is the settled content to compare with once the lock is gone.
    Bytes before = ReadBytes(StorePath());

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once rather than at a first write, and the exclusive
    // locking mode keeps it held between transactions.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    EXPECT_FALSE(Preferences::Open(_dir.Path()));
    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 0);
    // The level tells the two outcomes apart: a store that cannot be opened now is an error, while
    // a file moved aside is a warning.
    EXPECT_EQ(_log.Count(LogLevel::Error), 1) << _log.Text();
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0) << _log.Text();
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    // In exclusive locking mode the commit alone does not give up the lock; closing the connection
    // does. Both come before the file is compared and opened again.
    sqlite3_close(holder);

    EXPECT_TRUE(FilesMovedAside(_dir).empty());
    EXPECT_EQ(ReadBytes(StorePath()), before);
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 77);
}

// ---- Files that are not a store of ours ----

struct BadFileCase {
    // Doubles as the suffix of the generated test name, so it must be unique and made only of
    // letters, digits or underscores.
    const char* name;
    // A function rather than ready bytes: the table is built during static initialization, and
    // some makers open a Preferences store, which should happen only inside the running test.
    std::function<Bytes()> make;
    bool movedAside;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw object bytes.
void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

Bytes RandomBytes() {
    // The fixed seed gives the same 8192 bytes in each call and run, so a failure can be repeated.
    std::mt19937 random(1234);
    Bytes bytes(8192);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

Bytes CutOffStore() {
    Bytes bytes = StoreFileBytes();
    // The store is a whole number of pages, so half of it plus 100 bytes ends inside a page, with
    // the later pages gone.
    bytes.resize(bytes.size() / 2 + 100);
    return bytes;
}

Bytes StoreWithFlippedBytes() {
    Bytes bytes = StoreFileBytes();
    constexpr size_t kPage = 4096;
    // Pages count from zero here, so the third starts at byte 8192. Should the schema or page size
    // change, the two expectations below fail instead of letting the flips land somewhere
    // harmless.
    const size_t leaf = 2 * kPage; // the third page: a leaf of the keys' b-tree
    EXPECT_GT(bytes.size(), leaf + kPage);
    EXPECT_EQ(bytes[leaf], 10) << "expected an index leaf page";
    // Its cell count and free-space fields: plain queries still run (and read wrong rows); only an
    // integrity check sees the damage.
    for (size_t i = 4; i < 8; ++i) bytes[leaf + i] ^= 0xA5;
    return bytes;
}

Bytes OtherProgramsDatabase(const std::string& sql) {
    TempDir dir;
    std::string path = dir.File("other.db");
    ExecRaw(path, sql);
    // ExecRaw has closed its connection by now, so the main file is complete when read.
    return ReadBytes(path);
}

// SQLite itself accepts a zero-length file as an empty database, yet it is expected aside like the
// rest. The last entry creates no table, so its application id is what marks it as foreign.
const BadFileCase kBadFiles[] = {
    {"RandomBytes", RandomBytes, true},
    {"CutOffStore", CutOffStore, true},
    {"FlippedBytesInAPage", StoreWithFlippedBytes, true},
    {"EmptyFile", [] { return Bytes{}; }, true},
    {"OtherProgramsTables",
     [] { return OtherProgramsDatabase("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('hi');"); },
     true},
    {"OtherProgramsId", [] { return OtherProgramsDatabase("PRAGMA application_id = 42; VACUUM;"); }, true},
};

class PreferencesBadFileTest : public PreferencesTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(PreferencesBadFileTest, StartsWithDefaultsAndKeepsTheBadFileAside) {
    // Must run before the test opens its own store, since some makers open and close the shared
    // one.
    Bytes original = GetParam().make();
    WriteBytes(StorePath(), original);

    ASSERT_TRUE(Preferences::Open(_dir.Path())) << _log.Text();
    // The stores built by StoreFileBytes hold 1 under this key, so -1 shows that nothing was
    // salvaged from the cut or flipped copies.
    EXPECT_EQ(Preferences::GetInt(KeyName(1), -1), -1);
    std::vector<std::string> aside = FilesMovedAside(_dir);
    if (GetParam().movedAside) {
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(_dir.File(aside[0])), original) << aside[0];
        EXPECT_EQ(_log.Count(LogLevel::Warning), 1) << _log.Text();
    } else {
        EXPECT_TRUE(aside.empty());
        EXPECT_EQ(_log.Count(LogLevel::Warning), 0) << _log.Text();
    }
    EXPECT_EQ(_log.Count(LogLevel::Error), 0) << _log.Text();

    Preferences::SetInt("coins_count", 15);
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 15);
    // The capture spans the whole test, so an unchanged file count and a warning total still at 1
    // mean the second opening accepted the replacement store.
    EXPECT_EQ(FilesMovedAside(_dir).size(), aside.size()) << "the new store is ours";
    EXPECT_EQ(_log.Count(LogLevel::Warning), GetParam().movedAside ? 1 : 0) << _log.Text();
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesBadFileTest, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFileCase>& test) { return test.param.name; });

// The WAL may hold the newest pages of the damaged file, so it goes aside with it, unchanged. The -shm is
// only an index that SQLite rebuilds; it goes too, but its bytes may differ.
TEST_F(PreferencesTest, ABadFileGoesAsideWithItsCompanions) {
    const Bytes main = RandomBytes();
    const Bytes wal(100, 0x11);
    WriteBytes(StorePath(), main);
    WriteBytes(StorePath() + "-wal", wal);
    WriteBytes(StorePath() + "-shm", Bytes(100, 0x22));

    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    std::vector<std::string> aside = FilesMovedAside(_dir);
    ASSERT_EQ(aside.size(), 3u) << testing::PrintToString(aside);
    auto movedFrom = [&](const std::string& name) {
        for (const std::string& moved : aside) {
            // A prefix match. Including \".bad-\" keeps the main file's name from also matching
            // its companions, which continue with \"-wal\" or \"-shm\" at that point.
            if (moved.rfind(name + ".bad-", 0) == 0) return ReadBytes(_dir.File(moved));
        }
        // A non-fatal failure, because a fatal assertion cannot be used in a lambda that returns a
        // value.
        ADD_FAILURE() << name << " was not moved aside";
        return Bytes{};
    };
    EXPECT_EQ(movedFrom("prefs.sqlite3"), main);
    EXPECT_EQ(movedFrom("prefs.sqlite3-wal"), wal);
    // Called only for its failure when the file is absent; the bytes are ignored.
    movedFrom("prefs.sqlite3-shm");
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1) << _log.Text();
}

// ---- Saves that fail ----

class PreferencesFaultTest : public PreferencesTest,
                             public testing::WithParamInterface<Preferences::Fault> {};

TEST_P(PreferencesFaultTest, AFailedSaveKeepsTheValueAndWritesItNextTime) {
    ASSERT_TRUE(Preferences::Open(_dir.Path()));
    Preferences::SetInt("coins_count", 10);
    ASSERT_TRUE(Preferences::Save());

    // The fault stays on until cleared, so both saves below fail and each logs one error, which
    // makes the total of 2 at the end.
    Preferences::SimulateFault(GetParam());
    Preferences::SetInt("coins_count", 20);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(_log.Count(LogLevel::Error), 1) << _log.Text();
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 20) << "the game goes on with the value in memory";
    // Setting the same value again must not count as already saved: the failed write's fate is unknown.
    Preferences::SetInt("coins_count", 20);
    Preferences::SetInt("crystals_count", 3);
    EXPECT_FALSE(Preferences::Save());

    Preferences::SimulateFault(Preferences::Fault::None);
    // One save must now write both keys: the one that failed twice and the one added between the
    // failures.
    EXPECT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("coins_count", 0), 20);
    EXPECT_EQ(Preferences::GetInt("crystals_count", 0), 3);
    EXPECT_EQ(_log.Count(LogLevel::Error), 2) << _log.Text();
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0) << _log.Text();
}

INSTANTIATE_TEST_SUITE_P(Faults, PreferencesFaultTest,
                         testing::Values(Preferences::Fault::DiskFull, Preferences::Fault::SyncError),
                         [](const testing::TestParamInfo<Preferences::Fault>& test) {
                             return test.param == Preferences::Fault::DiskFull ? "DiskFull" : "SyncError";
                         });

// ---- A process killed at any moment ----

int ValueFor(int i) {
    // Ties the value to its key: 0 gives 3, 1 gives 10, 2 gives 17. A value stored under the wrong
    // key is noticed, and none equals the -1 that marks a missing one.
    return i * 7 + 3;
}

// Sets and saves k0, k1, ... until killed, reporting each key through the pipe once its save has returned.
[[noreturn]] void RunWriter(const std::string& folder, int reportFd) {
    // _exit skips the destructors and exit handlers inherited from the test process, which would
    // otherwise run twice. The distinct codes name the failed step in the parent's message.
    if (!Preferences::Open(folder)) _exit(2);
    for (int i = 0;; ++i) {
        Preferences::SetInt("k" + std::to_string(i), ValueFor(i));
        if (!Preferences::Save()) _exit(3);
        // Reporting comes strictly after the save. A kill between the two leaves a saved but
        // unreported key, which the parent tolerates; the other order would promise a key that may
        // not be in the file.
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
}

TEST(PreferencesDurabilityTest, EveryAcknowledgedWriteSurvivesAKill) {
    Preferences::Close(); // the child must not inherit an open database
    LogCapture log;
    // A new seed each run varies the moments of the kills; the trace prints it with a failure.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to 40 ms, so kills can land while the store is being created as well as between or during
    // saves.
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int acknowledged = 0;

    for (int round = 0; round < 30; ++round) {
        TempDir dir;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Never returns, so the child cannot fall through into the parent's half of the loop.
            RunWriter(dir.Path(), fds[1]);
        }
        ::close(fds[1]);
        // The parent's write end is already closed here; kept open, it would stop the read loop
        // below from ever seeing the end of the pipe.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A writer that exits by itself ran into an error, so the round would prove nothing about
        // kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status);

        // Reports written before the kill stay in the pipe, so reading after the child is gone
        // loses none of them.
        std::vector<int> reported;
        int key = 0;
        while (::read(fds[0], &key, sizeof key) == static_cast<ssize_t>(sizeof key)) reported.push_back(key);
        ::close(fds[0]);

        ASSERT_TRUE(Preferences::Open(dir.Path())) << "round " << round;
        for (size_t i = 0; i < reported.size(); ++i) {
            // Keys are reported in order from 0, so a gap would mean a lost or mangled report, not
            // a lost save.
            ASSERT_EQ(reported[i], static_cast<int>(i));
            ASSERT_EQ(Preferences::GetInt("k" + std::to_string(i), -1), ValueFor(static_cast<int>(i)))
                << "round " << round << ", key " << i << " of " << reported.size();
        }
        Preferences::Close();
        acknowledged += static_cast<int>(reported.size());
    }
    // A single round may be killed before its first save, so only the sum over the 30 rounds must
    // be positive.
    EXPECT_GT(acknowledged, 0) << "no write was acknowledged before a kill";
    EXPECT_EQ(log.Text(), "") << "a kill must never look like a damaged store";
}

} // namespace
