/*
 * Formats each report as one line of text, and queues initialisation callbacks until Poll hands
 * them their result.
 */
#include "platform/RecordingAnalytics.h"

#include <utility>

namespace {

void AppendValue(std::string& out, const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        out += std::to_string(*number);
        return;
    }
    out += '"';
    out += std::get<std::string>(value);
    out += '"';
}

} // namespace

void RecordingAnalytics::Report(std::string_view event, const AnalyticsParameters& parameters) {
    std::string call(event);
    call += '(';
    const char* separator = "";
    for (const AnalyticsParameters::Entry& entry : parameters.Entries()) {
        call += separator;
        call += entry.key;
        call += '=';
        AppendValue(call, entry.value);
        separator = ", ";
    }
    call += ')';
    _calls.push_back(std::move(call));
}

void RecordingSocialService::Initialize(std::function<void(bool ok)> onDone) {
    ++_initializeRequests;
    _requests.push_back(std::move(onDone));
}

void RecordingSocialService::Poll() {
    std::vector<std::function<void(bool)>> completing;
    // Emptying the queue first lets a callback call Initialize again: that request waits for the
    // next Poll, and the vector being looped over does not change.
    completing.swap(_requests);
    // Set before the callbacks run, so they see the new state; a later failure does not undo an
    // earlier success.
    if (!completing.empty()) _initialized = _initialized || !_fail;
    for (auto& onDone : completing)
        if (onDone) onDone(!_fail);
}
