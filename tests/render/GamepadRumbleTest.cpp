#include "app/GamepadRumble.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(GamepadRumbleTest, PlaysTheVibratingSegmentsAtTheStrongestAmplitude) {
    struct Case {
        std::vector<long> timings;
        std::vector<int> amplitudes;
        uint16_t strength;
        uint32_t durationMs;
    };
    const Case cases[] = {
        {{0, 30}, {0, 40}, 40 * 0xFFFF / 255, 30},         // the game's pulse: no delay, 30 ms at 40
        {{100, 20, 50, 20}, {0, 255, 0, 128}, 0xFFFF, 40}, // pauses are waited out, not rumbled
        {{0, 0}, {0, 40}, 0, 0},                           // nothing long enough to feel
        {{50}, {0}, 0, 0},                                 // silence
        {{}, {}, 0, 0},
        {{60000}, {200}, 200 * 0xFFFF / 255, GamepadRumble::kMaxDurationMs},
    };
    for (const Case& c : cases) {
        GamepadRumble rumble = GamepadRumble::For(c.timings, c.amplitudes);
        EXPECT_EQ(rumble.strength, c.strength);
        EXPECT_EQ(rumble.durationMs, c.durationMs);
    }
}

} // namespace
