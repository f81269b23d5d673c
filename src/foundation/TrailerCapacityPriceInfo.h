#pragma once
// The prices of the trailer capacity upgrade; a price table like any other.

#include "foundation/UpgradableItemPriceInfo.h"

class TrailerCapacityPriceInfo : public UpgradableItemPriceInfo {
public:
    TrailerCapacityPriceInfo() : UpgradableItemPriceInfo("TrailerCapacityPriceInfo") {}
};
