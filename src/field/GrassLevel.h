#pragma once
// The six kinds of grass a field grows, by how hard they are to cut; stored as a 32-bit integer.

#include <array>
#include <cstdint>
#include <string_view>

enum class GrassLevel : int32_t { LVL_1 = 0, LVL_2 = 1, LVL_3 = 2, LVL_4 = 3, LVL_5 = 4, LVL_6 = 5 };

inline constexpr int GRASS_LEVEL_COUNT = 6;

// The members' names, indexed by value, as content files and messages spell them.
inline constexpr std::array<std::string_view, GRASS_LEVEL_COUNT> GRASS_LEVEL_NAMES = {
    "LVL_1", "LVL_2", "LVL_3", "LVL_4", "LVL_5", "LVL_6"};

// The member's name, or "?" for a value outside LVL_1..LVL_6.
constexpr std::string_view GrassLevelName(GrassLevel level) {
    const int value = static_cast<int>(level);
    return value >= 0 && value < GRASS_LEVEL_COUNT ? GRASS_LEVEL_NAMES[static_cast<size_t>(value)] : "?";
}
