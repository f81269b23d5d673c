#pragma once
// One level's record for the level selector.

#include <cstdint>

struct LevelInfo {
    bool isUnlocked = false;
    bool isSelected = false; // the level the player is on
    int32_t starsCount = 0;  // 0..3
};
