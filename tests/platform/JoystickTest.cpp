/*
 * Checks both ways Joystick gets its axis values: fed through SetAxes or read from an installed
 * JoystickSource. The two replace each other, since feeding values removes the source. Either way,
 * values outside the unit range are clamped on reading. The state is shared by the process, so the
 * fixture resets it after each test.
 */
#include "platform/Joystick.h"

#include "platform/JoystickSource.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
class FixedSource : public JoystickSource {
public:
    float horizontal = 0, vertical = 0;
    // Any id other than HORIZONTAL reads as vertical.
    float Axis(int axisId) const override { return axisId == Joystick::HORIZONTAL ? horizontal : vertical; }
};

class JoystickTest : public ::testing::Test {
protected:
    void TearDown() override { Joystick::SetAxes(0, 0); } // process-wide: leave it centred
};

TEST_F(JoystickTest, FedValuesAreReadByNameAndByIdAndClampedToTheUnitRange) {
    // A value that is not a number reads as 0 and leaves the other axis alone.
    const struct {
        float h, v, expectedH, expectedV;
    } cases[] = {
        {0.25f, -0.5f, 0.25f, -0.5f},
        {3.0f, -7.0f, 1.0f, -1.0f},
        {std::nanf(""), 1.0f, 0.0f, 1.0f},
    };
    const int horizontal = Joystick::AxisId("Horizontal");
    for (const auto& c : cases) {
        Joystick::SetAxes(c.h, c.v);
        EXPECT_FLOAT_EQ(Joystick::GetAxis(horizontal), c.expectedH);
        EXPECT_FLOAT_EQ(Joystick::GetAxis("Horizontal"), c.expectedH);
        EXPECT_FLOAT_EQ(Joystick::GetAxis("Vertical"), c.expectedV);
    }
}

TEST_F(JoystickTest, AnInstalledSourceIsReadLiveUntilValuesAreFedAgain) {
    FixedSource source;
    Joystick::SetAxes(0.5f, 0.5f);
    Joystick::SetSource(&source);
    // Changed after SetSource, so a copy taken at installation would fail here.
    source.horizontal = -0.75f;
    source.vertical = 2.0f;
    EXPECT_FLOAT_EQ(Joystick::GetAxis("Horizontal"), -0.75f);
    EXPECT_FLOAT_EQ(Joystick::GetAxis("Vertical"), 1.0f);

    Joystick::SetAxes(0.1f, 0.2f);
    EXPECT_EQ(Joystick::Source(), nullptr);
    EXPECT_FLOAT_EQ(Joystick::GetAxis("Horizontal"), 0.1f);
    EXPECT_FLOAT_EQ(Joystick::GetAxis("Vertical"), 0.2f);
}

TEST_F(JoystickTest, AnUnknownAxisNameIsRefused) {
    // Names are case-sensitive.
    EXPECT_THROW(Joystick::AxisId("horizontal"), std::invalid_argument);
    EXPECT_THROW(Joystick::GetAxis("Fire1"), std::invalid_argument);
}
} // namespace
