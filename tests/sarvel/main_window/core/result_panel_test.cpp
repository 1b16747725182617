// The result panel: every caption of a computed sample against values worked out
// with tests/tools/xy_panel_reference.py, the calibration captions by glass, the
// distinction legend, the date and the kept texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "sarvel/main_window/core/result_panel.h"
#include "sarvel/main_window/core/xy_plot.h"
#include "tests/sarvel/main_window/core/xy_sample_fixture.h"

namespace ft {
namespace {

// A fixed redraw date keeps the captions independent of the clock.
constexpr CalendarDate kDay{2024, 3, 5};

// Builds the caption key of the numbered result label, e.g. data(4) gives "lblData(4)".
std::string data(int i) { return "lblData(" + std::to_string(i) + ")"; }

struct PanelCase {
    const char* name;
    std::vector<int> deselected;
    // Only the indexes listed are checked per case; those common to both cases are checked inside
    // the test.
    std::map<int, std::string> expected;  // lblData index -> caption
};
class SamplePanelTest : public testing::TestWithParam<PanelCase> {};

// The six grains through the whole recalculation, then the X-Y plot with the panel.
TEST_P(SamplePanelTest, EveryCaptionOfTheSample) {
    const PanelCase& c = GetParam();
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    // Grains listed in deselected are left out of the recalculation but still counted among the
    // crystals, as "5 (6)" shows.
    test::loadCounts(d, port, test::sixGrains(), c.deselected);
    // Stops on any message from loading, since the captions would then reflect a failed
    // calculation.
    ASSERT_TRUE(port.messages.empty()) << c.name;
    ADATOK1::XYplot(d, port, kDay);
    EXPECT_TRUE(port.messages.empty()) << c.name;
    for (const auto& [index, text] : c.expected) EXPECT_EQ(port.caption(data(index)), text) << c.name << " " << index;
    // Calibration of the zeta method, as text.
    EXPECT_EQ(port.caption(data(12)), "IRR-12");
    EXPECT_EQ(port.caption(data(18)), "CN_1");
    EXPECT_EQ(port.caption(data(19)), "5000");
    EXPECT_EQ(port.caption(data(13)), "10");
    // Value and error are joined by two spaces on each side of the sign.
    EXPECT_EQ(port.caption(data(17)), "350  ±  10");
    EXPECT_EQ(port.caption(data(29)), "0.0");  // no error of the first weighted age is computed
}

// Against "all", grain 3 carries away 295 − 265 = 30 of area at index 1, 210 − 198 = 12
// spontaneous tracks at index 2 and 355 − 315 = 40 induced tracks at index 3. Index 0 shows
// accepted (total) only when the two differ.
INSTANTIATE_TEST_SUITE_P(
    Samples, SamplePanelTest,
    testing::Values(
        PanelCase{"all",
                  {},
                  {{0, "6"},        {1, "295"},      {2, "210"},     {3, "355"},    {4, "7.119"},
                   {5, "12.034"},   {6, "0.592"},    {7, "0.564"},   {8, "0.584"},  {9, "32.739"},
                   {10, "-2.128"},  {11, "-0.83"},   {14, "8.13"},   {15, "14.91"},
                   {16, "24.72     (±  6 %)"},       {20, "102.7"},  {21, "9.5"},   {22, "97.9"},
                   {23, "11.6"},    {24, "101.5"},   {25, "10.4"},   {26, "0.586"}, {27, "-0.07"},
                   {28, "101.7"},   {30, "102.7"},   {31, "0.59"},   {32, "-0.69"}, {38, "0.10"},
                   {39, "3"}}},
        PanelCase{"grain_3_deselected",
                  {3},
                  {{0, "5 (6)"},    {1, "265"},      {2, "198"},     {3, "315"},    {4, "7.472"},
                   {5, "11.887"},   {6, "0.629"},    {7, "0.617"},   {8, "0.629"},  {9, "24.621"},
                   {10, "-1.443"},  {11, "-0.51"},   {14, "3.22"},   {15, "52.24"},
                   {16, "24.26     (±  4 %)"},       {20, "109.1"},  {21, "10.5"},  {22, "107.0"},
                   {23, "8.7"},     {24, "109.1"},   {25, "10.5"},   {26, "0.626"}, {27, "-2.53"},
                   {28, "108.6"},   {30, "108.9"},   {31, "0.63"},   {32, "-0.12"}, {38, "0.00"},
                   {39, "3"}}}),
    [](const testing::TestParamInfo<PanelCase>& p) { return std::string(p.param.name); });

// The sixth description label shows the date passed in, with the day unpadded, the month
// abbreviated with a period and a two-digit year; a second call overwrites it.
TEST(ResultPanel, DescriptionRowAndTheDateOfTheRedraw) {
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    d.header.Count_Date = "12 Jan. 99";  // the counting date is not shown
    writeResultPanel(d, port, {2007, 12, 31}, true);
    EXPECT_EQ(port.caption("lblWhat(0)"), "mk7.apa");
    EXPECT_EQ(port.caption("lblWhat(1)"), "Mecsek");
    EXPECT_EQ(port.caption("lblWhat(2)"), "MK-7");
    EXPECT_EQ(port.caption("lblWhat(3)"), "sandstone");
    EXPECT_EQ(port.caption("lblWhat(4)"), "Triassic");
    EXPECT_EQ(port.caption("lblWhat(5)"), "31 Dec. 07");
    writeResultPanel(d, port, {2024, 3, 5}, true);
    EXPECT_EQ(port.caption("lblWhat(5)"), "5 Mar. 24");
}

TEST(ResultPanel, TodayIsAValidDate) {
    // Only the ranges are checked, because the result depends on when the test runs.
    const CalendarDate t = today();
    EXPECT_GE(t.year, 2024);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    EXPECT_GE(t.day, 1);
    EXPECT_LE(t.day, 31);
}

struct GlassCase {
    short glass;
    // Only meaningful when captionsSet is true.
    bool plusMinusShown;  // lblDataName(12), when it is set at all
    bool captionsSet;
    const char* name13;
    const char* name16;
    const char* name18;
    const char* value19;
    const char* value13;
    const char* value17;
};
class CalibrationCaptionTest : public testing::TestWithParam<GlassCase> {};

TEST_P(CalibrationCaptionTest, CaptionsAndValuesByGlass) {
    const GlassCase& c = GetParam();
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    Calibration_Record& cal = d.calibration;
    cal.Glass_Index = c.glass;
    cal.Zeta = 352.5;
    cal.Zeta_Err = 12.3f;
    cal.Rho_D = 11.25;
    cal.Nd = 4876;
    cal.Fluence = 2.5;
    cal.Fluence_Err = 0.05;
    cal.Lambda_F = 8.46e-17;
    cal.Lambda_F_Err = 0.3e-17;
    // Filling these captions first lets the glass-0 case prove that the panel leaves them
    // untouched.
    for (const char* k : {"lblDataName(13)", "lblDataName(16)", "lblDataName(18)", "lblData(13)", "lblData(17)",
                          "lblData(19)"})
        port.captions[k] = "before";
    writeResultPanel(d, port, kDay, true);
    if (c.captionsSet) {
        // Checks presence first, because reading the map with [] would insert a false entry and
        // hide a visibility that was never set.
        ASSERT_EQ(port.visible.count("lblDataName(12)"), 1u);
        EXPECT_EQ(port.visible["lblDataName(12)"], c.plusMinusShown);
    } else {
        EXPECT_EQ(port.visible.count("lblDataName(12)"), 0u);
    }
    EXPECT_EQ(port.caption("lblDataName(13)"), c.name13);
    EXPECT_EQ(port.caption("lblDataName(16)"), c.name16);
    EXPECT_EQ(port.caption("lblDataName(18)"), c.name18);
    EXPECT_EQ(port.caption("lblData(19)"), c.value19);
    EXPECT_EQ(port.caption("lblData(13)"), c.value13);
    EXPECT_EQ(port.caption("lblData(17)"), c.value17);
}

// Glasses 1, 4 and 6 share the zeta captions: Rho_D goes to lblData(13), Nd to lblData(19), and
// zeta with its error to lblData(17).
GlassCase zetaGlass(short g) {
    return {g, false, true, "Irrad. code, glass:", "Zeta:", "Nd:            RhoD:", "4876", "11.25", "352.5  ±  12.3"};
}

// Glass 7 moves the fluence to lblData(19), its error to lblData(13) and λF ± error to
// lblData(17), with 0.3e-17 printed as 3E-18. Glass 0 sets neither captions nor the visibility of
// lblDataName(12).
INSTANTIATE_TEST_SUITE_P(Glasses, CalibrationCaptionTest,
                         testing::Values(zetaGlass(1), zetaGlass(4), zetaGlass(6),
                                         GlassCase{7, true, true, "Irrad. code:", "L.-F:", "Fluence (10^15):", "2.5",
                                                   "0.05", "8.46E-17  ±  3E-18"},
                                         GlassCase{0, false, false, "before", "before", "before", "before", "before",
                                                   "before"}));

struct LegendCase {
    int distinction;
    int restMode;
    bool dist, prop;
    bool rest3, rest5;  // visible "deselected" labels (by property only)
};
class DistinctionLegendTest : public testing::TestWithParam<LegendCase> {};

TEST_P(DistinctionLegendTest, FramesAndLabels) {
    const LegendCase& c = GetParam();
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    d.xyRule.XY_Distinction = c.distinction;
    d.xyOptions.XY_Rest_Mode = c.restMode;
    d.xyRule.XY_Distinct_Par = "Dpar";
    d.xyRule.XY_Cut_Value = 1.75;
    // Only the text before the run of spaces reaches lblMuticsak2, as "Goodness" below shows.
    d.xyRule.XY_Distinct_Prop = "Goodness    14";
    d.xyRule.XY_Distinct_Value = "3";
    writeResultPanel(d, port, kDay, true);
    EXPECT_EQ(port.visible["frameDist"], c.dist);
    EXPECT_EQ(port.visible["frameProp"], c.prop);
    if (c.dist) {
        EXPECT_EQ(port.caption("lblMuticsak"), "Dpar");
        EXPECT_EQ(port.caption("lblMutiMennyi"), "1.75");
    }
    if (c.prop) {
        // The property frame is moved to these fixed coordinates whenever it is shown.
        EXPECT_EQ(port.controlBounds("frameProp").left, 60);  // clear of the radial plot
        EXPECT_EQ(port.controlBounds("frameProp").top, 6852);
        EXPECT_EQ(port.caption("lblMuticsak2"), "Goodness");
        EXPECT_EQ(port.caption("lblMicsoda"), "3");
        // Reading through [] counts a label that was never touched as hidden.
        EXPECT_EQ(port.visible["lblRizsa(3)"], c.rest3);
        EXPECT_EQ(port.visible["lblRizsa(5)"], c.rest5);
    } else {
        EXPECT_EQ(port.caption("lblMuticsak2"), "");
    }
}

// Distinction 1 shows only the parameter frame and 2 only the property frame. With property
// distinction, rest mode 0 shows lblRizsa(3), 2 shows lblRizsa(5), and 1 shows neither.
INSTANTIATE_TEST_SUITE_P(Legends, DistinctionLegendTest,
                         testing::Values(LegendCase{0, 1, false, false, false, false},
                                         LegendCase{1, 1, true, false, false, false},
                                         LegendCase{2, 0, false, true, true, false},
                                         LegendCase{2, 1, false, true, false, false},
                                         LegendCase{2, 2, false, true, false, true}));

TEST(ResultPanel, SwitchingFromPropertyToNoneHidesBothFrames) {
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    d.xyRule.XY_Distinction = 2;
    writeResultPanel(d, port, kDay, true);
    ASSERT_TRUE(port.visible["frameProp"]);
    d.xyRule.XY_Distinction = 0;
    // The second write must hide the frame that the first one showed; it does not simply leave the
    // controls as they were.
    writeResultPanel(d, port, kDay, true);
    EXPECT_FALSE(port.visible["frameProp"]);
    EXPECT_FALSE(port.visible["frameDist"]);
}

TEST(ResultPanel, TextsInPlaceOfNumbersAndKeptCaptions) {
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    d.ages.Chi_Square = "---";
    d.ages.Chi_Prob = "---";
    d.ages.Goodness_Mean = "n. d.";
    d.ages.Sum_W = 0;  // no positive weights: the second weighted ratio keeps its text
    d.ages.Sum_W_Ratio = 3;
    port.captions["lblData(31)"] = "0.71";
    d.xyData.XY_Regr_A = 1.5;
    port.captions["lblData(9)"] = "9.999";
    // With the fourth argument false, lblData(9) to (11) are emptied even though XY_Regr_A holds a
    // value and lblData(9) showed a number. The text values are shown as they are.
    writeResultPanel(d, port, kDay, false);
    EXPECT_EQ(port.caption("lblData(14)"), "---");
    EXPECT_EQ(port.caption("lblData(15)"), "---");
    EXPECT_EQ(port.caption("lblData(39)"), "n. d.");
    EXPECT_EQ(port.caption("lblData(31)"), "0.71");
    EXPECT_EQ(port.caption("lblData(9)"), "");  // no regression to show
    EXPECT_EQ(port.caption("lblData(10)"), "");
    EXPECT_EQ(port.caption("lblData(11)"), "");
}

// Three grains or fewer: the mean-age error, kurtosis and skewness are not defined and
// their captions are emptied, whatever they showed before.
TEST(ResultPanel, UndefinedSpreadShowsEmptyCaptions) {
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    clearAgeSpread(d.ages);
    port.captions["lblData(23)"] = "3.1";
    port.captions["lblData(27)"] = "-1.23";
    port.captions["lblData(32)"] = "0.45";
    writeResultPanel(d, port, kDay, true);
    EXPECT_EQ(port.caption("lblData(23)"), "");
    EXPECT_EQ(port.caption("lblData(27)"), "");
    EXPECT_EQ(port.caption("lblData(32)"), "");
    // Once the values are defined again, the same labels show them: 3.14 as "3.1", −1.234 as
    // "−1.23" and 0.005 rounded up to "0.01".
    d.ages.Mean_Age_Err = 3.14;
    d.ages.Kurtosis = -1.234;
    d.ages.Skewness = 0.005;
    writeResultPanel(d, port, kDay, true);
    EXPECT_EQ(port.caption("lblData(23)"), "3.1");
    EXPECT_EQ(port.caption("lblData(27)"), "-1.23");
    EXPECT_EQ(port.caption("lblData(32)"), "0.01");
}

TEST(ResultPanel, NeverShowsAnInfinityOrNaN) {
    // A non-finite number gives an empty caption whatever the pattern. For finite numbers,
    // optional # digits are dropped, so 2.5 with "0.0##" stays "2.5".
    EXPECT_EQ(panelNumber(INFINITY, "0.0##"), "");
    EXPECT_EQ(panelNumber(-INFINITY, "0.00"), "");
    EXPECT_EQ(panelNumber(NAN, "0.0"), "");
    EXPECT_EQ(panelNumber(2.5, "0.0##"), "2.5");
    EXPECT_EQ(panelValue(Value(0.12345), "0.0#"), "0.12");
    EXPECT_EQ(panelValue(Value("---"), "0.0#"), "---");

    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    d.ages.Pooled_Age = NAN;
    d.stats.Pooled_RhoS = INFINITY;
    d.calibration.Zeta = INFINITY;
    writeResultPanel(d, port, kDay, true);
    // Scans every caption written, not only the three fed non-finite values, because other
    // captions may be derived from them.
    for (const auto& [name, text] : port.captions) {
        EXPECT_EQ(text.find("NaN"), std::string::npos) << name;
        EXPECT_EQ(text.find("Inf"), std::string::npos) << name;
    }
}

TEST(ResultPanel, CountsShowTheirWholePartsAndTheAcceptedForm) {
    Adatok1 d;
    MainRecordingPort port;
    test::startState(d);
    d.grains.N_Crystals = 20;
    d.grains.N_Accepted = 17;
    d.stats.Sum_Ns = 412.0000001;  // a zero-track grain's 1E-07
    d.stats.Sum_Ni = 950;
    d.stats.Sum_Area = 1234.5;
    d.stats.Mean_U = 7.005;
    d.stats.U_Rel_SD = 49.5;
    writeResultPanel(d, port, kDay, true);
    // 17 accepted of 20 crystals gives "17 (20)". Area 1234.5 rounds to 1235, Mean_U 7.005 to 7.01
    // and U_Rel_SD 49.5 to 50.
    EXPECT_EQ(port.caption("lblData(0)"), "17 (20)");
    EXPECT_EQ(port.caption("lblData(1)"), "1235");
    EXPECT_EQ(port.caption("lblData(2)"), "412");
    EXPECT_EQ(port.caption("lblData(3)"), "950");
    EXPECT_EQ(port.caption("lblData(16)"), "7.01     (±  50 %)");
    d.grains.N_Accepted = 20;
    // With all crystals accepted, the parenthesised total is dropped.
    writeResultPanel(d, port, kDay, true);
    EXPECT_EQ(port.caption("lblData(0)"), "20");
}

}  // namespace
}  // namespace ft
