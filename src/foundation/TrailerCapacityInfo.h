#pragma once
// What the trailer holds, and how its model is posed, per capacity upgrade level. Authored, shared and
// read-only.

#include "foundation/PlayerUpgradeLevel.h"
#include "foundation/UpgradeRows.h"

#include <cstdint>
#include <vector>

struct TrailerCapacity {
    struct TrailerInfo {
        int32_t trailerCapacity = 0;     // grass units (cut pixels) the trailer holds
        int32_t trailerUpgradeFrame = 0; // frame of the upgrade animation that shows the trailer at this size
    };

    PlayerUpgradeLevel upgradeLevel = PlayerUpgradeLevel::LVL_0;
    TrailerInfo trailerInfo;
};

class TrailerCapacityInfo {
public:
    std::vector<TrailerCapacity> _trailerInfos; // one row per level, levels 0 to count - 1
    int TrailerInfosCount() const { return static_cast<int>(_trailerInfos.size()); }

    // A copy of the first row's capacity for `lvl`; throws std::out_of_range when no row carries it.
    TrailerCapacity::TrailerInfo operator[](int lvl) const {
        return UpgradeRows::Find(_trailerInfos, &TrailerCapacity::upgradeLevel, lvl, "TrailerCapacityInfo")
            .trailerInfo;
    }
};
