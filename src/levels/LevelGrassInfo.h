#pragma once
// One level's target and stars: how many grass units the level asks for, the three fractions of that target
// at which its stars are earned, and the rewards of the second and third star. Authored data, shared and
// read-only.

#include <vector>

class LevelGrassInfo {
public:
    // A star's threshold as a fraction of the target, 0..1 (1 is the whole target).
    struct Percentage {
        float percentage = 0.0f;
    };

    // Authored.
    int _levelGrassCount = 0;                                         // the target in grass units; positive
    int _coinsReward = 0;                                             // paid for star index 1
    int _crystalsReward = 0;                                          // paid for star index 2
    std::vector<Percentage> percentages = std::vector<Percentage>(3); // one per star, in star order

    int LevelGrassCount() const { return _levelGrassCount; }
    int CoinsReward() const { return _coinsReward; }
    int CrystalsReward() const { return _crystalsReward; }
    int PercentagesCount() const { return static_cast<int>(percentages.size()); }

    // The threshold of star `index` in grass units: fraction times target in single precision, truncated
    // toward zero (and held within the int range). Throws std::out_of_range for an index without a fraction.
    int operator[](int index) const;
};
