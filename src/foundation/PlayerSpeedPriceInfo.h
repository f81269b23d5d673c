#pragma once
// The prices of the driving speed upgrade; a price table like any other.

#include "foundation/UpgradableItemPriceInfo.h"

class PlayerSpeedPriceInfo : public UpgradableItemPriceInfo {
public:
    PlayerSpeedPriceInfo() : UpgradableItemPriceInfo("PlayerSpeedPriceInfo") {}
};
