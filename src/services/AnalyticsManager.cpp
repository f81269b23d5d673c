/*
 * Turns the roster's level events into analytics reports while the component is enabled. Each
 * handler writes the level index into its own map and passes it to SendReport, which queues the
 * report and asks for sending.
 */
#include "services/AnalyticsManager.h"

#include "levels/LevelsManager.h"

void AnalyticsManager::OnEnable() {
    LevelsManager::OnLevelSelected.Subscribe<&AnalyticsManager::OnLevelStarted>(this);
    LevelsManager::OnLevelFinished.Subscribe<&AnalyticsManager::OnLevelFinished>(this);
}

// Undoes OnEnable pair by pair; an event added there needs its removal here.
void AnalyticsManager::OnDisable() {
    LevelsManager::OnLevelSelected.Unsubscribe<&AnalyticsManager::OnLevelStarted>(this);
    LevelsManager::OnLevelFinished.Unsubscribe<&AnalyticsManager::OnLevelFinished>(this);
}

void AnalyticsManager::OnLevelStarted(int lvlIndex) {
    _startLevel.Set(LEVEL_NAME_KEY, lvlIndex);
    SendReport(LEVEL_START_EVENT, _startLevel);
}

void AnalyticsManager::OnLevelFinished(int lvlIndex) {
    _completeLevel.Set(LEVEL_NAME_KEY, lvlIndex);
    _completeLevel.Set(RESULT_KEY, WIN_RESULT);
    SendReport(LEVEL_FINISH_EVENT, _completeLevel);
}

void AnalyticsManager::SendReport(std::string_view key, const AnalyticsParameters& report) {
    AnalyticsService& service = Analytics::Service();
    service.Report(key, report);
    service.SendNow();
}
