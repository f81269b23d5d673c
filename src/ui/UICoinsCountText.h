#pragma once
// The coin balance on the HUD: counts to every new balance the coin wallet announces.

#include "ui/UIAnimatedTextInfo.h"

class UICoinsCountText : public UIAnimatedTextInfo {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCoinsCountChanged(int coins);
};
