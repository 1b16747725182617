// The sample's spectrum: recomputation, scaling, peaks, outside count, drawing.
#include "sarvel/main_window/core/age_spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "spectrum_fixture.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::recordedLines;
using test::SpectrumGrain;
using test::spectrumState;

// Matches a whole recorded command string exactly, not a substring.
bool hasLine(MainRecordingPort& port, const std::string& box, const std::string& line) {
    const auto lines = port.surfaces[box].lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The text check is case-sensitive: it catches NaN and Inf but not nan or inf.
bool allFinite(MainRecordingPort& port, const std::string& box) {
    for (const auto& l : recordedLines(port, box))
        if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) || !std::isfinite(l.y2)) return false;
    const std::string& t = port.surfaces[box].text();
    return t.find("NaN") == std::string::npos && t.find("Inf") == std::string::npos;
}

// Each test gets a fresh recording port, so captions, visibility and surfaces start empty.
class SpectrumPlotTest : public ::testing::Test {
protected:
    MainRecordingPort port;
};

// Age 100 with error 10 on a 400 axis: grid position equals age, so the error spans 10 positions.
TEST_F(SpectrumPlotTest, SingleGrainPeaksAtTwoHundred) {
    auto d = spectrumState({{100, 10}});
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    const Spectrum_Model& sp = d->spectrum;
    EXPECT_DOUBLE_EQ(sp.Spe_Curve[100], 200);
    // The raw value at the peak is the normal density at its mean, 1 / (10 × √(2π)) ≈ 0.0398942.
    // The drawn curve is scaled so this peak reaches 200.
    EXPECT_NEAR(sp.Spe_Curve_Raw[100], 0.039894225840659096, 1e-15);
    EXPECT_NEAR(sp.Spe_Curve[110], 200 * std::exp(-0.5), 1e-12);
    EXPECT_EQ(sp.Spe_Scale_Max, 400);
    EXPECT_EQ(sp.Spe_Peak_Count, 1);
    EXPECT_EQ(port.captions["lblSP(0)"], "Peak:");
    EXPECT_EQ(port.captions["lblSP(1)"], "100.0\r");
    // A full run clears Spe_Recalc. The redraw test below depends on this.
    EXPECT_FALSE(d->flags.Spe_Recalc);
    EXPECT_FALSE(port.visible["lblSP(4)"]);
    EXPECT_FALSE(port.visible["lblSP(2)"]);
    // Density mode: 600 segments, the one into position 100 ends at (100, 200).
    const auto lines = recordedLines(port, "pictSPE");
    EXPECT_EQ(lines.size(), 601u);  // the tick and the chain
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.x2 == 100 && l.y2 == 200; }),
              lines.end());
    for (const char* c : {"lblSPCut(0)", "lblSPCut(1)", "lblSPProc(0)", "lblSPProc(1)"}) EXPECT_FALSE(port.visible[c]);
    EXPECT_EQ(port.surfaces["pictSPE"].lines().at(1), "cls");  // after the axis set its scale
    // The bar histogram follows.
    EXPECT_EQ(d->bars.Bar_Counts[11], 1);
}

TEST_F(SpectrumPlotTest, WeightedGrainsContributeInProportion) {
    // Equal errors 100 positions apart (beyond six sigmas): heights 1 : 3.
    auto d = spectrumState({{100, 10, 1}, {200, 10, 3}});
    d->speOptions.Spe_Weighted = 1;
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    // The heavier grain sets the maximum of 200, and the lighter one gets a third of it.
    EXPECT_DOUBLE_EQ(d->spectrum.Spe_Curve[200], 200);
    EXPECT_NEAR(d->spectrum.Spe_Curve[100], 200.0 / 3, 1e-12);
    EXPECT_EQ(port.captions["lblSP(0)"], "Peaks:");
    EXPECT_EQ(port.captions["lblSP(1)"], "100.0\r200.0\r");
}

TEST_F(SpectrumPlotTest, GrainWithoutSpreadIsSkipped) {
    auto one = spectrumState({{100, 10}});
    auto withZero = spectrumState({{100, 10}, {150, 0}});
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*one, port);
    MainRecordingPort other;
    loadedWindow(other, "400");
    frmMain::SPcalculatePlot(*withZero, other);
    // A zero error contributes nothing to the curve. It also leaves no non-finite coordinate or
    // NaN text on the plot.
    EXPECT_EQ(one->spectrum.Spe_Curve, withZero->spectrum.Spe_Curve);
    EXPECT_TRUE(allFinite(other, "pictSPE"));
}

TEST_F(SpectrumPlotTest, WidthLabelShownOnlyForOtherFactors) {
    auto d = spectrumState({{100, 10}});
    // With the state's default factor, the first test finds lblSP(4) hidden. A factor of 1.5 makes
    // the error 10 × 1.5 = 15 positions wide.
    d->speOptions.Spe_StDev = 1.5;
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_TRUE(port.visible["lblSP(4)"]);
    EXPECT_EQ(port.captions["lblSP(4)"], "St. dev.: 1.5");
    // Sigma 15 positions: the curve at one sigma is exp(-1/2) of the peak.
    EXPECT_NEAR(d->spectrum.Spe_Curve[115], 200 * std::exp(-0.5), 1e-12);
}

TEST_F(SpectrumPlotTest, OnlyTheEightYoungestPeaksAreListed) {
    std::vector<SpectrumGrain> g;
    // Nine grains at 20, 60, …, 340 Ma with error 5 lie 40 apart, eight errors, so each gives its
    // own peak. The count keeps all nine, but the caption lists only the youngest eight.
    for (int k = 0; k < 9; ++k) g.push_back({20.0 + 40 * k, 5});
    auto d = spectrumState(g);
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_EQ(d->spectrum.Spe_Peak_Count, 9);
    EXPECT_EQ(port.captions["lblSP(0)"], "Peaks:");
    EXPECT_EQ(port.captions["lblSP(1)"], "20.0\r60.0\r100.0\r140.0\r180.0\r220.0\r260.0\r300.0\r");
    // One line of 23 units per peak, at the list's place in the box (240 twips down,
    // clear of the unit-ratio tick).
    const auto& place = port.boxPlaces["lblSP(1)"];
    ASSERT_EQ(place.size(), 4u);
    EXPECT_DOUBLE_EQ(place[3], 23 * 9);
    // The box is 4550 twips wide for 400 units and 2340 tall for 220 units, with y counted upward.
    // So 3840 twips across gives about 337.6, and 240 twips down gives 220 − 22.56 ≈ 197.44.
    EXPECT_NEAR(place[0], 3840 / 4550.0 * 400, 1e-12);
    EXPECT_NEAR(place[1], 220 - 240 / 2340.0 * 220, 1e-12);
    EXPECT_NEAR(place[2], 455 / 4550.0 * 400, 1e-12);
}

// One row of the outside-count table. speLog picks the log axis, shownMin is both the axis minimum
// and the lblSpe1 caption, and pctFalse appends the "% false!" note.
struct OutsideCase {
    const char* name;
    int speLog;
    const char* shownMin;
    bool pctFalse;
    const char* caption;  // "" = hidden
};
class OutsideCountTest : public ::testing::TestWithParam<OutsideCase> {};
TEST_P(OutsideCountTest, GrainsAtTheMaximumAndBelowTheLogMinimumCount) {
    // Ages 30, 100, 400 (= M), 700 and a deselected 500.
    auto d = spectrumState({{30, 3}, {100, 10}, {400, 20}, {700, 30}, {500, 20, 1, true}}, GetParam().speLog);
    d->spectrum.Spe_Pct_False = GetParam().pctFalse;
    // The same string feeds the state and the window, so the minimum the plot reads and the
    // minimum shown agree.
    d->speOptions.Spe_Log_Min = std::atof(GetParam().shownMin);  // the axis writes it into lblSpe1
    MainRecordingPort port;
    loadedWindow(port, "400", GetParam().shownMin);
    frmMain::SPcalculatePlot(*d, port);
    const std::string expected = GetParam().caption;
    EXPECT_EQ(port.visible["lblSP(2)"], !expected.empty());
    if (!expected.empty()) {
        EXPECT_EQ(port.captions["lblSP(2)"], expected);
    }
}
// The two log rows differ only in the minimum: at 50 the 30 Ma grain is added to the count, and at
// 10 it is not.
INSTANTIATE_TEST_SUITE_P(
    Table, OutsideCountTest,
    ::testing::Values(OutsideCase{"linear", 0, "0", false, "3 data outside!"},
                      OutsideCase{"linear_false", 0, "0", true, "3 data outside!  % false!"},
                      OutsideCase{"log_min_50", 1, "50", false, "4 data outside!"},
                      OutsideCase{"log_min_10", 1, "10", false, "3 data outside!"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OutsideCount, NoneInsideHidesTheLabel) {
    auto d = spectrumState({{100, 10}});
    MainRecordingPort port;
    loadedWindow(port, "400");
    // The label is preset visible, so the test proves the call actively hides it.
    port.visible["lblSP(2)"] = true;
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_FALSE(port.visible["lblSP(2)"]);
    EXPECT_EQ(d->spectrum.Spe_N_Outside, 0);
}

TEST_F(SpectrumPlotTest, NothingVisibleLeavesTheCurvesAtZero) {
    // Every grain beyond the axis: no visible maximum, no running total.
    auto d = spectrumState({{800, 10}}, 0, 0, 2);
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    // The check covers every grid position from 0 to 605 inclusive, past the 600 that are drawn.
    for (int l = 0; l <= 605; ++l) ASSERT_EQ(d->spectrum.Spe_Curve[l], 0) << l;
    EXPECT_EQ(d->spectrum.Spe_Cum[600], 0);
    EXPECT_EQ(d->spectrum.Spe_Peak_Count, 0);
    EXPECT_TRUE(allFinite(port, "pictSPE"));
    // The tick and the flat density chain; no cumulative chain.
    EXPECT_EQ(recordedLines(port, "pictSPE").size(), 601u);
}

TEST_F(SpectrumPlotTest, EmptyAxisCaptionDrawsNoCurve) {
    auto d = spectrumState({{100, 10}}, 0, 0, 2);
    // With an empty axis caption, no segment is drawn at all, and the text stays free of NaN and
    // Inf.
    loadedWindow(port, "");
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_TRUE(recordedLines(port, "pictSPE").empty());
    EXPECT_TRUE(allFinite(port, "pictSPE"));
}

TEST_F(SpectrumPlotTest, CumulativeCurveReachesTheTopAtSixHundred) {
    auto d = spectrumState({{100, 10}, {300, 20}}, 0, 0, 1);
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    const auto lines = recordedLines(port, "pictSPE");
    ASSERT_EQ(lines.size(), 601u);  // tick and the running sum only
    // The running sum ends at grid position 600, at the box top of 220 units.
    EXPECT_DOUBLE_EQ(lines.back().x2, 600);
    EXPECT_NEAR(lines.back().y2, 220, 1e-12);
    // A point inside the axis still lies below the top, because the 300 Ma grain's tail has not
    // been fully summed there.
    EXPECT_LT(lines[400].y2, 220);
}

TEST_F(SpectrumPlotTest, RedrawWithoutRecomputationKeepsCurvesAndPeaks) {
    auto d = spectrumState({{100, 10}, {250, 10}});
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    const SpectrumCurve before = d->spectrum.Spe_Curve;
    const std::string first = port.surfaces["pictSPE"].text();
    // A grain changed without Spe_Recalc changes nothing on the plot.
    d->spectrum.Stat_Age[1] = 50;
    // Clearing the recording makes the second run's text comparable to the first.
    port.surfaces["pictSPE"].clearRecording();
    frmMain::SPcalculatePlot(*d, port);
    EXPECT_EQ(d->spectrum.Spe_Curve, before);
    EXPECT_EQ(port.captions["lblSP(1)"], "100.0\r250.0\r");
    EXPECT_EQ(port.surfaces["pictSPE"].text(), first);
}

TEST_F(SpectrumPlotTest, UnitRatioTickInBrownThenBlack) {
    auto d = spectrumState({{100, 10}});
    d->stats.Unit_Ratio_Age = 100;
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    const auto lines = port.surfaces["pictSPE"].lines();
    // The slice skips entry 0 and starts at the cls entry, then covers the thick tick at 100 and
    // the return to width 1.
    const std::vector<std::string> head(lines.begin() + 1, lines.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"cls", "forecolor qb6", "drawwidth 5", "line 100 215 100 220 line fore",
                                              "forecolor qb0", "drawwidth 1", "line 0 0 1 0 line fore"}));
}

TEST_F(SpectrumPlotTest, FixedSpectrumIsStretchedToTheCurrentAxis) {
    auto d = spectrumState({{100, 10}}, 0, 0, 0);
    d->fixedSpectrum.Fix_N = 5;
    d->fixedSpectrum.Fix_Scale_Max = 500;
    // Every fixed position holds 1, so each fixed segment is drawn at height 1.
    for (int l = 1; l <= 605; ++l) d->fixedSpectrum.Fix_Curve[l] = 1;
    loadedWindow(port, "1000");
    frmMain::SPcalculatePlot(*d, port);
    // &HFFFF00 is the palette's light cyan.
    EXPECT_TRUE(hasLine(port, "pictSPE", "forecolor qb11"));
    EXPECT_TRUE(hasLine(port, "pictSPE", "drawwidth 2"));
    // Taken at 500, shown at 1000: half as wide.
    EXPECT_TRUE(hasLine(port, "pictSPE", "line 299.5 1 300 1 line fore"));
    EXPECT_FALSE(hasLine(port, "pictSPE", "line 599.5 1 600 1 line fore"));
}

TEST_F(SpectrumPlotTest, LogAxisHasNeitherTickNorFixedSpectrum) {
    auto d = spectrumState({{100, 10}}, 1, 0, 2);
    d->fixedSpectrum.Fix_N = 5;
    d->fixedSpectrum.Fix_Scale_Max = 400;
    d->stats.Unit_Ratio_Age = 100;
    d->speOptions.Spe_Log_Min = 10;
    // On this log axis from 10 to 1000, the middle column lies at log₁₀ 100 = 2, halfway between 1
    // and 3.
    loadedWindow(port, "1000", "10");
    frmMain::SPcalculatePlot(*d, port);
    const std::string& t = port.surfaces["pictSPE"].text();
    EXPECT_EQ(t.find("forecolor"), std::string::npos);
    EXPECT_EQ(t.find("drawwidth"), std::string::npos);
    // 400 columns of the density and 400 of the running sum, column by column.
    const auto lines = recordedLines(port, "pictSPE");
    // There are 400 columns with two segments each, density first. Column 199 is the middle one,
    // and its density segment is lines[398].
    ASSERT_EQ(lines.size(), 800u);
    EXPECT_EQ(lines[0].x1, 0);
    EXPECT_EQ(lines[1].x1, 0);
    EXPECT_EQ(lines[799].x2, 400);
    // The middle column (100 Ma) reads grid position 40 of the curve computed at 1000.
    EXPECT_DOUBLE_EQ(lines[398].y2, d->spectrum.Spe_Curve[40]);
    EXPECT_DOUBLE_EQ(lines[398].y2, 200);
}

}  // namespace
}  // namespace ft
