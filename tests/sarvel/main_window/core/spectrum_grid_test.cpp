// The spectrum grid and its kernel. Expected values were worked out with a separate
// script of the same rules (python3), not taken from this code's output.
#include "sarvel/main_window/core/spectrum_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace ft {
namespace {

// One row of the rounding table: the input and the integer nearestEven must return. Exact halves
// go to the even neighbour on both signs (2.5 to 2, -1.5 to -2). Any value off a half rounds to
// the nearest integer (2.5001 to 3, -3.2 to -3).
struct RoundCase {
    double x;
    int expected;
};
class NearestEvenTest : public ::testing::TestWithParam<RoundCase> {};
TEST_P(NearestEvenTest, HalvesGoToTheEvenNeighbour) { EXPECT_EQ(nearestEven(GetParam().x), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Table, NearestEvenTest,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                                           RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{2.4999, 2},
                                           RoundCase{2.5001, 3}, RoundCase{600, 600}, RoundCase{-3.2, -3}));

// One row of the caption table. axisMaximumFromCaption reads the number the caption starts with
// and ignores what follows, so "250 Ma" gives 250. A comma ends the number, so "1,5" gives 1. A
// caption with no leading number, the empty one included, gives 0.
struct CaptionCase {
    const char* caption;
    double expected;
};
class AxisCaptionTest : public ::testing::TestWithParam<CaptionCase> {};
TEST_P(AxisCaptionTest, NumberAtTheStartOfTheCaption) {
    EXPECT_DOUBLE_EQ(axisMaximumFromCaption(GetParam().caption), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, AxisCaptionTest,
                         ::testing::Values(CaptionCase{"500", 500}, CaptionCase{"12.5", 12.5},
                                           CaptionCase{"250 Ma", 250}, CaptionCase{"abc", 0}, CaptionCase{"", 0},
                                           CaptionCase{"1,5", 1}));

// At axis maximum 400 one grid position is one Ma, so the centre is position 100 and sigma is 10
// positions. The peak is 1 / (10 sqrt(6.283186)), and position 110, one sigma out, holds the peak
// times exp(-0.5).
TEST(GrainCurve, OneGrainIsANormalCurveOnTheGrid) {
    // Age 100 Ma, error 10 Ma, axis maximum 400: centre 100, sigma 10 positions.
    SpectrumCurve c{};
    ASSERT_TRUE(addGrainCurve(c, {100, 10, 1}, {1, false, 400}));
    EXPECT_NEAR(c[100], 0.039894225840659096, 1e-15);
    EXPECT_NEAR(c[110], 0.024197071117859747, 1e-15);
    EXPECT_NEAR(c[160], 6.075882514842291e-10, 1e-22);  // six sigmas: the last step
    EXPECT_NEAR(c[40], 6.075882514842291e-10, 1e-22);
    // Nothing is written past six sigmas, which is why the sum over all positions falls just short
    // of 1.
    EXPECT_EQ(c[161], 0);
    EXPECT_EQ(c[39], 0);
    EXPECT_NEAR(std::accumulate(c.begin(), c.end(), 0.0), 0.9999999434410941, 1e-13);
}

TEST(GrainCurve, KernelConstantIsTheStoredOne) {
    // The peak of a grain of sigma 1 position is 1 / sqrt(6.283186), not 1 / sqrt(2 pi).
    SpectrumCurve c{};
    addGrainCurve(c, {200, 1, 1}, {1, false, 400});
    EXPECT_DOUBLE_EQ(c[200], 1 / std::sqrt(6.283186));
    // The stored constant differs from 2 pi by enough to change the double, so the two peaks are
    // not equal.
    EXPECT_NE(c[200], 1 / std::sqrt(2 * M_PI));
}

TEST(GrainCurve, HalfPositionsGoToEvenPositionsAndTheLastWriteWins) {
    // Centre 100.5, sigma 2: 100.5 and 99.5 both round to 100 (the second step's value
    // stays), 101.5 and 102.5 both to 102; odd positions get nothing.
    SpectrumCurve c{};
    addGrainCurve(c, {100.5, 2, 1}, {1, false, 400});
    // Each position keeps the value of the step farther from the centre. c[100] holds 99.5's
    // value, one position out: exp(-1/8) / (2 sqrt(6.283186)). c[102] holds 102.5's value, two
    // positions out (exp(-0.5) times the peak), and c[98] holds 97.5's, three out.
    EXPECT_NEAR(c[100], 0.17603265367695992, 1e-15);
    EXPECT_NEAR(c[102], 0.12098535558929875, 1e-15);
    EXPECT_NEAR(c[98], 0.06475879426260604, 1e-15);
    EXPECT_NEAR(c[96], 0.00876414976359132, 1e-15);
    for (int odd : {95, 97, 99, 101, 103, 105}) EXPECT_EQ(c[odd], 0) << odd;
}

TEST(GrainCurve, GrainBeyondTheGridAddsOnlyWhatReachesBack) {
    // Age 700 at M = 400 (1.75 x M), sigma 20: only positions 580..600 receive values.
    SpectrumCurve c{};
    addGrainCurve(c, {700, 20, 1}, {1, false, 400});
    EXPECT_EQ(c[579], 0);
    // c[580] is six sigmas left of 700, so it is exp(-18) times the peak 1 / (20 sqrt(6.283186)).
    // c[600] is five sigmas left, exp(-12.5) times the peak. The kernel never writes past 600.
    EXPECT_NEAR(c[580], 3.0379412574211456e-10, 1e-22);
    EXPECT_NEAR(c[600], 7.433597163835755e-08, 1e-20);
    for (int l = 601; l <= kSpectrumLast; ++l) EXPECT_EQ(c[l], 0);
}

// With weighting on, each grain's curve is multiplied by its weight, so weights 1 and 3 give four
// times one grain. With weighting off, each grain counts once whatever its weight, which gives
// twice.
TEST(GrainCurve, WeightsScaleTheCurveOnlyWhenWeighted) {
    SpectrumCurve one{}, weighted{}, plain{};
    addGrainCurve(one, {150, 12, 1}, {1, false, 400});
    addGrainCurve(weighted, {150, 12, 1}, {1, true, 400});
    addGrainCurve(weighted, {150, 12, 3}, {1, true, 400});
    addGrainCurve(plain, {150, 12, 1}, {1, false, 400});
    addGrainCurve(plain, {150, 12, 3}, {1, false, 400});
    for (int l : {120, 150, 170}) {
        EXPECT_DOUBLE_EQ(weighted[l], 4 * one[l]) << l;
        EXPECT_DOUBLE_EQ(plain[l], 2 * one[l]) << l;
    }
}

TEST(GrainCurve, WidthFactorAndAxisMaximumScaleTheSpread) {
    // M = 200 doubles the grid: age 50 at position 100; error 5 with factor 2 gives
    // sigma 2 * 5 * 2 = 20 positions.
    SpectrumCurve c{};
    addGrainCurve(c, {50, 5, 1}, {2, false, 200});
    EXPECT_NEAR(c[100], 1 / (20 * std::sqrt(6.283186)), 1e-15);
    // Position 120 lies one sigma (20 positions) right of the centre, hence the exp(-0.5) factor.
    EXPECT_NEAR(c[120], std::exp(-0.5) / (20 * std::sqrt(6.283186)), 1e-15);
}

// A grain and settings that addGrainCurve must refuse: it returns false and leaves the curve as it
// was, which the marker at position 5 checks. The NaN weight case is refused with weighting on.
struct SkipCase {
    const char* name;
    KernelGrain grain;
    KernelSettings settings;
};
class SkippedGrainTest : public ::testing::TestWithParam<SkipCase> {};
TEST_P(SkippedGrainTest, AddsNothing) {
    SpectrumCurve c{};
    c[5] = 1;
    EXPECT_FALSE(addGrainCurve(c, GetParam().grain, GetParam().settings));
    SpectrumCurve expected{};
    expected[5] = 1;
    EXPECT_EQ(c, expected);
}
INSTANTIATE_TEST_SUITE_P(Table, SkippedGrainTest,
                         ::testing::Values(SkipCase{"zero_error", {100, 0, 1}, {1, false, 400}},
                                           SkipCase{"negative_error", {100, -5, 1}, {1, false, 400}},
                                           SkipCase{"zero_axis", {100, 5, 1}, {1, false, 0}},
                                           SkipCase{"negative_axis", {100, 5, 1}, {1, false, -400}},
                                           SkipCase{"nan_error", {100, NAN, 1}, {1, false, 400}},
                                           SkipCase{"nan_weight", {100, 5, NAN}, {1, true, 400}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GrainCurve, NegativeAgeStaysInsideTheGrid) {
    // A centre left of 0 stores nothing at negative positions; the tail from 0 on is kept.
    SpectrumCurve c{};
    ASSERT_TRUE(addGrainCurve(c, {-10, 10, 1}, {1, false, 400}));
    // Position 0 lies one sigma right of the centre at -10 and position 10 two sigmas, giving
    // exp(-0.5) and exp(-2) times the peak.
    EXPECT_NEAR(c[0], std::exp(-0.5) / (10 * std::sqrt(6.283186)), 1e-15);
    EXPECT_NEAR(c[10], std::exp(-2.0) / (10 * std::sqrt(6.283186)), 1e-15);
}

// findPeaks keeps only positions higher than both neighbours, so the equal pair at 20 and 21 gives
// no peak. Each peak becomes an age as position times the axis maximum over 400: position 10 at
// maximum 500 gives 12.5, and position 400 gives 500. The peaks come out in ascending order.
TEST(Peaks, StrictLocalMaximaOnly) {
    SpectrumCurve c{};
    c[10] = 1;                // peak at 10
    c[20] = 2, c[21] = 2;     // plateau: not a peak
    c[399] = 1, c[400] = 3;   // peak at 400 against 401 = 0
    c[1] = 5;                 // peak at 1 (0 and 2 lower)
    const auto peaks = findPeaks(c, 500);
    ASSERT_EQ(peaks.size(), 3u);
    EXPECT_DOUBLE_EQ(peaks[0], 1 * 500 / 400.0);
    EXPECT_DOUBLE_EQ(peaks[1], 10 * 500 / 400.0);
    EXPECT_DOUBLE_EQ(peaks[2], 500);
}

// curveMaximum gives 4 here, and scalingFactor turns it into 200 / 4 = 50. scaleCurve multiplies
// the curve in place and keeps the unscaled values in raw when raw is given. It fills cum with the
// running sum over positions 1 to 600: 50, then 250, then 250 + 2 x 50 = 350 at 600. Positions
// past 400 therefore still enter the sum.
TEST(Scaling, MaximumGivesFactorAndRunningSum) {
    SpectrumCurve c{}, cum{}, raw{};
    c[1] = 1, c[2] = 4, c[500] = 2;
    const double f = scalingFactor(curveMaximum(c));
    EXPECT_DOUBLE_EQ(f, 50);
    scaleCurve(c, cum, f, &raw);
    EXPECT_DOUBLE_EQ(raw[2], 4);
    EXPECT_DOUBLE_EQ(c[2], 200);
    EXPECT_DOUBLE_EQ(cum[1], 50);
    EXPECT_DOUBLE_EQ(cum[2], 250);
    EXPECT_DOUBLE_EQ(cum[600], 350);
}

// curveMaximum looks no further than position 400, so values only at 450 give a maximum of 0.
// scalingFactor then returns 0 instead of dividing by it, and scaling empties both the curve and
// its running sum.
TEST(Scaling, ZeroMaximumLeavesTheCurveAtZero) {
    // A grain beyond the axis gives values only above 400: the visible maximum is 0.
    SpectrumCurve c{}, cum{};
    c[450] = 3;
    const double f = scalingFactor(curveMaximum(c));
    EXPECT_EQ(f, 0);
    scaleCurve(c, cum, f);
    EXPECT_EQ(c[450], 0);
    EXPECT_EQ(cum[600], 0);
}

// copyCurveEdges copies position 1 into 0 and position 600 into 601 and 602; 603 is left
// untouched.
TEST(Scaling, EdgesRepeatTheirNeighbours) {
    SpectrumCurve c{};
    c[1] = 7, c[600] = 9;
    copyCurveEdges(c);
    EXPECT_EQ(c[0], 7);
    EXPECT_EQ(c[601], 9);
    EXPECT_EQ(c[602], 9);
    EXPECT_EQ(c[603], 0);
}

// One row of the percent table: an index and the whole percent that the running sum at that index
// makes of the total at 600. An index of -4 gives 0 and an index of 900 gives 100.
struct PercentCase {
    int index;
    long long expected;
};
class CumulativePercentTest : public ::testing::TestWithParam<PercentCase> {};
TEST_P(CumulativePercentTest, WholePercentBelowThePosition) {
    SpectrumCurve cum{};
    for (int l = 1; l <= 600; ++l) cum[l] = l * 0.25;  // total 150
    EXPECT_EQ(cumulativePercent(cum, GetParam().index), GetParam().expected);
}
// 100 * l * 0.25 / 150 = l / 6, cut down: 299 -> 49, 300 -> 50, 0 -> 0, 600 -> 100.
INSTANTIATE_TEST_SUITE_P(Table, CumulativePercentTest,
                         ::testing::Values(PercentCase{0, 0}, PercentCase{5, 0}, PercentCase{6, 1},
                                           PercentCase{299, 49}, PercentCase{300, 50}, PercentCase{600, 100},
                                           PercentCase{-4, 0}, PercentCase{900, 100}));

// An all-zero running sum gives 0 instead of dividing by a zero total.
TEST(CumulativePercent, ZeroTotalGivesZero) {
    SpectrumCurve cum{};
    EXPECT_EQ(cumulativePercent(cum, 300), 0);
}

}  // namespace
}  // namespace ft
