/*
 * Feeds argument lists to CommandLine::Parse and checks both outcomes of a ParseResult: filled
 * `options` for a good line, or no options and an `error` text for a bad one. The tests share no
 * state, since each passes its own list through ParseLine and reads only the returned value. The
 * last one searches the usage text for the option names.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

ParseResult ParseLine(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLine, DefaultsWithoutArguments) {
    ParseResult r = ParseLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // Without --frames the count stays at -1, while a typed negative such as -3 is refused further
    // down.
    EXPECT_EQ(r.options->frames, -1);
    EXPECT_FLOAT_EQ(r.options->dt, 1.0f / 60.0f);
    EXPECT_TRUE(r.options->dataDir.empty());
    EXPECT_TRUE(r.options->contentDir.empty());
}

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    // A value comes either as the next argument (--frames 100) or after an equals sign
    // (--dt=0.02), and 640x360 is split into width and height.
    ParseResult r = ParseLine({"--headless", "--autoplay", "--frames", "100", "--dt=0.02", "--data-dir", "/tmp/d",
                               "--content=/tmp/c", "--screenshot", "shot.png", "--size", "640x360"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_TRUE(r.options->autoplay);
    EXPECT_EQ(r.options->frames, 100);
    EXPECT_FLOAT_EQ(r.options->dt, 0.02f);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->contentDir, "/tmp/c");
    EXPECT_EQ(r.options->screenshot, "shot.png");
    EXPECT_EQ(r.options->width, 640);
    EXPECT_EQ(r.options->height, 360);
}

TEST(CommandLine, RefusesBadLinesWithOneLineMessage) {
    struct Case {
        std::vector<std::string> args;
        // Only a fragment of the message, so the rest of its wording may change.
        const char* mentions;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"frames"}, "unknown option 'frames'"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "-3"}, "'-3'"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--frames", "99999999999"}, "'99999999999'"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "2"}, "--dt"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir="}, "--data-dir"},
        {{"--headless=yes"}, "takes no value"},
        {{"--size", "10x10"}, "--size"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseLine(c.args);
        // The first argument labels a failing row, so a row needs at least one.
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    std::string usage = CommandLine::Usage("mowfield");
    for (const char* option : {"--help", "--headless", "--autoplay", "--frames", "--dt", "--data-dir", "--content",
                               "--screenshot", "--size"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
