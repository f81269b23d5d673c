#pragma once
// The vehicle's base driving speed per speed upgrade level. Authored, shared and read-only.

#include "foundation/PlayerUpgradeLevel.h"
#include "foundation/UpgradeRows.h"

#include <vector>

struct PlayerSpeed {
    PlayerUpgradeLevel upgradeLevel = PlayerUpgradeLevel::LVL_0;
    float speed = 0.0f; // world units per second
};

class PlayerSpeedInfo {
public:
    std::vector<PlayerSpeed> _playerSpeeds; // one row per level, levels 0 to count - 1

    // The speed of the first row for `lvl`; throws std::out_of_range when no row carries it.
    float operator[](int lvl) const {
        return UpgradeRows::Find(_playerSpeeds, &PlayerSpeed::upgradeLevel, lvl, "PlayerSpeedInfo").speed;
    }
    int PlayerSpeedsCount() const { return static_cast<int>(_playerSpeeds.size()); }
};
