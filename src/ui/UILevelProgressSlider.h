#pragma once
// The level's progress on the HUD: the slider follows the share of the level's target collected so far (the
// slider keeps a share above 1 within its range).

#include "ui/UISliderInfo.h"

class UILevelProgressSlider : public UISliderInfo {
public:
    void OnEnable() override;
    void OnDisable() override;
};
