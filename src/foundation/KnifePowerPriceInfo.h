#pragma once
// The prices of the cutter power upgrade; a price table like any other.

#include "foundation/UpgradableItemPriceInfo.h"

class KnifePowerPriceInfo : public UpgradableItemPriceInfo {
public:
    KnifePowerPriceInfo() : UpgradableItemPriceInfo("KnifePowerPriceInfo") {}
};
