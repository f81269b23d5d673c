#pragma once
// A booster pickup: offers its booster while the vehicle stands in it. Once taken it plays its hide
// animation and its trigger stays off for the rest of the run. Colliders that are not the vehicle (whose
// object carries a PlayerMove) are ignored.

#include "boosters/BoosterType.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"

class Animator;
class Collider;

class BoosterTrigger : public Component {
public:
    static constexpr const char* HIDE_TRIGGER = "Hide";

    // payload: the pickup entered and its booster
    static inline GameEvent<BoosterTrigger&, BoosterType> OnBoosterIn{"BoosterTrigger.OnBoosterIn"};
    // the vehicle has left a pickup
    static inline GameEvent<> OnBoosterOut{"BoosterTrigger.OnBoosterOut"};

    // Authored.
    BoosterType _boosterType = BoosterType::POWER;
    Animator* _animator = nullptr; // its "Hide" trigger plays the pickup away; without one it is switched off

    void OnCreate() override; // finds the trigger collider on this object
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Taken: the trigger goes off for good and the pickup hides.
    void DisableBooster();
    // Not taken yet: its trigger is still on (or, hidden until its enabler fires, not yet created).
    bool IsLive() const;

private:
    static bool IsVehicle(const Collider& collider);

    Collider* _collider = nullptr;
};
