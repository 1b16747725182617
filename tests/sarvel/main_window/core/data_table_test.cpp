// The Print menu's data table as text lines, and the column placement it is built
// with. The sample table was worked out by result_copy_reference.py (this folder),
// which places every item by the column rules on its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "tests/support/recording_port.h"
#include "sarvel/main_window/core/column_text.h"
#include "sarvel/main_window/core/data_table.h"
#include "zeta_sample.h"

namespace ft {
namespace {

// The sums count the accepted grains, the table lists all.
std::unique_ptr<Adatok1> sixGrainSample() { return testsample::zetaSample(testsample::kSixGrains, {4}); }

// The sums leave out grain 4 (Ns 20, Ni 40): 118 − 20 = 98 and 260 − 40 = 220. Its row is still
// listed. The date is taken from the argument, and a zero density prints as a bare 0.
TEST(DataTable, SampleTableLineByLine) {
    const auto s = sixGrainSample();
    const std::vector<std::string> expected{
        "",
        "",
        "     sample.apa        ***  SARVEL DATA PRINT  ***        5 Mar. 07",
        "     ------------------------------------------------------------------",
        "     Loc   Code   Petro   Strat",
        "      6 Apatite crystals   Sum. Ns: 98    Sum. Ni: 220 ",
        "     Zeta: 350.5 +- 12.3     Micr. grid.: 100 ",
        "     Glass: CN_5   Irrad. code: IRR-07   RhoD: 10.12    Nd: 2345 ",
        "",
        "     Cryst  Ns    Ni     A    RhoS     RhoI     Age  +-  1s      Uran.",
        "     ------------------------------------------------------------------",
        "         1   12    34    20    6.000   17.000   62.29   21.07     9.813",
        "         2    0    17    25       0     6.800      0       0      3.925",
        "         3   45    88    16   28.125   55.000   90.06   16.91    31.748",
        "         4   20    40    30    6.667   13.333   88.07   24.38     7.696",
        "         5   33    51    22   15.000   23.182  113.75   25.83    13.381",
        "         6    8    30    18    4.444   16.667   47.12   18.85     9.621",
    };
    EXPECT_EQ(dataTableLines(*s, "5 Mar. 07"), expected);
}

// Glass_Index 7 swaps the zeta line for fluence and prints Lambda F in E notation. With no grains
// the table stops after its 11 heading lines.
TEST(DataTable, ActivationMethodPrintsFluenceAndLambda) {
    Adatok1 s;
    s.calibration.Glass_Index = 7;
    s.calibration.Glass_Name = "Activation";
    s.calibration.Mineral_Name = "Zircon";
    s.calibration.Fluence = 1.25;
    s.calibration.Fluence_Err = 0.03;
    s.calibration.Grid_Area = 64;
    s.calibration.Lambda_F = 8.46e-17;
    s.header.Sample_Irr_Code = "R-12";
    const std::vector<std::string> lines = dataTableLines(s, "1 Jan. 24");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[5], "      0 Zircon crystals   Sum. Ns: 0    Sum. Ni: 0 ");
    EXPECT_EQ(lines[6], "     Fluence: 1.25 +- 0.03     Micr. grid.: 64 ");
    EXPECT_EQ(lines[7], "      Activation   Irrad. code: R-12   Lambda F: 8.46E-17 ");
}

// A composite grain-age set has no calibration method: no calibration lines.
class DataTableNoCalibration : public ::testing::TestWithParam<short> {};

// With these indexes the two calibration lines are dropped, so 11 − 2 = 9 lines, with the blank
// line and then the column headings at 6 and 7.
TEST_P(DataTableNoCalibration, PrintsNoCalibrationLines) {
    Adatok1 s;
    s.calibration.Glass_Index = GetParam();
    s.calibration.Mineral_Name = "Apatite";
    s.files.Data_File_Name = "compo.gra";
    const std::vector<std::string> lines = dataTableLines(s, "1 Jan. 24");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "     Cryst  Ns    Ni     A    RhoS     RhoI     Age  +-  1s      Uran.");
}

INSTANTIATE_TEST_SUITE_P(Indexes, DataTableNoCalibration, ::testing::Values<short>(0, 8, -1));

// Densities and U print with three decimals and ages with two. A leading zero below one is
// dropped, and U 0.0004 rounds to .000.
TEST(DataTable, ValuesBelowOneHaveNoLeadingZeroAndLargeOnesKeepTheirDigits) {
    Adatok1 s;
    s.calibration.Glass_Index = 0;
    s.grains.N_Crystals = 1;
    s.grains.Gr_Ns[1] = 3;
    s.grains.Gr_Ni[1] = 250;
    s.grains.Gr_Area[1] = 2.5f;
    s.grains.Gr_RhoS[1] = 0.5;
    s.grains.Gr_RhoI[1] = 12.345;
    s.grains.Gr_Age[1] = 0.123;
    s.grains.Gr_Age_Err[1] = 1234.5;
    s.grains.Gr_U[1] = 0.0004;
    const std::vector<std::string> lines = dataTableLines(s, "1 Jan. 24");
    // 3 ends at 15, 250 at 21, the area starts at 25; .500 ends at 36, 12.345 at 45,
    // .12 at 53, 1234.50 at 61, .000 at 71.
    EXPECT_EQ(lines.back(), "         1    3   250    2.5    .500   12.345     .12 1234.50      .000");
}

// Ns, nine digits plus its sign place, cannot fit behind the grain number. The row breaks after "
// 1", and the rest continues on the next line with the same column rules.
TEST(DataTable, ANumberTooWideForItsColumnContinuesOnTheNextLine) {
    Adatok1 s;
    s.calibration.Glass_Index = 0;
    s.grains.N_Crystals = 1;
    s.grains.Gr_Ns[1] = 123456789;  // would start at column 6, behind the grain number
    s.grains.Gr_Ni[1] = 5;
    s.grains.Gr_Area[1] = 1;
    const std::vector<std::string> lines = dataTableLines(s, "1 Jan. 24");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[9], "         1 ");
    EXPECT_EQ(lines[10].substr(0, 36), "      123456789     5    1      .000");
}

// One ColumnText rule: a name used as the test's suffix, a function that writes into a fresh
// ColumnText, and the lines it must produce.
struct ColumnCase {
    const char* name;
    void (*build)(ColumnText&);
    std::vector<std::string> expected;
};

class ColumnTextRules : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnTextRules, PlacesItemsLikeALinePrinter) {
    ColumnText t;
    GetParam().build(t);
    EXPECT_EQ(t.lines(), GetParam().expected);
}

// Worked placements: number("12") adds a sign place and a trailing blank, giving " 12 ". tab(3)
// moves to column 3, so two blanks come first. numberRightAt("123", 10) ends the digits at column
// 10, followed by a blank, while textRightAt ends at column 9. The two UTF-8 bytes of µ take one
// column, so "µm" fills two columns before tab(5).
INSTANTIATE_TEST_SUITE_P(
    Rules, ColumnTextRules,
    ::testing::Values(
        ColumnCase{"NumberHasSignAndTrailingBlank", [](ColumnText& c) { c.number("12"); c.text("x"); }, {" 12 x"}},
        ColumnCase{"NegativeNumberUsesTheSignPosition", [](ColumnText& c) { c.number("-3"); c.text("x"); }, {"-3 x"}},
        ColumnCase{"TabCountsFromOne", [](ColumnText& c) { c.tab(3); c.text("a"); }, {"  a"}},
        ColumnCase{"TabToThePositionStaysOnTheLine", [](ColumnText& c) { c.text("ab"); c.tab(3); c.text("c"); },
                   {"abc"}},
        ColumnCase{"TabBehindThePositionGoesToTheNextLine",
                   [](ColumnText& c) { c.text("abcd"); c.tab(3); c.text("c"); }, {"abcd", "  c"}},
        ColumnCase{"RightNumberEndsAtTheEdge", [](ColumnText& c) { c.numberRightAt("123", 10); },
                   {"       123 "}},
        ColumnCase{"RightTextEndsBeforeTheEdge", [](ColumnText& c) { c.textRightAt("abc", 10); }, {"      abc"}},
        ColumnCase{"ColumnBelowOneIsOne", [](ColumnText& c) { c.textRightAt("abcdef", 3); }, {"abcdef"}},
        ColumnCase{"EmptyLines", [](ColumnText& c) { c.newLine(); c.newLine(); c.text("a"); }, {"", "", "a"}},
        ColumnCase{"WideCharactersTakeOneColumn",
                   [](ColumnText& c) { c.text("\xC2\xB5m"); c.tab(5); c.text("x"); }, {"\xC2\xB5m  x"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ft
