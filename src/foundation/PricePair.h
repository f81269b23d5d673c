#pragma once
// A price: what one purchase costs in each currency. PriceInfo also names it PriceInfo::PricePair.

#include <cstdint>

struct PricePair {
    int32_t coinsCount = 0;    // price in coins
    int32_t crystalsCount = 0; // price in crystals

    bool operator==(const PricePair&) const = default;
};
