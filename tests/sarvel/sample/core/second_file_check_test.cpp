// The checks of the comparison window's OK: mineral, then zeta and RhoD within 5 %.
#include <gtest/gtest.h>

#include "sarvel/sample/core/second_file_check.h"

namespace ft {
namespace {

// The first value is the base of the percentage, the second the one compared with it.
struct PercentCase {
    const char* name;
    double first, second;
    bool differs;
};

class FivePercentRule : public ::testing::TestWithParam<PercentCase> {};

// Differs only when the gap exceeds 5 % of the first value; exactly 5 % (15 of 300) still counts
// as equal.
TEST_P(FivePercentRule, RelativeToTheFirstValue) {
    const PercentCase c = GetParam();
    EXPECT_EQ(differsByMoreThan5Percent(c.first, c.second), c.differs);
}

// Zeros: two zeros do not differ, a zero first value against a non-zero second does, and a zero
// second value is a 100 % gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, FivePercentRule,
    ::testing::Values(PercentCase{"Equal", 300, 300, false},
                      PercentCase{"ExactlyFivePercentHigher", 300, 315, false},  // 15 / 300
                      PercentCase{"ExactlyFivePercentLower", 300, 285, false},
                      PercentCase{"FivePointThreeHigher", 300, 316, true},       // 16 / 300 = 0.0533
                      PercentCase{"SixPercentLower", 300, 282, true},
                      PercentCase{"FourPointSevenLower", 300, 286, false},       // 14 / 300 = 0.0467
                      PercentCase{"SmallValuesUnder", 0.95, 0.99, false},        // 0.04 / 0.95 = 0.0421
                      PercentCase{"SmallValuesOver", 0.95, 1.0, true},           // 0.05 / 0.95 = 0.0526
                      PercentCase{"FirstZeroSecondZero", 0, 0, false},
                      PercentCase{"FirstZeroSecondNot", 0, 1, true},
                      PercentCase{"SecondZero", 300, 0, true}),
    [](const ::testing::TestParamInfo<PercentCase>& p) { return std::string(p.param.name); });

// The loaded sample every comparison starts from: Apatite, zeta 300, RhoD 1.
Calibration_Record loaded() {
    Calibration_Record c;
    c.Mineral_Name = "Apatite";
    c.Zeta = 300;
    c.Rho_D = 1;
    return c;
}

// Builds a second-file header holding only the three compared values.
Second_File_Info second(const char* mineral, double zeta, float rhoD) {
    Second_File_Info f;
    f.Mineral_Name_2 = mineral;
    f.Zeta_2 = zeta;
    f.Rho_D_2 = rhoD;
    return f;
}

struct CompareCase {
    const char* name;
    const char* mineral;
    double zeta;
    float rhoD;
    bool mineralDiffers, zetaDiffers, rhoDDiffers;
};

class SecondFileComparison : public ::testing::TestWithParam<CompareCase> {};

// The three differences are reported independently, so a row may set any combination.
TEST_P(SecondFileComparison, NamesEachDifference) {
    const CompareCase c = GetParam();
    const SecondFileDifferences d = compareSecondFile(loaded(), second(c.mineral, c.zeta, c.rhoD));
    EXPECT_EQ(d.mineral, c.mineralDiffers);
    EXPECT_EQ(d.zeta, c.zetaDiffers);
    EXPECT_EQ(d.rhoD, c.rhoDDiffers);
}

// Mineral names compare case-sensitively, so "apatite" differs; "Both" is 6 % lower in zeta and
// about 10 % lower in RhoD.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondFileComparison,
    ::testing::Values(CompareCase{"Alike", "Apatite", 300, 1.0f, false, false, false},
                      CompareCase{"OtherMineral", "Zircon", 300, 1.0f, true, false, false},
                      CompareCase{"MineralByCase", "apatite", 300, 1.0f, true, false, false},
                      CompareCase{"Zeta", "Apatite", 316, 1.0f, false, true, false},
                      // The stored single 1.05f lies just below 1.05: within 5 %.
                      CompareCase{"RhoDAtFivePercent", "Apatite", 300, 1.05f, false, false, false},
                      CompareCase{"RhoD", "Apatite", 300, 1.06f, false, false, true},
                      CompareCase{"Both", "Apatite", 282, 0.9f, false, true, true}),
    [](const ::testing::TestParamInfo<CompareCase>& p) { return std::string(p.param.name); });

// An empty zeta counts as zero, a 100 % gap to 300.
TEST(SecondFileComparison, EmptyZetaOfTheSecondFileReadsZero) {
    Second_File_Info f = second("Apatite", 300, 1.0f);
    f.Zeta_2 = NumberOrEmpty{};
    EXPECT_TRUE(compareSecondFile(loaded(), f).zeta);
}

}  // namespace
}  // namespace ft
