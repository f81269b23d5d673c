#pragma once
// The cutter's size per size upgrade level: the model's scale and the radius it cuts. Authored, shared and
// read-only.

#include "foundation/PlayerUpgradeLevel.h"
#include "foundation/UpgradeRows.h"

#include <cstdint>
#include <vector>

struct KnifeSize {
    struct KnifeInfo {
        float knifeScale = 1.0f; // uniform scale of the cutter model
        int32_t knifeRadius = 0; // radius, in texture pixels, of the disc cut out of the field per pass
    };

    PlayerUpgradeLevel upgradeLevel = PlayerUpgradeLevel::LVL_0;
    KnifeInfo knifeInfo;
};

class KnifeSizeInfo {
public:
    std::vector<KnifeSize> _knifeSizes; // one row per level, levels 0 to count - 1

    // A copy of the first row's size for `lvl`; throws std::out_of_range when no row carries it.
    KnifeSize::KnifeInfo operator[](int lvl) const {
        return UpgradeRows::Find(_knifeSizes, &KnifeSize::upgradeLevel, lvl, "KnifeSizeInfo").knifeInfo;
    }

    int KnifeSizesCount() const { return static_cast<int>(_knifeSizes.size()); }
};
