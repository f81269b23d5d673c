#pragma once
// The cutter's power per power upgrade level, set against grass resistance (same unit as driving speed).
// Authored, shared and read-only.

#include "foundation/PlayerUpgradeLevel.h"
#include "foundation/UpgradeRows.h"

#include <stdexcept>
#include <vector>

struct KnifePower {
    PlayerUpgradeLevel upgradeLevel = PlayerUpgradeLevel::LVL_0;
    float knifePower = 0.0f; // resistance the cutter overcomes without slowing the vehicle
};

class KnifePowerInfo {
public:
    std::vector<KnifePower> _knifePowers; // one row per level, levels 0 to count - 1

    // The power of the first row for `lvl`; throws std::out_of_range when no row carries it.
    float operator[](int lvl) const {
        return UpgradeRows::Find(_knifePowers, &KnifePower::upgradeLevel, lvl, "KnifePowerInfo").knifePower;
    }

    int KnifePowersCount() const { return static_cast<int>(_knifePowers.size()); }

    // The last row in list order (a power booster uses it); throws std::out_of_range on an empty table.
    const KnifePower& LastPower() const {
        if (_knifePowers.empty()) throw std::out_of_range("KnifePowerInfo has no rows");
        return _knifePowers.back();
    }
};
