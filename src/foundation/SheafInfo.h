#pragma once
// The look of the trailer's load per trailer capacity level. Authored, shared and read-only.

#include "foundation/PlayerUpgradeLevel.h"
#include "foundation/UpgradeRows.h"

#include <cstdint>
#include <vector>

struct Sheaf {
    struct SheafInfo {
        int32_t particlesCount = 0;  // most particles shown on the load
        int32_t maxPixelsX = 0;      // pixels per row of the load colour texture
        float shaderTileX = 1.0f;    // horizontal texture scale of the load colour texture
        float animationSpeed = 0.0f; // sheaf-growth animation frames advanced per grass unit
    };

    PlayerUpgradeLevel upgradeLevel = PlayerUpgradeLevel::LVL_0;
    SheafInfo sheafInfo;
};

class SheafInfo {
public:
    std::vector<Sheaf> _sheafInfos; // one row per trailer capacity level, levels 0 to count - 1
    int SheafInfosCount() const { return static_cast<int>(_sheafInfos.size()); }

    // A copy of the first row's look for `lvl`; throws std::out_of_range when no row carries it.
    Sheaf::SheafInfo operator[](int lvl) const {
        return UpgradeRows::Find(_sheafInfos, &Sheaf::upgradeLevel, lvl, "SheafInfo").sheafInfo;
    }
};
