#pragma once
// The price of each step of one upgrade. Row i is the price of going from level i - 1 to level i (row 0 is
// never charged), so a table of N rows takes its upgrade from level 0 to level N - 1. Authored, shared and
// read-only; one subclass per upgrade keeps the four kinds of price table apart.

#include "foundation/PlayerUpgradeLevel.h"
#include "foundation/PricePair.h"
#include "foundation/UpgradeRows.h"

#include <vector>

struct PriceInfo {
    using PricePair = ::PricePair;

    PlayerUpgradeLevel playerUpgradeLevel = PlayerUpgradeLevel::LVL_0;
    PricePair pricePair;
};

class UpgradableItemPriceInfo {
public:
    std::vector<PriceInfo> prices; // one row per level, levels 0 to count - 1

    UpgradableItemPriceInfo() = default;

    // A copy of the first row's price for `lvl`; throws std::out_of_range when no row carries it.
    PricePair operator[](int lvl) const {
        return UpgradeRows::Find(prices, &PriceInfo::playerUpgradeLevel, lvl, _tableName).pricePair;
    }

    // The number of rows; PricesCount() - 1 is the upgrade's highest level.
    int PricesCount() const { return static_cast<int>(prices.size()); }

protected:
    // Subclasses pass their own name, so a failed lookup says which kind of price table it was.
    explicit UpgradableItemPriceInfo(const char* tableName) : _tableName(tableName) {}

private:
    const char* _tableName = "UpgradableItemPriceInfo"; // names the table in lookup failures
};
