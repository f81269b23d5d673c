#pragma once
// The booster offer panel's view: the offered booster's icon and description. Shown and hidden by the
// offer panel (UIBoosterInfoView on the same object), so it listens to nothing itself.

#include "ui/UIBaseView.h"

class Image;
struct BoosterParameters;

class UIBoosterView : public UIBaseView {
public:
    // Authored.
    Image* _boosterIcon = nullptr;
    Image* _boosterInfo = nullptr;

    void OnCreate() override; // the base's, then checks the images
    void OnEnable() override {}
    void OnDisable() override {}

    void UpdateBoosterInfoPanel(const BoosterParameters& parameters);
};
