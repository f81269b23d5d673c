#include "levels/LevelGrassInfo.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace {

constexpr float kTwoTo31 = 2147483648.0f; // the first float past INT_MAX

// Truncates toward zero; a product outside the int range (a fraction above 1 of a huge target) stops at its
// end instead of being undefined, and a NaN fraction gives a threshold that is never met.
int TruncateToInt(float value) {
    if (!(value < kTwoTo31)) return INT_MAX;
    if (value <= -kTwoTo31) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

int LevelGrassInfo::operator[](int index) const {
    if (index < 0 || index >= PercentagesCount())
        throw std::out_of_range("LevelGrassInfo: no star threshold at index " + std::to_string(index));
    const float fraction = percentages[static_cast<size_t>(index)].percentage;
    return TruncateToInt(fraction * static_cast<float>(_levelGrassCount));
}
