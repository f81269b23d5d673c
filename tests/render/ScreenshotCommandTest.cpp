// The screenshot command as a player's machine runs it: the real executable, the real content, SDL's
// offscreen driver. The picture must be the field: grass colours over most of the frame.

#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ScreenshotCommandTest, TheFirstFramesShowMostlyGrass) {
    TempDir dir;
    std::string shot = dir.File("shot.png");
    std::string command = std::string("SDL_VIDEODRIVER=offscreen '") + MOWFIELD_EXECUTABLE +
                          "' --frames 2 --size 320x180 --screenshot '" + shot + "' --data-dir '" +
                          dir.File("data") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    auto bytes = Files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes);
    std::string error;
    auto picture = ImageIO::DecodePng(*bytes, &error);
    ASSERT_TRUE(picture) << error;
    int green = 0;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x) {
            const uint8_t* p = picture->Pixel(x, y);
            if (p[1] > p[0] && p[1] > p[2]) ++green;
        }
    EXPECT_GT(green, picture->Width() * picture->Height() / 2) << "green pixels: " << green;
}

} // namespace
