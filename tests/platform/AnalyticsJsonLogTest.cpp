#include "platform/AnalyticsJsonLog.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line of the file parsed on its own; a line that does not parse fails the test.
std::vector<Json> ReadLines(const std::string& path) {
    std::vector<Json> lines;
    std::istringstream text(ReadText(path));
    for (std::string line; std::getline(text, line);) {
        try {
            lines.push_back(Json::parse(line));
        } catch (const Json::parse_error& error) {
            ADD_FAILURE() << "not a JSON line: " << line << " (" << error.what() << ")";
        }
    }
    return lines;
}

size_t SizeOf(const std::string& path) {
    return static_cast<size_t>(std::filesystem::file_size(path));
}

const AnalyticsParameters kStart{{"level_name", 2}};

// Warnings logged while alive.
struct Warnings {
    std::vector<std::string> lines;
    Log::Sink previous = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
        if (level >= LogLevel::Warning) lines.emplace_back(message);
    });
    ~Warnings() { Log::SetSink(previous); }
};

} // namespace

TEST(AnalyticsJsonLogTest, EachReportIsOneJsonLineWrittenOnSendAndAppendedAcrossRuns) {
    TempDir data;
    {
        AnalyticsJsonLog log(data.Path());
        log.Report("level_start", kStart);
        log.Report("level_finish", {{"level_name", 2}, {"result", "win"}});
        EXPECT_FALSE(Files::Exists(log.Path())); // buffered until sent
        log.SendNow();
    }
    {
        AnalyticsJsonLog nextRun(data.Path());
        nextRun.Report("odd \"text\"", {{"note", "line\nbreak \"quoted\""}});
        nextRun.SendNow();
    }

    const std::vector<Json> lines = ReadLines(Files::Join(data.Path(), AnalyticsJsonLog::kFileName));
    ASSERT_EQ(lines.size(), 3u);
    const std::regex utcMillis(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (const Json& line : lines) {
        ASSERT_TRUE(line["time"].is_string());
        EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), utcMillis)) << line["time"];
    }
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_TRUE(lines[0]["params"]["level_name"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "level_finish");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"level_name":2,"result":"win"})"); // numbers, in order
    EXPECT_EQ(lines[2]["event"], "odd \"text\"");
    EXPECT_EQ(lines[2]["params"]["note"], "line\nbreak \"quoted\"");
}

// The limit is met exactly without a rotation; the next line moves the full file aside, over the one moved
// aside before, so no more than two files ever stay.
TEST(AnalyticsJsonLogTest, RotatesBeforeAWriteWouldPassOneMegabyteKeepingOneOldFile) {
    TempDir probe;
    {
        AnalyticsJsonLog measure(probe.Path());
        measure.Report("level_start", kStart);
    }
    const size_t lineBytes = SizeOf(Files::Join(probe.Path(), AnalyticsJsonLog::kFileName));

    TempDir data;
    AnalyticsJsonLog log(data.Path());
    const std::string filler(AnalyticsJsonLog::kRotateBytes - lineBytes, '\n');
    ASSERT_TRUE(
        Files::WriteAllBytes(log.Path(), {reinterpret_cast<const uint8_t*>(filler.data()), filler.size()}));
    log.Report("level_start", kStart);
    log.SendNow();
    EXPECT_EQ(SizeOf(log.Path()), AnalyticsJsonLog::kRotateBytes);
    EXPECT_FALSE(Files::Exists(log.RotatedPath()));

    log.Report("level_start", kStart);
    log.SendNow();
    EXPECT_EQ(SizeOf(log.RotatedPath()), AnalyticsJsonLog::kRotateBytes);
    EXPECT_EQ(ReadLines(log.Path()).size(), 1u);

    const std::string full = std::string(AnalyticsJsonLog::kRotateBytes - 1, ' ') + "\n";
    ASSERT_TRUE(
        Files::WriteAllBytes(log.Path(), {reinterpret_cast<const uint8_t*>(full.data()), full.size()}));
    log.Report("level_start", kStart);
    log.SendNow();
    EXPECT_EQ(ReadText(log.RotatedPath()), full);
    EXPECT_EQ(ReadLines(log.Path()).size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 2);
}

TEST(AnalyticsJsonLogTest, AnUnwritableFolderWarnsOnceKeepsTheLinesAndWritesThemOnceItCan) {
    TempDir data;
    const std::string blocker = data.File("blocker");
    ASSERT_TRUE(Files::WriteAllBytes(blocker, {}));
    const std::string folder = Files::Join(blocker, "analytics"); // below a file: cannot be made
    Warnings warnings;
    AnalyticsJsonLog log(folder);
    for (int i = 0; i < 3; ++i) {
        log.Report("level_start", {{"level_name", i}});
        log.SendNow();
    }
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_GT(log.PendingBytes(), 0u);

    std::filesystem::remove(blocker);
    log.SendNow();
    const std::vector<Json> lines = ReadLines(log.Path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["params"]["level_name"], 2);
    EXPECT_EQ(log.PendingBytes(), 0u);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

// A run that stays unwritable for long must not hoard every report in memory.
TEST(AnalyticsJsonLogTest, LinesKeptWhileWritesFailAreBounded) {
    TempDir data;
    const std::string blocker = data.File("blocker");
    ASSERT_TRUE(Files::WriteAllBytes(blocker, {}));
    Warnings warnings;
    AnalyticsJsonLog log(Files::Join(blocker, "analytics"));
    size_t most = 0;
    for (int i = 0; i < 3000; ++i) {
        log.Report("level_start", {{"level_name", i}}); // never sent by the caller
        most = std::max(most, log.PendingBytes());
    }
    EXPECT_LE(most, AnalyticsJsonLog::kMaxPendingBytes + 200);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

// A disk that fills in the middle of a write (injected with the file size limit): the part written is cut
// back, so the file holds whole lines only, and the line goes out whole once there is room.
TEST(AnalyticsJsonLogTest, AWriteThatFailsHalfWayLeavesOnlyWholeLines) {
    TempDir data;
    Warnings warnings;
    AnalyticsJsonLog log(data.Path());
    log.Report("level_start", kStart);
    log.SendNow();
    const size_t before = SizeOf(log.Path());

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    tight.rlim_cur = before + 10; // room for ten bytes of the next line
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    log.Report("level_finish", {{"level_name", 2}, {"result", "win"}});
    log.SendNow();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_EQ(SizeOf(log.Path()), before);
    EXPECT_EQ(warnings.lines.size(), 1u);
    log.SendNow();
    const std::vector<Json> lines = ReadLines(log.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "level_finish");
}
