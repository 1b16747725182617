#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "grain_tools/core/round_scale.h"

namespace ft {
namespace {

struct RoundCase {
    double max, min;
    double roundedMax, roundedMin;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.max << " / " << c.min; }

class RoundScaleMaxTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundScaleMaxTest, RoundsMaximumUpAndMinimumDown) {
    const RoundCase& c = GetParam();
    Scale_Rounding r;
    r.Round_Max = c.max;
    r.Round_Min = c.min;
    RoundScaleMax(r);
    EXPECT_NEAR(r.Round_Max, c.roundedMax, c.roundedMax * 1e-12) << "max " << c.max;
    EXPECT_NEAR(r.Round_Min, c.roundedMin, c.roundedMin * 1e-12 + 1e-300) << "min " << c.min;
}

// Maximum: the next of 1, 2, 5, 10 x 10^k above it (an exact step moves up one).
// Minimum: the largest step strictly below 80 % of it, 0 when none is.
INSTANTIATE_TEST_SUITE_P(Steps, RoundScaleMaxTest, ::testing::Values(
    RoundCase{137, 12, 200, 5},       // 9.6 -> 5
    RoundCase{480, 2, 500, 1},        // 1.6 -> 1
    RoundCase{500, 100, 1000, 50},    // 80 -> 50
    RoundCase{95, 1.25, 100, 0},      // exactly 1 -> no step below
    RoundCase{100, 0.5, 200, 0.2},    // 0.4 -> 0.2
    RoundCase{0.3, 3000, 0.5, 2000},  // 2400 -> 2000
    RoundCase{0, 0, 1E-11, 0},        // nothing found: exponent -11
    RoundCase{1, 30, 2, 20},          // 24 -> 20
    RoundCase{7.5, 7, 10, 5},         // 5.6 -> 5
    RoundCase{2, 6.5, 5, 5},          // 5.2 -> 5
    RoundCase{0.05, 0.05, 0.1, 0.02}, // 0.04 -> 0.02
    RoundCase{2345.6, 400, 5000, 200} // 320 -> 200
));

class RoundScaleMaxFineSteps : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundScaleMaxFineSteps, RoundsMaximumUpInOneToEightMinimumAsBefore) {
    const RoundCase& c = GetParam();
    Scale_Rounding r;
    r.Round_Max = c.max;
    r.Round_Min = c.min;
    RoundScaleMax(r, kStepsOneToEight);
    EXPECT_NEAR(r.Round_Max, c.roundedMax, c.roundedMax * 1e-12) << "max " << c.max;
    EXPECT_NEAR(r.Round_Min, c.roundedMin, c.roundedMin * 1e-12 + 1e-300) << "min " << c.min;
}

// Maximum: the next of 1, 2, 3, 4, 5, 8, 10 x 10^k above it, always strictly up.
INSTANTIATE_TEST_SUITE_P(Steps, RoundScaleMaxFineSteps, ::testing::Values(
    RoundCase{80.1, 12, 100, 5},      // 9.6 -> 5
    RoundCase{99, 125, 100, 0},       // 100 -> no step below
    RoundCase{100, 0, 200, 0},
    RoundCase{500, 30, 800, 20},
    RoundCase{0.25, 1, 0.3, 0.5},
    RoundCase{29.9, 3.2, 30, 2},
    RoundCase{31, 700, 40, 500},
    RoundCase{45, 2.6, 50, 2},
    RoundCase{7.9, 1.3, 8, 1},
    RoundCase{0, 7, 1E-11, 5},
    RoundCase{1E+10, 1E+9, 0, 5E+8}   // beyond the exponents looked at: no step
));

TEST(RoundScaleMax, StepsOfOneTwoFiveAreTheDefault) {
    for (double max : {0.0, 0.3, 1.0, 137.0, 480.0, 999.0, 1E+10}) {
        Scale_Rounding a, b;
        a.Round_Max = b.Round_Max = max;
        a.Round_Min = b.Round_Min = max / 3;
        RoundScaleMax(a);
        RoundScaleMax(b, kStepsOneTwoFive);
        EXPECT_EQ(a, b) << max;
    }
}

TEST(RoundScaleMax, KeepsTheMinimumsWorkValues) {
    Scale_Rounding r;
    r.Round_Max = 137;
    r.Round_Min = 12;
    RoundScaleMax(r);
    EXPECT_EQ(r.Round_Work_1, 0);  // 9.6 lies in 1..10
    EXPECT_EQ(r.Round_Work_2, 5);
    EXPECT_NEAR(r.Round_Work_3, 9.6, 1e-12);
}

struct PlainCase {
    double value;
    std::string text;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.text; }

class PlainDecimalTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainDecimalTest, WritesWithoutExponent) {
    EXPECT_EQ(plainDecimal(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, PlainDecimalTest, ::testing::Values(
    PlainCase{200, "200"}, PlainCase{1000, "1000"}, PlainCase{0.5, "0.5"},
    PlainCase{1E-11, "0.00000000001"}, PlainCase{2E+10, "20000000000"},
    PlainCase{0.01 * 5, "0.05"}, PlainCase{0, "0"}, PlainCase{-12.5, "-12.5"},
    PlainCase{123.456, "123.456"}));

}  // namespace
}  // namespace ft
