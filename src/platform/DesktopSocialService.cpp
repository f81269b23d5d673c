/*
 * Queues initialisation requests and completes them in batches from Poll, using two vectors that
 * trade places.
 */
#include "platform/DesktopSocialService.h"

#include "platform/RuntimeAssert.h"

#include <utility>

void DesktopSocialService::Initialize(std::function<void(bool ok)> onDone) {
    _requests.push_back(std::move(onDone));
}

void DesktopSocialService::ActivateApp() {
    _log->Report(APP_ACTIVATE_EVENT, {});
    _log->SendNow();
}

void DesktopSocialService::Poll() {
    MOWFIELD_ASSERT(!_polling, "DesktopSocialService: Poll called from inside one of its callbacks");
    if (_requests.empty()) return;
    // Set before the callbacks run, so they already see the service as initialised.
    _initialized = true;
    // Callbacks may ask again; those requests wait for the next Poll.
    _running.swap(_requests);
    _polling = true;
    for (auto& onDone : _running)
        if (onDone) onDone(true);
    _polling = false;
    // Emptied so the next swap hands _requests an empty vector.
    _running.clear();
}
