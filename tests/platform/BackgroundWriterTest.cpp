#include "platform/BackgroundWriter.h"

#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Log.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Collects error lines, also those logged from the writer's thread (the log serialises its sink).
class ErrorCapture {
public:
    ErrorCapture() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Error) _errors.emplace_back(message);
        });
    }
    ~ErrorCapture() { Log::SetSink(std::move(_previous)); }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    Log::Sink _previous;
    std::vector<std::string> _errors;
};

// A 4x4 picture filled with one value, so each save can be told apart.
Texture Filled(uint8_t value) {
    Texture t(4, 4);
    uint8_t* data = t.MutableData();
    for (size_t i = 0; i < t.ByteSize(); ++i) data[i] = value;
    return t;
}

// The value a saved picture was filled with, or -1 when the file is missing or unreadable.
int SavedValue(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
    if (!bytes) return -1;
    std::optional<Texture> t = ImageIO::DecodePng(*bytes);
    return t ? t->Data()[0] : -1;
}

// A large noisy picture whose first byte is `value`: slow to encode next to Filled().
Texture Noisy(uint8_t value, uint32_t seed) {
    Texture t(512, 512);
    std::mt19937 random(seed);
    uint8_t* data = t.MutableData();
    for (size_t i = 0; i < t.ByteSize(); ++i) data[i] = static_cast<uint8_t>(random());
    data[0] = value;
    return t;
}

std::string TileName(int i) {
    return "tile" + std::to_string(i) + ".png";
}

TEST(BackgroundWriterTest, WritesEveryJobInTheOrderSubmitted) {
    TempDir dir;
    std::string a = dir.File("a.png"), b = dir.File("b.png");
    BackgroundWriter writer;
    for (int i = 1; i <= 40; ++i) writer.SubmitPng(i % 2 ? a : b, Filled(static_cast<uint8_t>(i)));
    writer.Flush();
    EXPECT_EQ(SavedValue(a), 39) << "the last save of a path wins";
    EXPECT_EQ(SavedValue(b), 40);
    EXPECT_EQ(writer.FailedCount(), 0u);
    EXPECT_FALSE(Files::Exists(a + ".tmp"));
}

TEST(BackgroundWriterTest, CopiesThePixelsWhenTheJobIsSubmitted) {
    TempDir dir;
    std::string path = dir.File("mask.png");
    BackgroundWriter writer;
    Texture t = Filled(5);
    writer.SubmitPng(path, t);
    t.MutableData()[0] = 99; // the caller goes on mowing at once
    writer.Flush();
    EXPECT_EQ(SavedValue(path), 5);
}

TEST(BackgroundWriterTest, AFailedWriteIsLoggedAndKeepsThePreviousFile) {
    TempDir dir;
    std::string path = dir.File("mask.png");
    ErrorCapture log;
    BackgroundWriter writer;
    writer.SubmitPng(path, Filled(1));
    writer.Flush();
    ASSERT_EQ(SavedValue(path), 1);

    // The temporary file's name taken by a folder: the write fails even for root.
    std::filesystem::create_directory(path + ".tmp");
    writer.SubmitPng(path, Filled(2));
    writer.Flush();
    EXPECT_EQ(writer.FailedCount(), 1u);
    EXPECT_EQ(SavedValue(path), 1) << "the previous save is whole";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(path), std::string::npos) << log.Errors()[0];

    std::filesystem::remove(path + ".tmp");
    writer.SubmitPng(path, Filled(3));
    writer.Flush();
    EXPECT_EQ(SavedValue(path), 3) << "the writer carries on after a failure";
    EXPECT_EQ(writer.FailedCount(), 1u);
}

TEST(BackgroundWriterTest, ALaterSaveWinsThoughItEncodesFaster) {
    // Two saves of each tile in flight, the earlier slow to encode and the later quick: every file must end
    // with the later one, whole, however the encoders finish.
    TempDir dir;
    constexpr int kTiles = 8;
    std::vector<Texture> slow;
    for (int i = 0; i < kTiles; ++i) slow.push_back(Noisy(1, static_cast<uint32_t>(i)));
    Texture quick = Filled(2);
    BackgroundWriter writer;
    for (int i = 0; i < kTiles; ++i) {
        writer.SubmitPng(dir.File(TileName(i)), slow[i]);
        writer.SubmitPng(dir.File(TileName(i)), quick);
    }
    writer.Flush();
    for (int i = 0; i < kTiles; ++i) {
        std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(dir.File(TileName(i)));
        ASSERT_TRUE(bytes) << i;
        std::optional<Texture> saved = ImageIO::DecodePng(*bytes);
        ASSERT_TRUE(saved) << "tile " << i << " is not a whole picture";
        EXPECT_EQ(saved->Width(), 4) << "tile " << i << " holds the earlier save";
        EXPECT_EQ(saved->Data()[0], 2) << i;
        EXPECT_FALSE(Files::Exists(dir.File(TileName(i)) + ".tmp")) << i;
    }
    EXPECT_EQ(writer.FailedCount(), 0u);
}

TEST(BackgroundWriterTest, AFailedWriteDoesNotStopTheRestOfTheSave) {
    TempDir dir;
    constexpr int kTiles = 8, kBlocked = 3;
    ErrorCapture log;
    BackgroundWriter writer;
    for (int i = 0; i < kTiles; ++i) writer.SubmitPng(dir.File(TileName(i)), Filled(1));
    writer.Flush();

    std::filesystem::create_directory(dir.File(TileName(kBlocked)) + ".tmp");
    for (int i = 0; i < kTiles; ++i) writer.SubmitPng(dir.File(TileName(i)), Filled(2));
    writer.Flush();
    for (int i = 0; i < kTiles; ++i)
        EXPECT_EQ(SavedValue(dir.File(TileName(i))), i == kBlocked ? 1 : 2) << "tile " << i;
    EXPECT_EQ(writer.FailedCount(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(TileName(kBlocked)), std::string::npos) << log.Errors()[0];
}

TEST(BackgroundWriterTest, FinishesPendingJobsBeforeItGoes) {
    TempDir dir;
    {
        BackgroundWriter writer;
        for (int i = 0; i < 8; ++i)
            writer.SubmitPng(dir.File("tile" + std::to_string(i) + ".png"), Filled(7));
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SavedValue(dir.File("tile" + std::to_string(i) + ".png")), 7) << i;
}

} // namespace
