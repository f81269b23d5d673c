#pragma once
// The level's progress panel on the HUD: shown while the player is in a level, hidden (through its hide
// animation when it has one) while the platform carries the vehicle between levels.

#include "ui/UIBaseView.h"

class UILevelProgressView : public UIBaseView {
public:
    void OnEnable() override; // follows the platform's journeys
    void OnDisable() override;
};
