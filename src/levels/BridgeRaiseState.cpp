/*
 * Passes the exit from the watched animation state to subscribers.
 */
#include "levels/BridgeRaiseState.h"

void BridgeRaiseState::OnStateExit(Animator& animator) {
    (void)animator;
    OnBridgeRaised.Raise();
}
