// Geometry of the spectrum's curves, tick, rays and cursor labels.
#include "sarvel/main_window/core/spectrum_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sarvel/main_window/core/spectrum_grid.h"

namespace ft {
namespace {

// The view is shown max 1000 and computed max 500, so each grid position maps to x = l * 500 /
// 1000. 601 values give 600 segments, each running from one position's curve value to the next.
TEST(LinearChain, SixHundredSegmentsStretchedByTheAxisRatio) {
    SpectrumCurve c{};
    for (int l = 0; l <= 600; ++l) c[l] = l;
    // Computed at S = 500, shown at M = 1000: position l at x = l / 2.
    const SpectrumAxisView v{1000, 500, 0, 400};
    const auto segs = linearChain(c, linearXPerPosition(v));
    ASSERT_EQ(segs.size(), 600u);
    EXPECT_EQ(segs[0], (Segment{0, 0, 0.5, 1}));
    EXPECT_EQ(segs[599], (Segment{299.5, 599, 300, 600}));
}

// A non-finite value removes both segments ending at it: 600 - 2 - 2 = 596.
TEST(LinearChain, NonFiniteValuesAreLeftOut) {
    SpectrumCurve c{};
    c[10] = NAN;
    c[20] = INFINITY;
    // Positions 10 and 20 each spoil the two segments that touch them.
    EXPECT_EQ(linearChain(c, 1).size(), 596u);
}

// The x per position is the fixed scale max over the shown max, 500 / 1000 = 0.5. A shown max of 0
// gives 0 rather than a division.
TEST(FixedCurve, TakenAtHalfTheAxisIsDrawnAtHalfTheWidth) {
    // Fixed at 500, now shown at 1000 (recomputed there, S = M): x = l * 0.5.
    EXPECT_DOUBLE_EQ(fixedXPerPosition(500, {1000, 1000, 0, 400}), 0.5);
    EXPECT_DOUBLE_EQ(fixedXPerPosition(500, {0, 1000, 0, 400}), 0);
}

// The y scale makes cum[600] reach the box top, 220, so 300 maps to 110. An all-zero curve yields
// no scale.
TEST(CumulativeCurve, TotalReachesTheTopAtSixHundred) {
    SpectrumCurve cum{};
    for (int l = 1; l <= 600; ++l) cum[l] = l;
    const auto y = cumulativeY(cum);
    ASSERT_TRUE(y);
    EXPECT_DOUBLE_EQ((*y)(cum[600]), 220);
    EXPECT_DOUBLE_EQ((*y)(cum[300]), 110);
    EXPECT_FALSE(cumulativeY(SpectrumCurve{}));
}

// Column c of 400 maps to age 10^(lg min + c / 400 * (lg max - lg min)), then to grid position age
// * 400 / computed max. Column 200 gives 100 * 400 / 1000 = 40.
TEST(LogAxis, MiddleColumnOfTenToThousandIsAHundredYears) {
    // 10 .. 1000 Ma, computed at 1000: the middle column is 100 Ma, grid position 40.
    const SpectrumAxisView v{1000, 1000, 10, 400};
    const auto p = logColumnPosition(v, 200);
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, 40, 1e-12);
    EXPECT_EQ(nearestEven(*p), 40);
    // First column of 10 .. 1000 computed at 500: 10^(1 + 2/400) * 400 / 500.
    EXPECT_NEAR(*logColumnPosition({1000, 500, 10, 400}, 1), 8.092635634079185, 1e-12);
}

// Column 400 is age 1000, and 1000 * 400 / 100 = 4000 is capped at 600.
TEST(LogAxis, PositionsBeyondTheGridStopAtSixHundred) {
    // Computed at 100, shown up to 1000: the old columns read position 600.
    EXPECT_DOUBLE_EQ(*logColumnPosition({1000, 100, 10, 400}, 400), 600);
}

struct BadLogCase {
    SpectrumAxisView v;
};
class BadLogAxisTest : public ::testing::TestWithParam<BadLogCase> {};
// A minimum of zero or below, a zero shown max or a zero computed max each give no column position
// and an empty chain.
TEST_P(BadLogAxisTest, NoColumnsAndNoSegments) {
    EXPECT_FALSE(logColumnPosition(GetParam().v, 10));
    EXPECT_TRUE(logChain(SpectrumCurve{}, GetParam().v).empty());
}
INSTANTIATE_TEST_SUITE_P(Table, BadLogAxisTest,
                         ::testing::Values(BadLogCase{{1000, 1000, 0, 400}}, BadLogCase{{1000, 1000, -5, 400}},
                                           BadLogCase{{0, 1000, 10, 400}}, BadLogCase{{1000, 0, 10, 400}}));

// The chain draws one segment per column step, reading the curve at each column's grid position.
// Column 0 is 10 * 400 / 1000 = 4; column 400 is 400.
TEST(LogAxis, ColumnsReadTheLinearGrid) {
    SpectrumCurve c{};
    for (int l = 0; l <= 600; ++l) c[l] = l;
    const SpectrumAxisView v{1000, 1000, 10, 400};
    const auto segs = logChain(c, v);
    ASSERT_EQ(segs.size(), 400u);
    // Column 0 is 10 Ma = position 4; column 200 is position 40; column 400 is 400.
    EXPECT_EQ(segs[0].x1, 0);
    EXPECT_EQ(segs[0].y1, 4);
    EXPECT_EQ(segs[199].y2, 40);
    EXPECT_EQ(segs[399].y2, 400);
}

// The tick is placed at 250 * 400 / 500 = 200 and spans y 215..220 at the box top. An axis max of
// 0 gives no tick.
TEST(UnitRatioTick, AtTheAgeOfEqualDensities) {
    EXPECT_EQ(*unitRatioTick(250, 500), (Segment{200, 215, 200, 220}));
    EXPECT_FALSE(unitRatioTick(250, 0));
}

// For age 200 with central 100, ln(200 / 100) = ln 2 sets dy. The scales 20 and 2 set the divisors
// in dx = 45 and dy = 155.958.
TEST(AgeRay, DirectionByTheRadialScales) {
    Radial_Model r;
    r.RAD_Central = 100;
    r.RAD_X_Max = 20;
    r.RAD_Y_Range = 2;
    const auto d = ageRayDirection(200, r);
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->dx, 45, 1e-12);                 // 10 * 90 / 20
    EXPECT_NEAR(d->dy, 155.9581156259877, 1e-12);  // 10 * ln 2 * 90 / 4
    // The reference age itself lies on the horizontal.
    EXPECT_NEAR(ageRayDirection(100, r)->dy, 0, 1e-12);
}

struct NoRayCase {
    double age, central, xMax, yRange;
};
class NoRayTest : public ::testing::TestWithParam<NoRayCase> {};
TEST_P(NoRayTest, NoDirection) {
    Radial_Model r;
    r.RAD_Central = GetParam().central;
    r.RAD_X_Max = GetParam().xMax;
    r.RAD_Y_Range = GetParam().yRange;
    EXPECT_FALSE(ageRayDirection(GetParam().age, r));
}
// Each row zeroes or negates one input: age 0 or -5, or a zero central age, X max or Y range.
// Every such row gives no direction.
INSTANTIATE_TEST_SUITE_P(Table, NoRayTest,
                         ::testing::Values(NoRayCase{0, 100, 20, 2}, NoRayCase{-5, 100, 20, 2},
                                           NoRayCase{200, 0, 20, 2}, NoRayCase{200, 100, 0, 2},
                                           NoRayCase{200, 100, 20, 0}));

// Direction (30, 40) is scaled to radius 100, giving (60, 80). Offset from the origin (0, 50), the
// ray's start is (60, 130). A zero direction has no length and gives no ray.
TEST(AgeRay, RayRunsFromTheArcToTheOrigin) {
    const auto s = rayFromArc(30, 40);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->x1, 60);  // radius 100 along (3, 4)
    EXPECT_DOUBLE_EQ(s->y1, 130);
    EXPECT_EQ(s->x2, 0);
    EXPECT_EQ(s->y2, 50);
    EXPECT_FALSE(rayFromArc(0, 0));
}

struct LabelCase {
    double x, width;
    bool mirrored;
    double left;
};
class CursorLabelTest : public ::testing::TestWithParam<LabelCase> {};
TEST_P(CursorLabelTest, CentredAndPushedInsideAtTheYoungEnd) {
    EXPECT_DOUBLE_EQ(cursorLabelLeft(GetParam().x, GetParam().width, GetParam().mirrored), GetParam().left);
}
// Unmirrored, left = x - width / 2, never below 0: 100 gives 80, and 10 gives 0 instead of -10.
// Only the young end is clamped, so 390 gives 370 and the label ends at 410.
INSTANTIATE_TEST_SUITE_P(Table, CursorLabelTest,
                         ::testing::Values(LabelCase{100, 40, false, 80}, LabelCase{10, 40, false, 0},
                                           LabelCase{390, 40, false, 370},  // may run past the old end
                                           LabelCase{100, 40, true, 120}, LabelCase{10, 40, true, 40},
                                           LabelCase{390, 40, true, 410}));

}  // namespace
}  // namespace ft
