#pragma once
// One level's price list for grass, in coins per unit of each kind. Authored data; the level hands it to the
// factory when it becomes active.

#include "economy/GrassLevelPrice.h"
#include "field/GrassLevel.h"

#include <string>

class GrassCostInfo {
public:
    // Authored.
    std::string levelName;      // the level this list belongs to; names it in messages
    GrassLevelPrice grassPrice; // coins per grass unit, by kind

    // The price of one unit of `grassLevel`; throws std::out_of_range when the list has no such kind.
    float Item(GrassLevel grassLevel) const;
    // Sets `price` to the kind's price and returns true, or to 0 and returns false; never throws, so a sale
    // can refuse a broken list instead of failing halfway through its announcements.
    bool TryGetPrice(GrassLevel grassLevel, float& price) const;
};
