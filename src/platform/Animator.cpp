/*
 * Runs a state machine whose states may each play a clip. Setup calls add states, parameters and
 * transitions; OnEnable enters the default state, and each late update calls Advance, which moves
 * the time, poses the nodes, runs end events and takes at most one transition. Take runs the exit
 * behaviours and Enter the enter behaviours. Since callbacks can re-enter the machine, Enter bumps
 * _entries, and the loops around callbacks compare it with a saved copy and stop when it has
 * changed.
 */
#include "platform/Animator.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {
// CurrentStateName returns a reference, so the answer for a machine without states needs a string
// that outlives the call.
const std::string kNoState;
}

int Animator::AddState(std::string name, float durationSeconds, bool loop) {
    assert(StateIndex(name) < 0 && "Animator::AddState: a state of that name exists already");
    float duration = durationSeconds > 0.0f ? durationSeconds : 0.0f; // NaN too
    _states.push_back(State{std::move(name), duration, loop, std::nullopt, {}, {}, {}});
    int index = static_cast<int>(_states.size()) - 1;
    // The first state added becomes the default, and is reported as current before anything has
    // been entered.
    if (_default < 0) {
        _default = index;
        _current = index;
    }
    return index;
}

int Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop) {
    assert(clip && "Animator::AddState: the clip is null");
    float length = clip->Length();
    int index = AddState(std::move(name), length, loop);
    _states.back().clip.emplace(std::move(clip));
    return index;
}

void Animator::SetDefaultState(int state) {
    StateAt(state);
    _default = state;
    // Once a state has been entered, a new default waits for the next entry from OnEnable instead
    // of interrupting the running state.
    if (!_entered) _current = state;
}

Animator::State& Animator::StateAt(int state) {
    assert(state >= 0 && state < StateCount() && "Animator: state index out of range");
    return _states[static_cast<size_t>(state)];
}

// Returns the existing index when the name is already declared, so transitions and explicit
// declarations can come in either order.
int Animator::DeclareParameter(std::string_view name, ParameterKind kind, bool initialValue) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name != name) continue;
        assert(_parameters[i].kind == kind && "Animator: one parameter name used as both a trigger and a bool");
        return static_cast<int>(i);
    }
    _parameters.push_back(Parameter{std::string(name), kind, kind == ParameterKind::Bool && initialValue});
    return static_cast<int>(_parameters.size()) - 1;
}

void Animator::AddTrigger(std::string_view name) { DeclareParameter(name, ParameterKind::Trigger, false); }

void Animator::AddBool(std::string_view name, bool initialValue) {
    int index = DeclareParameter(name, ParameterKind::Bool, initialValue);
    // A bool transition may have declared the name first with false; assigning here makes the
    // requested initial value win.
    _parameters[static_cast<size_t>(index)].value = initialValue;
}

void Animator::AddTransition(int from, Transition transition) {
    // Called just for its range assertion, so a bad target is caught during setup.
    StateAt(transition.to);
    if (from == kAnyState) {
        _anyStateTransitions.push_back(transition);
        return;
    }
    StateAt(from).transitions.push_back(transition);
}

void Animator::AddTriggerTransition(int from, int to, std::string_view trigger) {
    int parameter = DeclareParameter(trigger, ParameterKind::Trigger, false);
    AddTransition(from, Transition{to, Condition::Trigger, parameter, true});
}

void Animator::AddBoolTransition(int from, int to, std::string_view parameter, bool value) {
    int index = DeclareParameter(parameter, ParameterKind::Bool, false);
    AddTransition(from, Transition{to, Condition::Bool, index, value});
}

void Animator::AddExitTransition(int from, int to) {
    assert(from != kAnyState && "Animator::AddExitTransition: exit time belongs to one state");
    // Exit transitions carry parameter -1, which Holds does not use as an index for this
    // condition.
    AddTransition(from, Transition{to, Condition::ExitTime, -1, false});
}

void Animator::AddEndEvent(int state, std::function<void()> callback) {
    StateAt(state).endEvents.push_back(std::move(callback));
}

int Animator::FindParameter(std::string_view name, ParameterKind kind, const char* operation) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name != name) continue;
        if (_parameters[i].kind == kind) return static_cast<int>(i);
        // Names are unique across both kinds, so a match of the wrong kind ends the search and is
        // reported like a missing parameter.
        break;
    }
    std::string message = "'";
    message.append(Object().Name()).append("': ").append(operation).append(": no ");
    message.append(kind == ParameterKind::Trigger ? "trigger" : "bool").append(" named '").append(name).append("'");
    Log::Warning("Animator", message);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int i = FindParameter(name, ParameterKind::Trigger, "SetTrigger");
    if (i >= 0) _parameters[static_cast<size_t>(i)].value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = FindParameter(name, ParameterKind::Trigger, "ResetTrigger");
    if (i >= 0) _parameters[static_cast<size_t>(i)].value = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = FindParameter(name, ParameterKind::Trigger, "IsTriggerSet");
    return i >= 0 && _parameters[static_cast<size_t>(i)].value;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = FindParameter(name, ParameterKind::Bool, "SetBool");
    if (i >= 0) _parameters[static_cast<size_t>(i)].value = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, ParameterKind::Bool, "GetBool");
    return i >= 0 && _parameters[static_cast<size_t>(i)].value;
}

int Animator::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::CurrentStateName() const {
    return _current >= 0 ? _states[static_cast<size_t>(_current)].name : kNoState;
}

float Animator::NormalizedTime() const {
    if (_current < 0) return 0.0f;
    const State& s = _states[static_cast<size_t>(_current)];
    // A state without length counts as finished, which avoids dividing by zero and poses its clip
    // at the end.
    if (!(s.duration > 0.0f)) return 1.0f;
    return std::min(_elapsed / s.duration, 1.0f);
}

void Animator::OnCreate() {
    for (State& s : _states)
        if (s.clip) s.clip->Bind(Object());
}

void Animator::OnEnable() {
    if (_states.empty()) return;
    if (_entered && !_resetOnEnable) return; // re-enabled: carry on from the held pose
    // Triggers left over from before the object was deactivated must not fire in the fresh run;
    // bools keep their values.
    if (_resetOnEnable)
        for (Parameter& p : _parameters)
            if (p.kind == ParameterKind::Trigger) p.value = false;
    _resetOnEnable = false;
    _entered = true;
    Enter(_default);
}

void Animator::OnDisable() {
    // Disabling just the component keeps the current state and its time. If the object is inactive
    // in the hierarchy, the next enable starts again from the default state.
    if (!Object().ActiveInHierarchy()) _resetOnEnable = true;
}

void Animator::OnLateUpdate() { Advance(Time::DeltaTime()); }

void Animator::Advance(float dt) {
    if (_current < 0) return;
    // Saved so that a change made by an end event can be noticed below.
    const uint32_t entry = _entries;
    State& s = _states[static_cast<size_t>(_current)];
    _elapsed += dt;
    bool endNow = false;
    if (s.loop && s.duration > 0.0f) {
        if (_elapsed >= s.duration) {
            // Keeps the overshoot: with a duration of 1, an elapsed 1.2 becomes 0.2. A step across
            // several loops, say to 2.5, still raises the end events once.
            _elapsed = std::fmod(_elapsed, s.duration);
            endNow = true;
        }
    } else if (!_endReached && _elapsed >= s.duration) {
        // Reached once per entry, because _endReached then blocks it. A looping state without
        // length also comes this way.
        endNow = true;
    }
    // Stays set until the next Enter, so an exit transition can still be taken in a frame after
    // the one that reached the end.
    _endReached = _endReached || endNow;
    // Posed before the end events, so the callbacks find the nodes already at this frame's time.
    Pose();
    if (endNow) {
        // The list may not grow while it runs (events are authored up front); a callback that restarts the
        // machine or switches it off ends this frame's work.
        const size_t count = s.endEvents.size();
        for (size_t i = 0; i < count; ++i) {
            // Looked up afresh on each pass: a callback that adds a state may reallocate _states
            // and leave s dangling.
            _states[static_cast<size_t>(_current)].endEvents[i]();
            if (_entries != entry || !IsActiveAndEnabled()) return;
        }
    }
    // These are tested before the state's own transitions, and within each list the first that
    // holds wins.
    for (const Transition& t : _anyStateTransitions) {
        // Without the target check, a bool that stays true would re-enter its target every frame.
        // A trigger skipped this way is not consumed and remains set.
        if (t.to != _current && Holds(t)) return Take(t);
    }
    for (const Transition& t : _states[static_cast<size_t>(_current)].transitions) {
        if (Holds(t)) return Take(t);
    }
}

bool Animator::Holds(const Transition& t) const {
    switch (t.condition) {
    case Condition::Trigger: return _parameters[static_cast<size_t>(t.parameter)].value;
    case Condition::Bool: return _parameters[static_cast<size_t>(t.parameter)].value == t.value;
    case Condition::ExitTime: return _endReached;
    }
    return false;
}

// Takes the transition by value, since a behaviour that adds transitions could reallocate the list
// it came from.
void Animator::Take(Transition t) {
    // Consumed before the exit behaviours run, so a trigger that one of them sets again survives
    // for a later frame.
    if (t.condition == Condition::Trigger) _parameters[static_cast<size_t>(t.parameter)].value = false;
    const uint32_t entry = _entries;
    State& leaving = _states[static_cast<size_t>(_current)];
    const size_t count = leaving.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        // _current is still the state being left while these run.
        _states[static_cast<size_t>(_current)].behaviours[i]->OnStateExit(*this);
        if (_entries != entry) return; // a behaviour restarted the machine
    }
    // Enter starts from zero, so time past the old state's end is not carried over: leaving a 0.5
    // second state at 0.6 drops the 0.1.
    Enter(t.to);
}

void Animator::Enter(int state) {
    ++_entries;
    const uint32_t entry = _entries;
    _current = state;
    _elapsed = 0.0f;
    _endReached = false;
    // The first frame's pose is applied before the enter behaviours, which therefore see the new
    // state's nodes and not the old one's.
    Pose();
    State& entered = _states[static_cast<size_t>(state)];
    const size_t count = entered.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        _states[static_cast<size_t>(state)].behaviours[i]->OnStateEnter(*this);
        // A behaviour has entered a state itself; this state's remaining behaviours are skipped
        // because that newer entry has taken over.
        if (_entries != entry) return;
    }
}

void Animator::Pose() {
    State& s = _states[static_cast<size_t>(_current)];
    if (!s.clip) return;
    if (!s.clip->IsBound()) s.clip->Bind(Object()); // a state added after creation
    // NormalizedTime stops at 1, so a finished state that does not loop holds its last pose while
    // _elapsed keeps growing.
    s.clip->Sample(NormalizedTime());
}
