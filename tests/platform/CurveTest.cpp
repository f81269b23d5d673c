/*
 * Checks curve evaluation against values worked out by hand: linear and eased presets, free
 * tangents, degenerate key sets and insertion. Between keys the curve is a cubic Hermite segment,
 * and outside them it holds the nearest end value. Most cases go through one table helper that
 * names the failing case.
 */
#include "platform/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {
struct Case {
    const char* what;
    float time;
    float expected;
};

void ExpectCases(const Curve& curve, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.what << " t=" << c.time;
}
} // namespace

// A quarter of the way through the 2 s span is time 0.5, giving 2.5 of 10; times outside the span
// are not extrapolated.
TEST(CurveTest, LinearIsExactAtKeysBetweenThemAndClampedOutside) {
    ExpectCases(Curve::Linear(0.0f, 0.0f, 2.0f, 10.0f), {
                                                            {"first key", 0.0f, 0.0f},
                                                            {"last key", 2.0f, 10.0f},
                                                            {"a quarter", 0.5f, 2.5f},
                                                            {"half", 1.0f, 5.0f},
                                                            {"before", -3.0f, 0.0f},
                                                            {"after", 7.0f, 10.0f},
                                                        });
}

// At s = 0.25 the formula gives 0.1875 - 0.03125 = 0.15625, times 10 is 1.5625; the slow end
// mirrors it as 10 - 1.5625.
TEST(CurveTest, EaseInOutStartsAndEndsFlatAndPassesHalfWayAtTheMiddle) {
    // Hermite with zero tangents is 3s^2 - 2s^3.
    ExpectCases(Curve::EaseInOut(0.0f, 0.0f, 1.0f, 10.0f), {
                                                               {"middle", 0.5f, 5.0f},
                                                               {"slow start", 0.25f, 1.5625f},
                                                               {"slow end", 0.75f, 8.4375f},
                                                               {"after", 1.5f, 10.0f},
                                                           });
}

// Keys are given as time, value, in tangent, out tangent. A segment uses the out tangent of its
// left key and the in tangent of its right key, each multiplied by the segment's length.
TEST(CurveTest, TangentsShapeEachSegmentScaledByItsLength) {
    // s = 0.5 in a segment of length 2: 0.125 * 2 * outTangent(2) + 0.5 * 4 - 0.125 * 2 * inTangent(0) = 2.5
    Curve curve({{2.0f, 4.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f, 2.0f}, {3.0f, 1.0f, -3.0f, 0.0f}}); // unsorted
    ExpectCases(curve, {
                           {"key given second, sorted first", 0.0f, 0.0f},
                           {"middle key exact", 2.0f, 4.0f},
                           {"first segment", 1.0f, 2.5f},
                           // s = 0.5, span 1: 0.5*4 + 0.125*(-1) + 0.5*1 - 0.125*(-3) = 2.75
                           {"second segment", 2.5f, 2.75f},
                           {"last key", 3.0f, 1.0f},
                       });
}

TEST(CurveTest, DegenerateCurvesStayFinite) {
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.0f) << "empty";
    // With one key there is no segment, so its steep tangents must not tilt the result.
    Curve single({{1.0f, 7.0f, 5.0f, 5.0f}});
    EXPECT_EQ(single.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(9.0f), 7.0f);
    Curve step = Curve::Linear(1.0f, 2.0f, 1.0f, 8.0f); // both keys at one time
    // The segment has zero length, so dividing by it has to be avoided: earlier times give the
    // first value, and the shared time itself already gives the second.
    EXPECT_EQ(step.Evaluate(0.5f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 8.0f);
    EXPECT_EQ(step.Evaluate(1.5f), 8.0f);
    // NaN compares false with everything, so it could slip past both range checks; the expected
    // result is the first key's value.
    EXPECT_EQ(Curve::Linear(0, 3, 1, 4).Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
}

TEST(CurveTest, AddKeyKeepsTheKeysInTimeOrder) {
    Curve curve = Curve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    // Inserted between the existing keys at 0 and 2, so it must land at index 1 rather than at the
    // end.
    curve.AddKey({1.0f, 5.0f, 0.0f, 0.0f});
    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_EQ(curve.KeyAt(1).time, 1.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 5.0f, 1e-6f);
}
