// The real executable killed with SIGKILL at moments of play and started again on the same data folder: while
// mowing, during an unloading, while the base travels and while the upgrade panel is open. Every write of the
// game is durable when it returns, and each kill lands in a quiet stretch of play (no save falls between the
// moment the driver announces the phase and the kill), so the killed run's store must equal the store of a run
// stopped cleanly at that frame, and its tile files (written at each unloading) too. Then the killed game must
// start again on that folder and go on playing: it sells again.

#include "support/TempDir.h"

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Every saved key and value of the store in `folder`.
std::map<std::string, int64_t> ReadStore(const std::string& folder) {
    std::map<std::string, int64_t> values;
    sqlite3* db = nullptr;
    const std::string path = folder + "/prefs.sqlite3";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path;
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    while (select && sqlite3_step(select) == SQLITE_ROW)
        values[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = sqlite3_column_int64(select, 1);
    sqlite3_finalize(select);
    sqlite3_close(db);
    return values;
}

// The bytes of every tile file in `folder`, by name.
std::map<std::string, std::string> ReadTiles(const std::string& folder) {
    std::map<std::string, std::string> tiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        tiles[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return tiles;
}

std::vector<std::string> GameArgs(const std::string& data, int frames) {
    return {MOWFIELD_EXECUTABLE, "--headless", "--autoplay", "--verbose", "--frames", std::to_string(frames),
            "--data-dir", data};
}

// Runs the game and kills it with SIGKILL as soon as its driver announces `phase` for the `nth` time (counting
// from 1). Returns the frame that line named, or nothing if the phase never came.
std::optional<int> RunAndKillAt(const std::string& data, const std::string& phase, int nth) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = GameArgs(data, 100'000);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::optional<int> frame;
    FILE* lines = fdopen(out[0], "r");
    char line[512];
    const std::string tail = ": " + phase + "\n";
    int seen = 0;
    while (fgets(line, sizeof line, lines)) {
        const std::string text(line);
        if (text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) continue;
        if (++seen < nth) continue;
        kill(pid, SIGKILL);
        frame = std::stoi(text.substr(text.find("frame ") + 6));
        break;
    }
    if (!frame) kill(pid, SIGKILL);
    fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    return frame;
}

nlohmann::json RunToTheEnd(const std::string& data, int frames) {
    const std::string command = "'" + std::string(MOWFIELD_EXECUTABLE) + "' --headless --autoplay --frames " +
                                std::to_string(frames) + " --data-dir '" + data + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << command;
    return nlohmann::json::parse(text, nullptr, false);
}

struct KillPoint {
    const char* name;
    const char* phase; // the driver's phase line that triggers the kill
    int nth;           // which announcement of it
    bool tiles;        // whether the tile files can be compared (no save in flight at the kill)
};

class ResumeAfterKillTest : public testing::TestWithParam<KillPoint> {};

TEST_P(ResumeAfterKillTest, NothingAcknowledgedIsLostAndTheGameGoesOn) {
    const KillPoint& point = GetParam();
    TempDir dir;
    const std::string killed = dir.File("killed"), reference = dir.File("reference");
    std::optional<int> frame = RunAndKillAt(killed, point.phase, point.nth);
    ASSERT_TRUE(frame) << "the driver never reached " << point.phase;
    RunToTheEnd(reference, *frame);

    EXPECT_EQ(ReadStore(killed), ReadStore(reference)) << "the saved progress at frame " << *frame;
    if (point.tiles) {
        EXPECT_EQ(ReadTiles(killed), ReadTiles(reference)) << "the tiles as of the last unloading";
    }

    // Started again on the killed folder, the game plays on and sells.
    const nlohmann::json resumed = RunToTheEnd(killed, 7000);
    ASSERT_TRUE(resumed.is_object());
    EXPECT_GE(resumed["sales"].get<int>(), 1);
    EXPECT_GE(resumed["coins_earned"].get<int>(), 1);
}

INSTANTIATE_TEST_SUITE_P(, ResumeAfterKillTest,
                         testing::Values(KillPoint{"WhileMowing", "mow", 2, true},
                                         KillPoint{"DuringAnUnloading", "sell", 2, true},
                                         KillPoint{"DuringAJourney", "ride", 2, true},
                                         KillPoint{"WithTheUpgradePanelOpen", "shop", 2, false}),
                         [](const testing::TestParamInfo<KillPoint>& point) { return std::string(point.param.name); });

} // namespace
