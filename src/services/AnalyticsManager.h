#pragma once
// Reports level starts and finishes to the analytics service. Each report kind has one parameter map,
// made with the component and reused: a report overwrites its values and hands the same map over, then
// asks the service to send at once. "level_name" is the level's 0-based index in the roster, as a number.

#include "platform/Analytics.h"
#include "platform/Component.h"

#include <string_view>

class AnalyticsManager : public Component {
public:
    static constexpr const char* LEVEL_START_EVENT = "level_start";
    static constexpr const char* LEVEL_FINISH_EVENT = "level_finish";
    static constexpr const char* LEVEL_NAME_KEY = "level_name";
    static constexpr const char* RESULT_KEY = "result";
    // Every level left is reported as won: leaving is the only finish the roster announces.
    static constexpr const char* WIN_RESULT = "win";

    void OnEnable() override; // follows the roster's level changes
    void OnDisable() override;

    // LevelsManager::OnLevelSelected: "level_start" with the index.
    void OnLevelStarted(int lvlIndex);
    // LevelsManager::OnLevelFinished: "level_finish" with the index of the level left and "win".
    void OnLevelFinished(int lvlIndex);

private:
    static void SendReport(std::string_view key, const AnalyticsParameters& report);

    AnalyticsParameters _startLevel{{LEVEL_NAME_KEY, 0}};
    AnalyticsParameters _completeLevel{{LEVEL_NAME_KEY, 0}, {RESULT_KEY, WIN_RESULT}};
};
