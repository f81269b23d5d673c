#pragma once
// Behaviour attached to one state of an Animator: told when the state machine enters that state and when
// it leaves it. Derive from it and attach with Animator::AddBehaviour<T>(state, ...); the animator owns it.
// Leaving means a transition out of the state (to another state, or back into the same one); deactivating
// the animator's object is not a leaving, and neither is the reset that follows when it is activated again.

class Animator;

class StateBehaviour {
public:
    StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = delete;
    StateBehaviour& operator=(const StateBehaviour&) = delete;
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator) { (void)animator; }
    virtual void OnStateExit(Animator& animator) { (void)animator; }
};
