#pragma once
// The cutter power booster: lifts the vehicle's cutter power to the top of its table for the time taken at
// the pickups, answering the offer panel's OnPowerBoosterSelected.

#include "boosters/BoosterBase.h"

class PlayerMove;

class KnifePowerBooster : public BoosterBase {
public:
    // Authored.
    PlayerMove* _playerMove = nullptr;

    void OnCreate() override; // checks the target
    void OnEnable() override; // targets _playerMove, then listens for takes
    void OnDisable() override;
};
