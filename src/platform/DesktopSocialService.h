#pragma once
// The desktop stand-in for the social SDK: there is no network to reach, so an initialisation always
// succeeds, one Poll (one frame) after it was asked for, on the main thread as the real SDK's callback would
// arrive. The app activation is recorded as an "app_activate" line in the analytics log it is given.

#include "platform/Analytics.h"

#include <functional>
#include <vector>

class DesktopSocialService final : public SocialService {
public:
    static constexpr const char* APP_ACTIVATE_EVENT = "app_activate";

    // `log` must outlive this service.
    explicit DesktopSocialService(AnalyticsService& log) : _log(&log) {}

    bool IsInitialized() const override { return _initialized; }
    // Completes at the next Poll with success; every request made before that Poll completes there.
    void Initialize(std::function<void(bool ok)> onDone) override;
    // Reports the activation to the analytics log and sends it at once.
    void ActivateApp() override;
    void Poll() override;

private:
    AnalyticsService* _log;
    bool _initialized = false;
    bool _polling = false;
    std::vector<std::function<void(bool)>> _requests; // waiting for the next Poll
    std::vector<std::function<void(bool)>> _running;  // being completed; its capacity is kept
};
