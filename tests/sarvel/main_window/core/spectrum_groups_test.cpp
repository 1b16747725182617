// The second sample's and the chi-square group's curves beside the sample's.
#include "sarvel/main_window/core/spectrum_groups.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sarvel/main_window/core/age_spectrum.h"
#include "spectrum_fixture.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::recordedLines;
using test::spectrumState;

// Fills one chi-square table row the way the group calculation reads it. Column 1 holds the
// grain's slot, and columns 6 and 7 hold the listed age and error as text. The group curve is
// built from these listed values, not from the grain's own.
void tableRow(Adatok1& d, int row, int slot, const char* age, const char* err) {
    d.chiTable.Chi_Table[1][row] = Value(double(slot));
    d.chiTable.Chi_Table[6][row] = Value(age);
    d.chiTable.Chi_Table[7][row] = Value(err);
}

// Counts the lines recorded on the given box whose rest field equals rest; it is used to count the
// group's coloured segments.
int countLines(MainRecordingPort& port, const std::string& box, const std::string& rest) {
    const auto lines = recordedLines(port, box);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.rest == rest; }));
}

// Each test gets a fresh recording port, so no caption, visibility or drawn line carries over.
class GroupCurveTest : public ::testing::Test {
protected:
    MainRecordingPort port;
};

TEST_F(GroupCurveTest, HigherSecondSampleSetsTheCommonScale) {
    // Sample: one grain at 100 Ma; second file: two grains at 250 Ma, same error.
    auto d = spectrumState({{100, 10}, {250, 10}, {250, 10}});
    // With N_Crystals_First at 1, only the first grain is the sample's and the other two come from
    // the second file. Their combined height sets the common scale, so the second curve peaks at
    // 200 and the sample at 100.
    d->second.N_Crystals_First = 1;
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    const Spectrum_Model& sp = d->spectrum;
    EXPECT_DOUBLE_EQ(sp.Spe_Curve_2[250], 200);
    EXPECT_DOUBLE_EQ(sp.Spe_Curve[100], 100);  // lower by the ratio of the maxima
    EXPECT_EQ(sp.Spe_Curve[250], 0);           // the second file's grains are not the sample's
    EXPECT_DOUBLE_EQ(sp.Spe_Max, sp.Spe_Max_2);
    EXPECT_EQ(sp.Spe_Curve_2[0], sp.Spe_Curve_2[1]);
    EXPECT_EQ(sp.Spe_Curve_2[602], sp.Spe_Curve_2[600]);
    EXPECT_EQ(sp.Spe_Peak_Count, 1);  // the peak list stays the sample's
    // Drawn first, in light magenta, under the sample's curve.
    const auto lines = port.surfaces["pictSPE"].lines();
    // The second curve is drawn in colour qb13 as 600 segments, after which the colour changes to
    // qb0 for the sample.
    const auto magenta = std::find(lines.begin(), lines.end(), "forecolor qb13");
    const auto black = std::find(lines.begin(), lines.end(), "forecolor qb0");
    ASSERT_NE(magenta, lines.end());
    EXPECT_EQ(*(magenta + 601), "forecolor qb0");
    EXPECT_LT(magenta - lines.begin(), black - lines.begin() + 2000);
    // 600 segments of the second curve, one tick, then 600 segments of the sample's curve.
    EXPECT_EQ(recordedLines(port, "pictSPE").size(), 1201u);  // second curve, tick, sample curve
}

TEST_F(GroupCurveTest, LowerSecondSampleKeepsTheSampleAtTwoHundred) {
    // Two sample grains at 100 Ma against one second-file grain make the sample the higher curve,
    // so it stays at 200 and the second curve drops to 100. The second curve's running sum ends at
    // the sum of its positions 1 to 600.
    auto d = spectrumState({{100, 10}, {100, 10}, {250, 10}});
    d->second.N_Crystals_First = 2;
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_DOUBLE_EQ(d->spectrum.Spe_Curve[100], 200);
    EXPECT_DOUBLE_EQ(d->spectrum.Spe_Curve_2[250], 100);
    EXPECT_DOUBLE_EQ(d->spectrum.Spe_Cum_2[600], [&] {
        double s = 0;
        for (int l = 1; l <= 600; ++l) s += d->spectrum.Spe_Curve_2[l];
        return s;
    }());
}

TEST_F(GroupCurveTest, GroupOfAllGrainsLiesOnTheSampleCurve) {
    auto d = spectrumState({{100, 10}, {250, 20}});
    tableRow(*d, 1, 1, "100.0", "10.0");
    tableRow(*d, 2, 2, "250.0", "20.0");
    d->chiTable.Chi_Pass_N = "2";
    loadedWindow(port, "400");
    port.visible["lblSP(3)"] = true;
    frmMain::SPcalculatePlot(*d, port);
    // A group holding every grain with the same ages and errors matches the sample curve position
    // for position. The caption shows the group's count. The group is drawn as 600 segments, each
    // carrying colour qb10, with no change of the pen colour.
    EXPECT_EQ(d->spectrum.Chi_Curve, d->spectrum.Spe_Curve);
    EXPECT_EQ(port.captions["lblSP(3)"], "2");
    EXPECT_EQ(countLines(port, "pictSPE", "line qb10"), 600);
    EXPECT_EQ(port.surfaces["pictSPE"].text().find("forecolor qb10"), std::string::npos);
}

TEST_F(GroupCurveTest, ListedAgesOfOneDecimalAreUsed) {
    // The table lists 100.04 as "100.0": the group curve is centred at 100 exactly.
    auto d = spectrumState({{100.04, 10}});
    tableRow(*d, 1, 1, "100.0", "10.0");
    d->chiTable.Chi_Pass_N = "1";
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    // Setting Spe_Max to one grain's raw height makes the group factor 200 / Spe_Max give 200 at
    // position 100. That holds only if the group grain is centred exactly at 100, as the listed
    // "100.0" is.
    d->spectrum.Spe_Max = 0.039894225840659096;  // one grain's raw height at sigma 10
    frmMain::SPcalculateCHIpass(*d, port);
    EXPECT_NEAR(d->spectrum.Chi_Curve[100], 200, 1e-12);
}

TEST_F(GroupCurveTest, ZeroAgeRowsAndDeselectedGrainsAreSkipped) {
    // The row of age 0.0 adds nothing, so position 5 stays 0. The third grain, marked deselected
    // in the fixture, adds to neither curve, so both curves agree at 150, where only the 100 Ma
    // grain's tail reaches.
    auto d = spectrumState({{0, 5}, {100, 10}, {150, 10, 1, true}});
    tableRow(*d, 1, 1, "0.0", "5.0");
    tableRow(*d, 2, 2, "100.0", "10.0");
    tableRow(*d, 3, 3, "150.0", "10.0");
    d->chiTable.Chi_Pass_N = "3";
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    frmMain::SPcalculateCHIpass(*d, port);
    // Only the grain of 100 Ma (raw height 1 / (10 sqrt(6.283186))), to the sample's scale.
    EXPECT_NEAR(d->spectrum.Chi_Curve[100], 0.039894225840659096 * 200 / d->spectrum.Spe_Max, 1e-12);
    EXPECT_EQ(d->spectrum.Chi_Curve[5], 0);
    EXPECT_EQ(d->spectrum.Chi_Curve[150], d->spectrum.Spe_Curve[150]);
}

TEST_F(GroupCurveTest, PlotFromTheChiSquareWindowDrawsOverWithoutClearing) {
    auto d = spectrumState({{100, 10}, {250, 20}});
    tableRow(*d, 1, 1, "100.0", "10.0");
    d->chiTable.Chi_Pass_N = "1";
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    port.surfaces["pictSPE"].clearRecording();
    // Called alone after a full plot, SPcalculateCHIpass shows the count label with the group's
    // count. It draws the group's 600 segments over the picture without clearing it.
    frmMain::SPcalculateCHIpass(*d, port);
    EXPECT_TRUE(port.visible["lblSP(3)"]);
    EXPECT_EQ(port.captions["lblSP(3)"], "1");
    const auto lines = port.surfaces["pictSPE"].lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "cls"), 0);
    EXPECT_EQ(countLines(port, "pictSPE", "line qb10"), 600);
    // Scaled to the sample's maximum: the sample's peak is 200 at 100 Ma.
    EXPECT_DOUBLE_EQ(d->spectrum.Chi_Curve[100], d->spectrum.Spe_Curve[100]);
}

TEST_F(GroupCurveTest, GroupWithASecondSampleIsBroughtDownToTwoHundred) {
    // The group holds two grains at 100 Ma where the sample has one; with a second file
    // appended its own maximum limits it to 200.
    auto d = spectrumState({{100, 10}, {300, 10}});
    // Both table rows point at slot 1, so the group holds two grains at 100 Ma. With a second file
    // present, the group's own maximum brings it to 200, the same height as the sample's single
    // grain.
    d->second.N_Crystals_First = 1;
    tableRow(*d, 1, 1, "100.0", "10.0");
    tableRow(*d, 2, 1, "100.0", "10.0");
    d->chiTable.Chi_Pass_N = "2";
    loadedWindow(port, "400");
    port.visible["lblSP(3)"] = true;
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_DOUBLE_EQ(d->spectrum.Chi_Curve[100], 200);
    EXPECT_DOUBLE_EQ(d->spectrum.Spe_Curve[100], 200);
}

TEST_F(GroupCurveTest, LogAxisKeepsTheColours) {
    auto d = spectrumState({{100, 10}, {200, 20}}, 1, 0, 0);
    d->second.N_Crystals_First = 1;
    tableRow(*d, 1, 1, "100.0", "10.0");
    d->chiTable.Chi_Pass_N = "1";
    // With these fixture settings and the captions "1000" and "10", each curve is drawn in 400
    // segments. The colour order is unchanged: qb13 for the second curve, then qb0.
    loadedWindow(port, "1000", "10");
    port.visible["lblSP(3)"] = true;
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_EQ(countLines(port, "pictSPE", "line qb10"), 400);
    const auto lines = port.surfaces["pictSPE"].lines();
    const auto magenta = std::find(lines.begin(), lines.end(), "forecolor qb13");
    ASSERT_NE(magenta, lines.end());
    EXPECT_EQ(*(magenta + 401), "forecolor qb0");
}

TEST_F(GroupCurveTest, ZeroErrorListedRowDrawsNothingUnfinite) {
    auto d = spectrumState({{100, 10}});
    // The kernel refuses a listed error of 0.0, so the group curve stays zero at every position
    // from 0 to 605 and no NaN reaches the drawing.
    tableRow(*d, 1, 1, "100.0", "0.0");
    d->chiTable.Chi_Pass_N = "1";
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    frmMain::SPcalculateCHIpass(*d, port);
    for (int l = 0; l <= 605; ++l) ASSERT_EQ(d->spectrum.Chi_Curve[l], 0) << l;
    EXPECT_EQ(port.surfaces["pictSPE"].text().find("NaN"), std::string::npos);
}

}  // namespace
}  // namespace ft
