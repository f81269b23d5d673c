#pragma once
// The cutter size booster: lifts the vehicle's cutter size to the top of its table for the time taken at the
// pickups, answering the offer panel's OnSizeBoosterSelected.

#include "boosters/BoosterBase.h"

class PlayerDrawing;

class KnifeSizeBooster : public BoosterBase {
public:
    // Authored.
    PlayerDrawing* _playerDrawing = nullptr;

    void OnCreate() override; // checks the target
    void OnEnable() override; // targets _playerDrawing, then listens for takes
    void OnDisable() override;
};
