#pragma once
// Watches the raise state of the bridge's animation and says when the animation leaves it: the bridge is
// then fully up.

#include "foundation/GameEvent.h"
#include "platform/StateBehaviour.h"

class BridgeRaiseState : public StateBehaviour {
public:
    // the raise animation has ended; one list per object
    GameEvent<> OnBridgeRaised;

    void OnStateExit(Animator& animator) override;
};
