#include "platform/BackgroundWriter.h"

#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Log.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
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
