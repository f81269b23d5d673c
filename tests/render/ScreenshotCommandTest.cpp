// The screenshot command as a player's machine runs it: the real executable, the real content, SDL's
// offscreen driver. The picture must be the field: grass colours over most of the frame.

#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Renders `frames` frames of the real game into a PNG through the offscreen driver and decodes it.
std::optional<Texture> Screenshot(const TempDir& dir, const std::string& name, int frames, bool autoplay) {
    std::string shot = dir.File(name + ".png");
    std::string command = std::string("SDL_VIDEODRIVER=offscreen '") + MOWFIELD_EXECUTABLE + "' --frames " +
                          std::to_string(frames) + (autoplay ? " --autoplay" : "") +
                          " --size 320x180 --screenshot '" + shot + "' --data-dir '" + dir.File(name + "-data") +
                          "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "failed: " << command;
        return std::nullopt;
    }
    auto bytes = Files::ReadAllBytes(shot);
    if (!bytes) {
        ADD_FAILURE() << "no picture at " << shot;
        return std::nullopt;
    }
    std::string error;
    auto picture = ImageIO::DecodePng(*bytes, &error);
    if (!picture) ADD_FAILURE() << error;
    return picture;
}

template <class Test> int CountPixels(const Texture& picture, Test test) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (test(picture.Pixel(x, y))) ++count;
    return count;
}

bool IsGreen(const uint8_t* p) { return p[1] > p[0] && p[1] > p[2]; }

// Mowed ground is the grass colour darkened towards earth: dull, not bright, never bluish. Standing
// blades are saturated, the sky and the fences bright.
bool LooksMowed(const uint8_t* p) {
    int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
    return high > 30 && high < 170 && (high - low) * 2 < high && p[2] * 4 < p[0] * 3;
}

bool IsWater(const uint8_t* p) { return p[2] > p[0] + 40 && p[2] > p[1]; }
bool IsBoards(const uint8_t* p) { return p[0] > p[2] + 25 && p[1] > p[2] && p[0] > 90; }

// A run starts on the base, which sets off across the water towards the first field.
TEST(ScreenshotCommandTest, TheFirstFramesShowTheBaseOnTheWater) {
    TempDir dir;
    auto picture = Screenshot(dir, "first", 2, false);
    ASSERT_TRUE(picture);
    const int area = picture->Width() * picture->Height();
    EXPECT_GT(CountPixels(*picture, IsWater), area / 6) << "the water around the base";
    EXPECT_GT(CountPixels(*picture, IsBoards), area / 6) << "the deck's boards";
}

// The driver rides to the field and drives in through the gate: just inside it the field stands uncut; three
// seconds of mowing later a mowed path is in view (the paths and stones of the field look alike in both, so
// the count is compared, not taken alone).
TEST(ScreenshotCommandTest, AfterAutoplayTheFrameShowsMowedGroundAlongThePath) {
    TempDir dir;
    auto still = Screenshot(dir, "entering", 700, true);
    auto driven = Screenshot(dir, "driven", 900, true);
    ASSERT_TRUE(still && driven);
    int mowedStill = CountPixels(*still, LooksMowed);
    int mowedDriven = CountPixels(*driven, LooksMowed);
    EXPECT_GT(mowedDriven, 3 * mowedStill + driven->Width() * driven->Height() / 100)
        << "mowed-looking pixels: " << mowedDriven << " after mowing, " << mowedStill << " entering";
    EXPECT_GT(CountPixels(*driven, IsGreen), driven->Width() * driven->Height() / 2) << "still mostly grass";
}

} // namespace
