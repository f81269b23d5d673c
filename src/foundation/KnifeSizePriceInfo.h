#pragma once
// The prices of the cutter size upgrade within one cutter power stage; a price table like any other.

#include "foundation/UpgradableItemPriceInfo.h"

class KnifeSizePriceInfo : public UpgradableItemPriceInfo {
public:
    KnifeSizePriceInfo() : UpgradableItemPriceInfo("KnifeSizePriceInfo") {}
};
