#pragma once
// The factory's trigger and parking point, where a loaded vehicle hands over control.
//
// A vehicle that enters with grass aboard, under its player's control, is driven to `_targetPoint` and
// parked; once parked, the factory takes the trailer's load and plays its unloading animation. From the
// entry until the parking the point is busy and ignores every other entry. A vehicle already driven by
// someone else (input off: another zone's drive, parked, riding the platform) is left alone, and so is one
// with an empty trailer. If the parking is taken over before it ends (another drive starts, or the player
// gets control back) the point lets the vehicle go and is idle again.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <cstdint>

class FactoryManager;
class FactoryUnloadHandler;
class PlayerMove;
class Transform;

class FactoryUnloadingPoint : public Component {
public:
    // a vehicle with grass aboard has entered
    static inline GameEvent<> OnUnloadingPointEntered{"FactoryUnloadingPoint.OnUnloadingPointEntered"};

    // Authored: where the vehicle parks.
    Transform* _targetPoint = nullptr;

    // A vehicle is being driven to the parking point.
    bool IsBusy() const { return _playerMove != nullptr; }

    void OnCreate() override;  // finds the unload handler and the factory manager on this object
    void OnDisable() override; // lets a vehicle being parked go
    void OnUpdate() override;  // notices a parking taken over
    void OnTriggerEnter(Collider& other) override;

private:
    void OnPlayerParked();
    // Stops listening to the vehicle and forgets it.
    void Release();

    PlayerMove* _playerMove = nullptr; // the vehicle being parked; null when idle
    uint32_t _parkingDrive = 0;        // the vehicle's drive generation of the parking
    FactoryUnloadHandler* _unloadHandler = nullptr;
    FactoryManager* _factoryManager = nullptr;
};
