#pragma once
// The crystal balance on the HUD: counts to every new balance the crystal wallet announces.

#include "ui/UIAnimatedTextInfo.h"

class UICrystalsCountText : public UIAnimatedTextInfo {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCrystalsCountChanged(int crystals);
};
