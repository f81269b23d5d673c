#pragma once
// Starts the social SDK when the game starts and reports the app's activation to it. A failed start-up
// writes one line to the log and changes nothing else; there is no retry.

#include "platform/Component.h"

#include <memory>

class SocialSdkManager : public Component {
public:
    // Activates the app at once when the SDK is already initialised; otherwise asks it to initialise with
    // InitCallback as the completion.
    void OnCreate() override;

    // The SDK has finished initialising: activates the app, or logs that the start-up failed.
    void InitCallback();

private:
    // The SDK keeps the completion for as long as it likes; the callback checks this token so that a
    // manager destroyed in the meantime (a scene torn down) is never called.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
