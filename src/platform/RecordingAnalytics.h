#pragma once
// Services for tests, which install them with Analytics::SetService / SetSocial.
//
// RecordingAnalytics writes every call as one line of text, in order: a report as
// `level_finish(level_name=2, result="win")` (texts quoted, integers bare, so a number sent as text shows)
// and a send-now as `send`.
//
// RecordingSocialService is a social SDK whose initialisation completes at the next Poll, as the desktop
// one does, and fails there on demand (it then stays uninitialised). It counts what it was asked.
//
// Both live in this one header so a test needs one include for the pair it swaps in.

#include "platform/Analytics.h"

#include <functional>
#include <string>
#include <vector>

class RecordingAnalytics final : public AnalyticsService {
public:
    void Report(std::string_view event, const AnalyticsParameters& parameters) override;
    void SendNow() override { _calls.emplace_back("send"); }

    const std::vector<std::string>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<std::string> _calls;
};

class RecordingSocialService final : public SocialService {
public:
    explicit RecordingSocialService(bool initialized = false) : _initialized(initialized) {}

    // Makes the initialisations that complete from now on fail (true) or succeed (false).
    void FailInitialization(bool fail) { _fail = fail; }

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void(bool ok)> onDone) override;
    void ActivateApp() override { ++_activations; }
    // Completes the requests made so far.
    void Poll() override;

    int InitializeRequests() const { return _initializeRequests; }
    int Activations() const { return _activations; }
    // Requests made and not yet completed.
    size_t Waiting() const { return _requests.size(); }

private:
    bool _initialized;
    bool _fail = false;
    int _initializeRequests = 0;
    int _activations = 0;
    std::vector<std::function<void(bool)>> _requests;
};
