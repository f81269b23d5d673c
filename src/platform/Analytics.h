#pragma once
// The outside services the game reports to: an analytics service (named events with a few named integer or
// text parameters, and a send-now that makes what is buffered leave) and a social service (is initialised,
// initialise with a completion callback, activate the app, and a per-frame Poll through which it delivers its
// callbacks on the main thread).
//
// The game reads the process-wide instances through Analytics::Service() and Analytics::Social(); until the
// app (or a test) installs real ones, both are services that do nothing, so a scene built without them plays
// the same. Installed services are not owned: whoever installs one keeps it alive until it is replaced.
// Main thread only.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<int, std::string>;

// An ordered list of (key, value) pairs. Meant to be built once and reused: setting a key that is listed
// overwrites its value in place, which allocates nothing for an integer or a short text.
class AnalyticsParameters {
public:
    struct Entry {
        std::string key;
        AnalyticsValue value;
    };

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Overwrites the value of `key`, or appends the pair when the key is not listed.
    void Set(std::string_view key, int value) { Slot(key) = value; }
    void Set(std::string_view key, std::string_view value) {
        AnalyticsValue& slot = Slot(key);
        if (auto* text = std::get_if<std::string>(&slot)) {
            text->assign(value);
            return;
        }
        slot.emplace<std::string>(value);
    }

    // The value of `key`, or null when it is not listed.
    const AnalyticsValue* Find(std::string_view key) const {
        for (const Entry& entry : _entries)
            if (entry.key == key) return &entry.value;
        return nullptr;
    }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    AnalyticsValue& Slot(std::string_view key) {
        for (Entry& entry : _entries)
            if (entry.key == key) return entry.value;
        return _entries.emplace_back(Entry{std::string(key), 0}).value;
    }

    std::vector<Entry> _entries;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Buffers one event with its parameters, in the order given. Never fails towards the caller: whatever
    // the service cannot do with a report is its own affair.
    virtual void Report(std::string_view event, const AnalyticsParameters& parameters) = 0;
    // Sends (makes durable) every buffered event now.
    virtual void SendNow() = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the initialisation; `onDone` runs once it has finished (ok: it succeeded), on the main thread,
    // from a later Poll, never from inside this call.
    virtual void Initialize(std::function<void(bool ok)> onDone) = 0;
    virtual void ActivateApp() = 0;
    // Called by the app once per frame; delivers finished work. Allocates nothing when there is none.
    virtual void Poll() = 0;
};

class Analytics {
public:
    static AnalyticsService& Service() { return *s_service; }
    static SocialService& Social() { return *s_social; }

    // Installs `service` (null: the one that does nothing) and returns the previous one, so a test can put it
    // back.
    static AnalyticsService* SetService(AnalyticsService* service) {
        return std::exchange(s_service, service ? service : &s_nullService);
    }
    static SocialService* SetSocial(SocialService* service) {
        return std::exchange(s_social, service ? service : &s_nullSocial);
    }

private:
    struct NullService final : AnalyticsService {
        void Report(std::string_view, const AnalyticsParameters&) override {}
        void SendNow() override {}
    };
    // Never initialises: a start-up request simply never completes.
    struct NullSocial final : SocialService {
        bool IsInitialized() const override { return false; }
        void Initialize(std::function<void(bool)>) override {}
        void ActivateApp() override {}
        void Poll() override {}
    };

    static inline NullService s_nullService;
    static inline NullSocial s_nullSocial;
    static inline AnalyticsService* s_service = &s_nullService;
    static inline SocialService* s_social = &s_nullSocial;
};
