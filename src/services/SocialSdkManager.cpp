/*
 * Activates the app with the social SDK, at once if it is already initialised, otherwise when
 * Initialize calls back.
 */
#include "services/SocialSdkManager.h"

#include "platform/Analytics.h"
#include "platform/Log.h"

void SocialSdkManager::OnCreate() {
    SocialService& sdk = Analytics::Social();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The bool is ignored: InitCallback asks IsInitialized() for the outcome.
    sdk.Initialize([this, alive = std::weak_ptr<char>(_alive)](bool) {
        if (alive.expired()) return;
        InitCallback();
    });
}

void SocialSdkManager::InitCallback() {
    SocialService& sdk = Analytics::Social();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    Log::Warning("SocialSdkManager", "the social SDK failed to initialise");
}
