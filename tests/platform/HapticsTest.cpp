/*
 * Plays waveforms and checks both places they arrive: the recorded ring and the sink callback.
 * Ring, played count and sink are static state shared by the whole process, so the fixture clears
 * the record before each test and detaches the sink afterwards. The exact count checks depend on
 * ClearRecorded setting the count back to zero too.
 */
#include "platform/Haptics.h"

#include "platform/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::ClearRecorded(); }
    void TearDown() override {
        // A test's sink may refer to its local variables, so it must not outlive the test.
        Haptics::SetSink({});
        Haptics::ClearRecorded();
    }
};

TEST_F(HapticsTest, EachWaveformIsRecordedAndHandedToTheSink) {
    std::vector<std::vector<long>> played;
    Haptics::SetSink([&played](std::span<const long> timings, std::span<const int>, int repeat) {
        // A span only views the caller's array, so the timings are copied to be compared later.
        played.emplace_back(timings.begin(), timings.end());
        EXPECT_EQ(repeat, -1);
    });
    const long first[] = {0, 20};
    const long second[] = {0, 35};
    const int amplitudes[] = {0, 40};
    Haptics::PlayWaveform(first, amplitudes, -1);
    Haptics::PlayWaveform(second, amplitudes, -1);

    std::vector<Haptics::Waveform> recorded = Haptics::Recorded();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(std::vector<long>(recorded[0].Timings().begin(), recorded[0].Timings().end()),
              (std::vector<long>{0, 20}));
    EXPECT_EQ(std::vector<int>(recorded[0].Amplitudes().begin(), recorded[0].Amplitudes().end()),
              (std::vector<int>{0, 40}));
    EXPECT_EQ(recorded[1].Timings()[1], 35);
    EXPECT_EQ(recorded[1].repeat, -1);
    EXPECT_EQ(played, (std::vector<std::vector<long>>{{0, 20}, {0, 35}}));
}

TEST_F(HapticsTest, TheRingKeepsTheNewestWaveformsInOrder) {
    const int amplitudes[] = {0, 40};
    // Five more than the ring holds: plays 0 to 4 are pushed out and 5 becomes the oldest one
    // left.
    const int plays = static_cast<int>(Haptics::kRecordCapacity) + 5;
    for (long i = 0; i < plays; ++i) {
        const long timings[] = {0, i};
        Haptics::PlayWaveform(timings, amplitudes, -1);
    }
    std::vector<Haptics::Waveform> recorded = Haptics::Recorded();
    ASSERT_EQ(recorded.size(), Haptics::kRecordCapacity);
    EXPECT_EQ(recorded.front().Timings()[1], 5);
    EXPECT_EQ(recorded.back().Timings()[1], plays - 1);
    // The count covers overwritten plays as well.
    EXPECT_EQ(Haptics::PlayedCount(), static_cast<uint64_t>(plays));
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST_F(HapticsTest, RequestsTheDeviceWouldRefusePlayNothing) {
    std::vector<std::string> warnings;
    Log::Sink previous =
        Log::SetSink([&warnings](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Warning) warnings.emplace_back(message);
        });
    const long timings[] = {0, 20};
    const long negative[] = {0, -5};
    const int amplitudes[] = {0, 40};
    const int loud[] = {0, 300};
    const int one[] = {40};
    // Each of these five calls breaks one rule: lengths 2 and 1 differ, repeat 2 is past the last
    // index 1, repeat -2 is below -1, a timing is negative, and amplitude 300 is too large.
    Haptics::PlayWaveform(timings, one, -1);
    Haptics::PlayWaveform(timings, amplitudes, 2);
    Haptics::PlayWaveform(timings, amplitudes, -2);
    Haptics::PlayWaveform(negative, amplitudes, -1);
    Haptics::PlayWaveform(timings, loud, -1);
    Haptics::PlayWaveform({}, {}, -1); // nothing to play: silently nothing
    Log::SetSink(std::move(previous));
    EXPECT_EQ(warnings.size(), 5u);
    EXPECT_EQ(Haptics::PlayedCount(), 0u);
    EXPECT_TRUE(Haptics::Recorded().empty());
}
} // namespace
