#pragma once
// The bridge between platform and level: lowered when the platform sets off, raised when it arrives, and
// the vehicle may drive again once the raise animation has played out.
//
// The bridge's animator is switched off at creation, so the bridge holds its authored pose through the
// run's first journey: the first start lowers nothing, and the first arrival switches the animator on
// before asking for the raise. Each arrival gives exactly one OnBridgeRaisedAndPLayerCanMove, when the
// animator leaves the state carrying the BridgeRaiseState; a journey that starts before that cancels the
// notice, so control never comes back while the platform moves.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class Animator;
class BridgeRaiseState;

class BridgeHandler : public Component {
public:
    static constexpr const char* LOWER_TRIGGER = "Lower";
    static constexpr const char* RAISE_TRIGGER = "Raise";

    // the bridge is up; the vehicle may drive again
    static inline GameEvent<> OnBridgeRaisedAndPLayerCanMove{"BridgeHandler.OnBridgeRaisedAndPLayerCanMove"};

    // Finds the animator on this object and its BridgeRaiseState (both required) and switches the animator
    // off.
    void OnCreate() override;
    void OnEnable() override; // follows the platform's journeys
    void OnDisable() override;

private:
    void OnPlatformStartMoving();
    void OnPlatformArrived();
    void OnBridgeRaised();
    void StopWaitingForRaise();

    Animator* _animator = nullptr;
    BridgeRaiseState* _raiseState = nullptr;
    bool _waitingForRaise = false; // subscribed to the raise state's notice
    // "Lower" has been asked for since the last "Raise": a journey that replaces another must not leave a
    // second "Lower" pending, which would fold the bridge again right after it has been raised.
    bool _lowered = false;
};
