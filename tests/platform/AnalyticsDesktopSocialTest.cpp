#include "platform/AnalyticsJsonLog.h"
#include "platform/DesktopSocialService.h"
#include "platform/RecordingAnalytics.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

TEST(DesktopSocialServiceTest, InitialisationSucceedsOnePollLaterOnTheCallersThread) {
    RecordingAnalytics log;
    DesktopSocialService social(log);
    std::vector<bool> answers;
    social.Initialize([&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(social.IsInitialized());
    EXPECT_TRUE(answers.empty()); // never from inside Initialize

    social.Poll();
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(answers, (std::vector<bool>{true}));

    // A request made from the callback, or after, waits for the next Poll; nothing is answered twice.
    social.Initialize([&](bool ok) {
        answers.push_back(ok);
        social.Initialize([&](bool again) { answers.push_back(again); });
    });
    social.Poll();
    // One answer from the first part plus the outer request make two. The nested request is
    // answered by the next Poll, making three, and the Poll after that adds nothing.
    EXPECT_EQ(answers.size(), 2u);
    social.Poll();
    social.Poll();
    EXPECT_EQ(answers.size(), 3u);
    // Initialising reports no analytics; only activation does.
    EXPECT_TRUE(log.Calls().empty());
}

TEST(DesktopSocialServiceTest, TheActivationIsALineOfTheAnalyticsLogSentAtOnce) {
    TempDir data;
    AnalyticsJsonLog log(data.Path());
    DesktopSocialService social(log);
    social.ActivateApp();

    std::ifstream file(log.Path());
    std::string line;
    ASSERT_TRUE(std::getline(file, line)); // on disk without waiting for another send
    const nlohmann::json activation = nlohmann::json::parse(line);
    EXPECT_EQ(activation["event"], DesktopSocialService::APP_ACTIVATE_EVENT);
    EXPECT_TRUE(activation["params"].empty());
    // Exactly one line was written.
    EXPECT_FALSE(std::getline(file, line));
}
