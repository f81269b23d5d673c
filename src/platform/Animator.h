#pragma once
// An animation state machine on a scene object: named states, each lasting a duration (and optionally
// posing the object's nodes with a clip), linked by transitions that fire on a trigger, on a bool
// parameter's value, or when the state reaches its end (exit time). Built at authoring time:
//
//   auto& animator = view.Add<Animator>();
//   int shown = animator.AddState("Shown", 0.0f, true);  // the first state is the default
//   int hiding = animator.AddState("Hiding", hideClip);  // lasts the clip's length, poses the panel
//   animator.AddTriggerTransition(shown, hiding, "Hide");
//   animator.AddExitTransition(hiding, shown);
//   animator.AddBehaviour<AutoDisabler>(hiding);         // told when "Hiding" is left
//
// Each frame, after the updates and the routines (OnLateUpdate), an enabled animator advances its state by
// the frame's time step, poses its clip, calls the state's end events when the state reaches its end, and
// then takes at most one transition: any-state transitions first, then the current state's, each list in
// the order added; the first whose condition holds wins, and a trigger is consumed by the transition it
// fires. A transition is instant: the old state's behaviours are told it is left, the new state starts at
// time 0, its behaviours are told it is entered and its clip is posed at 0.
//
// Enabling: a disabled animator holds its pose and does not advance; parameters set meanwhile wait for it.
// The default state is entered when the animator is first enabled. Deactivating its object and activating
// it again restarts it in the default state with every trigger cleared (bools keep their values), so a
// trigger left pending by a hidden object cannot replay itself when the object is shown again.
//
// Parameters are declared by the transitions that use them (or by AddTrigger / AddBool); setting or
// reading a name that is not declared, or of the other kind, logs a warning and does nothing. Nothing here
// allocates once authored: states and parameters are found by index, names are resolved when authored.

#include "platform/AnimationClip.h"
#include "platform/ClipBinding.h"
#include "platform/Component.h"
#include "platform/StateBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Animator : public Component {
public:
    static constexpr int kAnyState = -1; // the source of a transition that may fire from every state

    // ---- authoring ----
    // Adds a state and returns its index. A looping state starts over at its end (its end events run at
    // every end); a state that does not loop holds at its end. A duration of 0 or less ends at the first
    // frame. The first state added is the default state.
    int AddState(std::string name, float durationSeconds, bool loop = false);
    // A state that poses `clip` over its length (the state's duration).
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop = false);
    void SetDefaultState(int state);

    void AddTrigger(std::string_view name);
    void AddBool(std::string_view name, bool initialValue = false);
    // From `from` (or kAnyState) to `to`. An any-state transition never fires into the state already
    // playing. Naming a parameter declares it; one name used as both a trigger and a bool is a mistake
    // (asserted).
    void AddTriggerTransition(int from, int to, std::string_view trigger);
    void AddBoolTransition(int from, int to, std::string_view parameter, bool value);
    void AddExitTransition(int from, int to); // when `from` reaches its end

    // Attaches a behaviour to a state; the animator owns it.
    template <class T, class... Args> T& AddBehaviour(int state, Args&&... args) {
        static_assert(std::is_base_of_v<StateBehaviour, T>, "AddBehaviour<T>: T must derive from StateBehaviour");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& behaviour = *owned;
        StateAt(state).behaviours.push_back(std::move(owned));
        return behaviour;
    }
    // A callback run each time the state reaches its end, before any transition out of it.
    void AddEndEvent(int state, std::function<void()> callback);

    // ---- parameters ----
    // A trigger stays set until a transition consumes it, ResetTrigger clears it, or the object is
    // activated again after being deactivated.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const; // false for an unknown name (logged)

    // ---- the state playing ----
    int StateIndex(std::string_view name) const; // -1 when there is none
    int StateCount() const { return static_cast<int>(_states.size()); }
    int CurrentState() const { return _current; } // -1 only while there are no states
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return _current >= 0 && CurrentStateName() == name; }
    // Time in the current state over its duration: 0..1, holding at 1 once a non-looping state has ended;
    // a looping state wraps to 0 at each end. A state of no duration reads 1.
    float NormalizedTime() const;

    // The first behaviour of type T attached to any state (in state order), or null.
    template <class T> T* GetBehaviour() const {
        for (const State& s : _states)
            for (const auto& b : s.behaviours)
                if (T* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    enum class ParameterKind : uint8_t { Trigger, Bool };
    enum class Condition : uint8_t { Trigger, Bool, ExitTime };

    struct Parameter {
        std::string name;
        ParameterKind kind;
        bool value;
    };
    struct Transition {
        int to;
        Condition condition;
        int parameter; // index into _parameters; -1 for exit time
        bool value;    // the bool value that fires it
    };
    struct State {
        std::string name;
        float duration; // seconds
        bool loop;
        std::optional<ClipBinding> clip;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        std::vector<std::function<void()>> endEvents;
    };

    State& StateAt(int state);
    int DeclareParameter(std::string_view name, ParameterKind kind, bool initialValue);
    void AddTransition(int from, Transition transition);
    // The parameter's index, or -1 with a warning naming `operation` when it is unknown or of the other kind.
    int FindParameter(std::string_view name, ParameterKind kind, const char* operation) const;

    void Advance(float dt);
    bool Holds(const Transition& t) const;
    void Take(Transition t);
    void Enter(int state);
    void Pose();

    std::vector<State> _states;
    std::vector<Parameter> _parameters;
    std::vector<Transition> _anyStateTransitions;
    int _default = -1;
    int _current = -1;
    float _elapsed = 0.0f;      // seconds in the current state (wrapped for looping states)
    bool _endReached = false;   // the current state has reached its end since it was entered
    bool _entered = false;      // the default state has been entered once
    bool _resetOnEnable = false; // the object was deactivated: restart when activated again
    uint32_t _entries = 0;      // counts Enter calls, so a callback that restarts the machine is noticed
};
