#pragma once
// Attached to the last state of an animated view's hide sequence: when the state machine leaves that state,
// the object carrying the state machine is switched off. Nothing else deactivates an animated view.

#include "platform/StateBehaviour.h"

class AutoDisabler : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};
