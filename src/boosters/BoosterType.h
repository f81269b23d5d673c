#pragma once
// What a booster lifts: the cutter's power or its size.

#include <cstdint>

enum class BoosterType : int32_t { POWER = 0, SIZE = 1 };
