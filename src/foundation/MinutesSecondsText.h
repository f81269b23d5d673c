#pragma once
// The five characters "mm:ss" of a count of seconds, written into a buffer the caller reuses, so a clock or
// a countdown can rewrite its label every second without allocating.
//
// Two digits of minutes are all the labels have room for: counts past 99:59 read 99:59 and negative counts
// read 00:00, rather than running the digits past '9' or below '0'.

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

class MinutesSecondsText {
public:
    static constexpr int kLength = 5;                    // characters written, no terminator
    static constexpr int kLargestSeconds = 99 * 60 + 59; // 99:59

    // The smallest whole number of seconds not less than `seconds`, held within the int range (a clock and a
    // countdown both show a part-second as the whole second it is in).
    static int CeilSeconds(float seconds) {
        const float up = std::ceil(seconds);
        if (!(up < 2147483648.0f)) return INT_MAX;
        return up > 0.0f ? static_cast<int>(up) : 0;
    }

    static void SecondsToCharArray(int seconds, std::span<char, kLength> text) {
        const int t = std::clamp(seconds, 0, kLargestSeconds);
        text[0] = static_cast<char>('0' + t / 600);
        text[1] = static_cast<char>('0' + t / 60 - (t / 600) * 10);
        text[2] = ':';
        text[3] = static_cast<char>('0' + (t % 60) / 10);
        text[4] = static_cast<char>('0' + (t % 60) % 10);
    }
};
