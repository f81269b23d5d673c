#pragma once
// An upgrade level of the vehicle, 0 to 30: the key of every per-level upgrade table. Stored as a 32-bit
// integer; tables compare it as one.

#include <cstdint>

// clang-format off
enum class PlayerUpgradeLevel : int32_t {
    LVL_0, LVL_1, LVL_2, LVL_3, LVL_4, LVL_5, LVL_6, LVL_7, LVL_8, LVL_9, LVL_10,
    LVL_11, LVL_12, LVL_13, LVL_14, LVL_15, LVL_16, LVL_17, LVL_18, LVL_19, LVL_20,
    LVL_21, LVL_22, LVL_23, LVL_24, LVL_25, LVL_26, LVL_27, LVL_28, LVL_29, LVL_30,
};
// clang-format on

inline constexpr int PLAYER_UPGRADE_LEVEL_COUNT = 31;
static_assert(static_cast<int>(PlayerUpgradeLevel::LVL_30) == PLAYER_UPGRADE_LEVEL_COUNT - 1);
