#pragma once
// A component that records every lifecycle callback as "name:Callback" into a shared log, so tests compare
// the exact sequence. Each callback may also run a hook (set the std::function members) to act mid-frame.

#include "platform/Runtime.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class LifecycleProbe : public Component {
public:
    using Hook = std::function<void(LifecycleProbe&)>;

    LifecycleProbe(std::vector<std::string>& log, std::string name) : _log(&log), _name(std::move(name)) {}

    Hook onCreate, onEnable, onDisable, onStart, onUpdate, onLateUpdate, onDestroy;
    bool recordUpdates = true; // off to keep long runs short

    void OnCreate() override { Run("Create", onCreate); }
    void OnEnable() override { Run("Enable", onEnable); }
    void OnDisable() override { Run("Disable", onDisable); }
    void OnStart() override { Run("Start", onStart); }
    void OnUpdate() override {
        if (recordUpdates) Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate() override {
        if (recordUpdates) Record("LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDestroy() override { Run("Destroy", onDestroy); }
    void OnTriggerEnter(Collider&) override { Record("TriggerEnter"); }
    void OnTriggerExit(Collider&) override { Record("TriggerExit"); }

    void Record(const std::string& what) { _log->push_back(_name + ":" + what); }
    const std::string& ProbeName() const { return _name; }

    // Records "tag" (as is, no name prefix) once per frame, after the updates, `frames` times (forever when
    // negative).
    Routine EachNextFrame(std::string tag, int frames) {
        for (int i = 0; frames < 0 || i < frames; ++i) {
            _log->push_back(tag);
            co_await NextFrame{};
        }
        _log->push_back(tag + "-done");
    }
    // Records "tag" at the end of each frame, forever.
    Routine EachEndOfFrame(std::string tag) {
        while (true) {
            _log->push_back(tag);
            co_await EndOfFrame{};
        }
    }

private:
    void Run(const char* what, const Hook& hook) {
        Record(what);
        if (hook) hook(*this);
    }

    std::vector<std::string>* _log;
    std::string _name;
};

// Records when a routine's frame is destroyed (a local of the routine).
struct FrameSentinel {
    std::vector<std::string>* log;
    std::string text;
    ~FrameSentinel() { log->push_back(text); }
};
