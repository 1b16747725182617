#include "sarvel/statistics/core/chi_square_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/sarvel/statistics/core/statistics_samples.h"

namespace ft {
namespace {

using Row = std::array<const char*, 10>;

void expectTable(const Adatok1& d, const std::vector<Row>& rows) {
    const auto& t = d.chiTable.Chi_Table;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(chiCellText(t[c][r + 1]), rows[r][c - 1]) << "row " << r + 1 << " column " << c;
    // Rows past the listed ones are empty texts.
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(t[c][rows.size() + 1], Value(std::string())) << "column " << c;
}

// Youngest first, the later of two equal ages first, the rejected grain 8 left out; the
// zero-track first row has no probability and no sum age yet; the last row fails at 1 %.
TEST(ChiSquareTable, ExampleAZetaSample) {
    auto d = testing::exampleA();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    expectTable(*d, {
        {"2", "0", "15", "0", "15", "0.0", "0.0", "---", ">        ", ">        "},
        {"7", "18", "60", "18", "75", "64.5", "17.5", "3.8", "51.6", "13.6"},
        {"1", "12", "30", "30", "105", "85.8", "29.5", "7.1", "61.4", "12.8"},
        {"5", "5", "10", "35", "115", "107.1", "58.8", "10.9", "65.4", "12.8"},
        {"4", "10", "20", "45", "135", "107.1", "41.6", "13.0", "71.6", "12.5"},
        {"3", "25", "40", "70", "175", "133.6", "34.3", "5.6", "85.8", "12.4"},
        {"6", "40", "35", "110", "210", "242.3", "56.6", "0.0", ">        106.1", ">        12.9"},
    });
    const std::array<int, 8> crystals{0, 2, 7, 1, 5, 4, 3, 6};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(w.Row_Crystal[r], crystals[r]);
    EXPECT_EQ(w.Row_Crystal[8], 0);
}

// The composite's sum age is the mean of the shown ages (61.25 shows as 61.3) and its
// error column stays empty.
TEST(ChiSquareTable, ExampleBCompositeFile) {
    auto d = testing::compositeB();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    expectTable(*d, {
        {"5", "8", "25", "8", "25", "39.0", "15.1", " --- ", ">        39.0", ">        "},
        {"4", "30", "62", "38", "87", "55.0", "11.0", "37.0", "47.0", ""},
        {"1", "15", "30", "53", "117", "61.3", "18.0", "63.0", "51.8", ""},
        {"2", "22", "40", "75", "157", "67.5", "17.8", "73.1", "55.7", ""},
        {"3", "9", "12", "84", "169", "93.3", "41.7", "69.2", "63.2", ""},
    });
}

// The window keeps its own ratio sum: the statistics' Ratio_Sum stays.
TEST(ChiSquareTable, SampleRatioSumUntouched) {
    auto d = testing::exampleA();
    const double before = d->ages.Ratio_Sum;
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    EXPECT_EQ(d->ages.Ratio_Sum, before);
}

// Two crystals of one ratio: a chi-square of 0 is certain to be exceeded (100 %).
TEST(ChiSquareTable, ZeroChiSquarePassesWithHundredPercent) {
    auto d = testing::makeSample(testing::zetaCalibration(), {{5, 5, 10}, {7, 7, 10}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    EXPECT_EQ(chiCellText(d->chiTable.Chi_Table[kChiProbability][2]), "100.0");
    EXPECT_EQ(chiCellText(d->chiTable.Chi_Table[kChiSumAge][2]).rfind('>', 0), std::string::npos);
}

// A listed crystal without induced tracks gives no mean age: "---", never inf or NaN.
TEST(ChiSquareTable, ZeroNiShowsDashes) {
    auto d = testing::makeSample(testing::zetaCalibration(), {{5, 10, 10}, {7, 9, 10}, {60, 0, 10}});
    for (int i = 1; i <= 3; ++i) d->grains.Gr_Age[i] = 10.0 * i;  // the age equation fails on Ni = 0
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 10; ++c) {
            const std::string s = chiCellText(d->chiTable.Chi_Table[c][r]);
            EXPECT_EQ(s.find("inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("Inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("NaN"), std::string::npos) << s;
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        }
    EXPECT_EQ(chiCellText(d->chiTable.Chi_Table[kChiSumAge][3]), ">        ---");
}

// A rebuild empties rows that are no longer listed.
TEST(ChiSquareTable, RebuildEmptiesOldRows) {
    auto d = testing::exampleA();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    d->grains.Reject_Flag[6] = 1;
    d->grains.N_Accepted = 6;
    frmCHI_SQ::buildTable(*d, w);
    EXPECT_EQ(d->chiTable.Chi_Table[kChiCrystal][7], Value(std::string()));
    EXPECT_EQ(w.Row_Crystal[7], 0);
}

}  // namespace
}  // namespace ft
