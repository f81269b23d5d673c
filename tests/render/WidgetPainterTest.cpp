#include "render/WidgetPainter.h"

#include "platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A font that cannot be read stops the start with a message naming it, before any drawing is set up.
TEST(WidgetPainterTest, RefusesAMissingOrBrokenFontNamingTheFile) {
    TempDir dir;
    std::string notAFont = dir.File("DejaVuSans.ttf");
    std::vector<uint8_t> text(64, 'x');
    ASSERT_TRUE(Files::WriteAllBytes(notAFont, text));
    for (const std::string& path : {dir.File("missing.ttf"), notAFont}) {
        std::string error;
        EXPECT_EQ(WidgetPainter::Create(path, &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

} // namespace
