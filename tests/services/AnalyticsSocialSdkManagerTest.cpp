/*
 * Runs the manager that starts the social SDK against a recording SDK, and counts its requests,
 * activations and log lines. Two scoped helpers replace the process-wide log sink and social
 * service, and put the previous ones back when they go. A pending initialisation is answered only
 * when the test calls Poll, so the test decides whether the scene still exists by then.
 */
#include "platform/Log.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Runtime.h"
#include "services/SocialSdkManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every log line, of any level, while alive.
struct LogLines {
    std::vector<std::string> lines;
    // The sink captures this and writes to lines, so lines must be declared first and the sink
    // replaced before the members are destroyed.
    Log::Sink previous = Log::SetSink([this](LogLevel, std::string_view source, std::string_view message) {
        lines.push_back(std::string(source) + ": " + std::string(message));
    });
    LogLines() { Log::SetMinimumLevel(LogLevel::Debug); }
    ~LogLines() {
        Log::SetMinimumLevel(LogLevel::Info);
        Log::SetSink(previous);
    }
};

// The recording social SDK installed while alive.
struct InstalledSocial {
    // Declared before previous, because members initialise in declaration order and SetSocial is
    // handed this object's address.
    RecordingSocialService sdk;
    SocialService* previous;
    explicit InstalledSocial(bool initialized) : sdk(initialized), previous(Analytics::SetSocial(&sdk)) {}
    ~InstalledSocial() { Analytics::SetSocial(previous); }
};

} // namespace

TEST(SocialSdkManagerTest, StartsTheSdkAndActivatesTheAppOrLogsOneLineWhenItFails) {
    struct Case {
        const char* name;
        bool initializedAtStart;
        bool fails;
        int requests;
        int activationsAtCreation;
        int activations; // after the SDK has answered
        size_t logLines;
    } cases[] = {
        {"already initialised", true, false, 0, 1, 1, 0},
        {"initialises", false, false, 1, 0, 1, 0},
        {"fails to initialise", false, true, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene, so it is destroyed after it and the manager never outlives
        // the service it uses.
        InstalledSocial social(c.initializedAtStart);
        social.sdk.FailInitialization(c.fails);
        LogLines log;
        Scene scene;
        scene.CreateObject("Social").Add<SocialSdkManager>();
        scene.Wake();
        EXPECT_EQ(social.sdk.InitializeRequests(), c.requests);
        EXPECT_EQ(social.sdk.Activations(), c.activationsAtCreation);

        // Polling beyond the first answer gives a retry the chance to show up as a second request.
        for (int frame = 0; frame < 3; ++frame) {
            social.sdk.Poll();
            scene.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(social.sdk.InitializeRequests(), c.requests); // no retry
        EXPECT_EQ(social.sdk.Activations(), c.activations);
        EXPECT_EQ(log.lines.size(), c.logLines);
        if (c.logLines == 1) {
            EXPECT_EQ(log.lines[0], "SocialSdkManager: the social SDK failed to initialise");
        }
    }
}

// The SDK may answer after the scene that asked is gone (a rebuilt scene): the answer must reach nothing.
TEST(SocialSdkManagerTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    InstalledSocial social(false);
    LogLines log;
    {
        Scene scene;
        scene.CreateObject("Social").Add<SocialSdkManager>();
        scene.Wake();
    }
    // Proves the request outlived its scene; otherwise Poll would deliver nothing and the checks
    // below would pass without testing anything.
    ASSERT_EQ(social.sdk.Waiting(), 1u);
    social.sdk.Poll();
    EXPECT_EQ(social.sdk.Activations(), 0);
    EXPECT_TRUE(log.lines.empty());
}
