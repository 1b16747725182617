// The X-Y plot procedure: axes chosen and kept, grain-age codes, warnings, symbols of
// the distinctions, lines, failure paths and a golden recording of one sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "sarvel/main_window/core/xy_plot.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "tests/sarvel/main_window/core/xy_sample_fixture.h"
#include "tests/support/golden_file.h"

namespace ft {
namespace {

using test::XYPoint;

// A fixed calendar day handed to every XYplot run, so each run sees the same day.
constexpr CalendarDate kDay{2024, 3, 5};
// The single error text every failure test expects, once per run.
const char* const kMessage =
    "An error occurred during the calculation of the XY-plot, try it with other maximum values or with other "
    "data selection method, please!";

// Test harness: start state plus a recording port, whose "pictXY" surface holds the drawing
// commands as text lines.
struct Plot {
    Adatok1 d;
    MainRecordingPort port;
    Plot() { test::startState(d); }
    void run() { ADATOK1::XYplot(d, port, kDay); }
    RecordingSurface& box() { return port.surfaces["pictXY"]; }
    std::vector<std::string> lines() { return box().lines(); }
    int count(const std::string& prefix) {
        const std::vector<std::string> l = lines();
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
            // rfind from position 0 matches only at the start, so this counts lines that begin
            // with the prefix.
            return s.rfind(prefix, 0) == 0;
        }));
    }
    // The count check comes first so a missing key gives false without operator[] inserting it.
    bool visible(const std::string& c) { return port.visible.count(c) != 0 && port.visible[c]; }
    // Typing a maximum leaves the box's scale and the label's caption as the entry sets them.
    void typeMaxima(double w, double h, const std::string& xCaption, const std::string& yCaption) {
        // The negative height puts y = 0 at the bottom and h at the top, as the plot's own scale
        // line "scale 0 h w -h" does.
        box().setScale({0, h, w, -h});
        port.captions["lblX"] = xCaption;
        port.captions["lblY"] = yCaption;
    }
};

// ---- axes ---------------------------------------------------------------------

struct AxisCase {
    // Largest x and y in the data, and the axis captions expected as text.
    double maxX, maxY;
    const char* w;
    const char* h;
};
class DefaultAxesTest : public testing::TestWithParam<AxisCase> {};

// RhoS against RhoI, both axes 1.02 times the largest value rounded up.
TEST_P(DefaultAxesTest, ChosenFromTheDataOnTheFirstPlot) {
    const AxisCase& c = GetParam();
    Plot p;
    // The maximum x and the maximum y sit on different grains, so each axis must take its own
    // column's largest value.
    test::setPoints(p.d, {{0.5 * c.maxX, 0.3 * c.maxY}, {c.maxX, 0.5 * c.maxY}, {0.2 * c.maxX, c.maxY}});
    p.run();
    const double w = std::stod(c.w), h = std::stod(c.h);
    EXPECT_EQ(p.port.caption("lblX"), c.w);
    EXPECT_EQ(p.port.caption("lblY"), c.h);
    EXPECT_EQ(p.port.caption("lblXrizsa"), "RhoI");
    EXPECT_EQ(p.port.caption("lblYrizsa"), "RhoS");
    const std::vector<std::string> l = p.lines();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], "cls");
    EXPECT_EQ(l[1], "scale 0 " + std::string(c.h) + " " + c.w + " -" + c.h);
    EXPECT_EQ(p.d.xyOptions.XY_Plot_Count, 1);
    // Units are the axis over 80 and cross arms the axis over 40: an axis of 10 gives 0.125 and
    // 0.25.
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Unit_X, static_cast<float>(w / 80));
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Unit_Y, static_cast<float>(h / 80));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(p.d.xyData.XY_Err_X[i], static_cast<float>(w / 40));
        EXPECT_FLOAT_EQ(p.d.xyData.XY_Err_Y[i], static_cast<float>(h / 40));
    }
    // The stored maxima are the raw data maxima, not the rounded axes.
    EXPECT_DOUBLE_EQ(p.d.xyData.XY_Max_X, c.maxX);
    EXPECT_DOUBLE_EQ(p.d.xyData.XY_Max_Y, c.maxY);
    EXPECT_TRUE(p.port.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Maxima, DefaultAxesTest,
                         testing::Values(AxisCase{9.5, 4, "10", "5"},      // 9.69, 4.08
                                         AxisCase{10, 19.5, "20", "20"},   // 10.2, 19.89
                                         AxisCase{0.3, 137, "0.5", "200"}, // 0.306, 139.74
                                         AxisCase{48, 0.018, "50", "0.02"}));

// First run: 9.5 and 8 give 9.69 and 8.16, so both axes become 10.
TEST(XYPlotAxes, TypedMaximumKeptUntilTheParameterChanges) {
    Plot p;
    test::setPoints(p.d, {{2, 3}, {4, 6}, {9.5, 8}});
    p.run();
    ASSERT_EQ(p.port.caption("lblX"), "10");
    ASSERT_EQ(p.port.caption("lblY"), "10");

    // The user types 5 for the horizontal axis.
    p.typeMaxima(5, 10, "5", "10");
    p.box().clearRecording();
    p.run();
    // With XY_Plot_Count above 0, the typed scale stays, so no new scale line is recorded; the
    // grain at x 9.5 is now outside, the arm is 5 / 40 = 0.125 and the unit 5 / 80 = 0.0625.
    EXPECT_EQ(p.count("scale"), 0);  // the scale is kept
    EXPECT_DOUBLE_EQ(p.box().scale().width, 5);
    EXPECT_EQ(p.port.caption("lblX"), "5");
    EXPECT_EQ(p.d.xyData.XY_N_Outside, 1);
    EXPECT_EQ(p.port.caption("lblXYwarn2"), "1 crystal outside the plot !");
    EXPECT_TRUE(p.visible("lblXYwarn2"));
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Err_X[1], 0.125f);
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Unit_X, 0.0625f);
    EXPECT_EQ(p.d.xyOptions.XY_Plot_Count, 2);

    // A recalculation with other data keeps the typed value.
    p.d.grains.Gr_RhoI[2] = 30;
    p.run();
    EXPECT_DOUBLE_EQ(p.box().scale().width, 5);
    EXPECT_EQ(p.port.caption("lblX"), "5");
    EXPECT_EQ(p.port.caption("lblXYwarn2"), "2 crystals outside the plot !");

    // Choosing another parameter resets the count: the axes come from the data again.
    p.d.xyOptions.XY_Plot_Count = 0;
    p.run();
    EXPECT_EQ(p.port.caption("lblX"), "50");  // 30.6
    EXPECT_DOUBLE_EQ(p.box().scale().width, 50);
    EXPECT_EQ(p.d.xyData.XY_N_Outside, 0);
    EXPECT_FALSE(p.visible("lblXYwarn2"));
    EXPECT_EQ(p.d.xyOptions.XY_Plot_Count, 1);
}

TEST(XYPlotAxes, AfterTheFirstPlotTheSymbolUnitFollowsTheCaptions) {
    Plot p;
    test::setPoints(p.d, {{2, 3}, {4, 6}, {9.5, 8}});
    p.run();
    // The scale stays 5 by 10 while the captions say 8 and 4, so the unit and the arm come from
    // different sources.
    p.typeMaxima(5, 10, "8", "4");  // captions that differ from the scale
    p.run();
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Unit_X, 0.1f);   // 8 / 80
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Unit_Y, 0.05f);  // 4 / 80
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Err_X[1], 0.125f);  // the arm follows the scale: 5 / 40
    EXPECT_FLOAT_EQ(p.d.xyData.XY_Err_Y[1], 0.25f);
}

// With Data_State 6 the default codes turn into 10 vertical and 9 horizontal, so the error is
// plotted against the age: 40 * 1.02 = 40.8 gives 50 and 4 * 1.02 = 4.08 gives 5.
TEST(XYPlotAxes, GrainAgeDataPlotErrorAgainstAgeAndKeepTheCodes) {
    Plot p;
    test::setPoints(p.d, {{1, 1}, {2, 2}});
    p.d.flags.Data_State = 6;
    p.d.grains.Gr_Age[1] = 12;
    p.d.grains.Gr_Age_Err[1] = 1.5;
    p.d.grains.Gr_Age[2] = 40;
    p.d.grains.Gr_Age_Err[2] = 4;
    p.run();
    EXPECT_EQ(p.d.xyOptions.XY_Vert_Par, 10);
    EXPECT_EQ(p.d.xyOptions.XY_Hor_Par, 9);
    EXPECT_EQ(p.port.caption("lblXrizsa"), "Age");
    EXPECT_EQ(p.port.caption("lblYrizsa"), "Age err.");
    EXPECT_EQ(p.port.caption("lblX"), "50");  // 40.8
    EXPECT_EQ(p.port.caption("lblY"), "5");   // 4.08
    EXPECT_EQ(p.d.xyData.XY_Val_X[2], Value(40.0));
    EXPECT_EQ(p.d.xyData.XY_Val_Y[1], Value(1.5));
}

// ---- warnings -----------------------------------------------------------------

struct WarnCase {
    // Expected caption of each warning label; an empty text also means the label must be hidden.
    const char* name;
    std::function<void(Plot&)> setup;
    const char* outside;  // lblXYwarn2, "" hidden
    const char* zero;     // lblXYwarn1
    const char* missing;  // lblXYwarn4
};
class WarningTest : public testing::TestWithParam<WarnCase> {};

TEST_P(WarningTest, SingularPluralAndHidden) {
    const WarnCase& c = GetParam();
    Plot p;
    // Five accepted grains; the largest x is 5 and the largest y is 6.
    test::setPoints(p.d, {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 6}});
    // Warnings of an earlier plot must not survive.
    for (const char* w : {"lblXYwarn1", "lblXYwarn2", "lblXYwarn4"}) {
        // Stale visible captions on all three labels, so each run must rewrite or hide every one.
        p.port.captions[w] = "old";
        p.port.visible[w] = true;
    }
    c.setup(p);
    p.run();
    EXPECT_EQ(p.port.caption("lblXYwarn2"), c.outside) << c.name;
    EXPECT_EQ(p.visible("lblXYwarn2"), *c.outside != '\0') << c.name;
    EXPECT_EQ(p.port.caption("lblXYwarn1"), c.zero) << c.name;
    EXPECT_EQ(p.visible("lblXYwarn1"), *c.zero != '\0') << c.name;
    EXPECT_EQ(p.port.caption("lblXYwarn4"), c.missing) << c.name;
    EXPECT_EQ(p.visible("lblXYwarn4"), *c.missing != '\0') << c.name;
}

// A count of 1 makes the run keep the typed scale; the captions are the integer parts of w and h
// (4.5 gives "4").
void keptScale(Plot& p, double w, double h) {
    p.d.xyOptions.XY_Plot_Count = 1;
    p.typeMaxima(w, h, std::to_string(static_cast<int>(w)), std::to_string(static_cast<int>(h)));
}

// Fills grains from index 1 on, since grain arrays start at 1.
void optional(GrainArray<Value>& column, std::vector<Value> values) {
    for (std::size_t k = 0; k < values.size(); ++k) column[k + 1] = values[k];
}

// An empty text, which the plot treats as a missing value.
const Value kNone{std::string()};

// A width of 4.5 leaves only x = 5 outside and 3.5 leaves x = 4 and 5; the grain at (5, 6) outside
// both ways still counts once; a deselected grain outside is not counted.
INSTANTIATE_TEST_SUITE_P(
    Warnings, WarningTest,
    testing::Values(
        WarnCase{"none", [](Plot&) {}, "", "", ""},
        WarnCase{"one outside", [](Plot& p) { keptScale(p, 4.5, 10); }, "1 crystal outside the plot !", "", ""},
        WarnCase{"two outside", [](Plot& p) { keptScale(p, 3.5, 10); }, "2 crystals outside the plot !", "", ""},
        WarnCase{"outside both ways once", [](Plot& p) { keptScale(p, 4.5, 5.5); },
                 "1 crystal outside the plot !", "", ""},
        WarnCase{"deselected grain outside is not counted",
                 [](Plot& p) {
                     keptScale(p, 3.5, 10);
                     p.d.grains.Reject_Flag[5] = 1;
                     p.d.grains.N_Accepted = 4;
                 },
                 "1 crystal outside the plot !", "", ""},
        WarnCase{"one zero-track grain", [](Plot& p) { p.d.grains.N_Zero_Ns = 1; }, "",
                 "1 crystal with zero tracks !", ""},
        WarnCase{"three zero-track grains", [](Plot& p) { p.d.grains.N_Zero_Ns = 3; }, "",
                 "3 crystals with zero tracks !", ""},
        WarnCase{"chlorine missing",
                 [](Plot& p) {
                     p.d.xyOptions.XY_Vert_Par = 5;
                     // Grains 2, 3 and 4 lack chlorine; the default Value on grain 3 counts as
                     // missing just like kNone.
                     optional(p.d.grains.Gr_Cl, {0.5, kNone, Value(), kNone, 0.7});
                 },
                 "", "", "Not all data presented, 3 crystals have no Cl (wt%) value."},
        WarnCase{"a tie names the vertical parameter",
                 [](Plot& p) {
                     p.d.xyOptions.XY_Vert_Par = 5;
                     p.d.xyOptions.XY_Hor_Par = 6;
                     // Chlorine and fluorine both lack two grains; the tie names the vertical
                     // parameter.
                     optional(p.d.grains.Gr_Cl, {0.5, kNone, 0.2, kNone, 0.7});
                     optional(p.d.grains.Gr_F, {kNone, 1.0, kNone, 2.0, 3.0});
                 },
                 "", "", "Not all data presented, 2 crystals have no Cl (wt%) value."},
        WarnCase{"more missing horizontally",
                 [](Plot& p) {
                     p.d.xyOptions.XY_Vert_Par = 5;
                     p.d.xyOptions.XY_Hor_Par = 8;
                     optional(p.d.grains.Gr_Cl, {0.5, kNone, 0.2, 0.1, 0.7});
                     // Chlorine is complete while Length lacks two grains, so the horizontal
                     // parameter is named.
                     optional(p.d.grains.Gr_Length, {kNone, 13.0, kNone, 14.0, 12.5});
                 },
                 "", "", "Not all data presented, 2 crystals have no Lenght value."},
        WarnCase{"deselected grains count as missing",
                 [](Plot& p) {
                     p.d.xyOptions.XY_Hor_Par = 7;
                     optional(p.d.grains.Gr_Dpar, {1.5, kNone, 1.8, 1.9, 2.0});
                     // Grain 2 lacks Dpar and is also deselected, and it is still counted, giving
                     // 1.
                     p.d.grains.Reject_Flag[2] = 1;
                     p.d.grains.N_Accepted = 4;
                 },
                 "", "", "Not all data presented, 1 crystals have no Dpar value."},
        WarnCase{"distinction parameter missing",
                 [](Plot& p) {
                     p.d.xyRule.XY_Distinction = 1;
                     p.d.xyRule.XY_Distinct_Par = "Dpar";
                     p.d.xyRule.XY_Cut_Value = 1.7;
                     // Four grains lack the distinction parameter, which is counted even though
                     // neither axis shows Dpar.
                     optional(p.d.grains.Gr_Dpar, {kNone, kNone, 1.8, kNone, kNone});
                 },
                 "", "", "Not all data presented, 4 crystals have no Dpar value."}),
    [](const testing::TestParamInfo<WarnCase>& p) {
        std::string s = p.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST(XYPlotValues, MissingValuesAreLeftOutOfPointsAndRegression) {
    Plot p;
    // Cl becomes the vertical axis below, so the y values given here are not used.
    test::setPoints(p.d, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    p.d.xyOptions.XY_Vert_Par = 5;
    // Only grains 1, 3 and 5 have chlorine: (1, 0.2) (3, 0.4) (5, 0.9).
    optional(p.d.grains.Gr_Cl, {0.2, kNone, "0.4", kNone, 0.9});
    p.run();
    // Each cross is two "line" entries and the regression is drawn with pset, so three crosses
    // give 6.
    EXPECT_EQ(p.count("line"), 6);  // three crosses
    EXPECT_DOUBLE_EQ(p.d.xyData.XY_Sum_X, 9);
    EXPECT_DOUBLE_EQ(p.d.xyData.XY_Sum_Y, 1.5);
    // The sums cover only grains 1, 3 and 5, with the text "0.4" read as 0.4.
    EXPECT_DOUBLE_EQ(p.d.xyData.XY_Sum_XY, 0.2 + 1.2 + 4.5);
    // (1,0.2) (3,0.4) (5,0.9): b = 0.175, a = 0.5 - 0.175 * 3 = -0.025 (by hand)
    EXPECT_NEAR(p.d.xyData.XY_Regr_B, 0.175, 1e-12);
    EXPECT_NEAR(p.d.xyData.XY_Regr_A, -0.025, 1e-12);
    EXPECT_EQ(p.port.caption("lblYrizsa"), "Cl (wt%)");
}

// ---- distinction symbols ------------------------------------------------------

struct SymbolCase {
    const char* name;
    std::function<void(Adatok1&)> setup;
    std::vector<std::string> grain3;  // what grain 3 at (2, 3) draws
};
class DistinctionSymbolTest : public testing::TestWithParam<SymbolCase> {};

// Grain 1 accepted at (5, 5), grain 2 deselected at (8, 9), grain 3 under test at
// (2, 3); axes 10 x 10, so e = 0.25 and u = 0.125.
TEST_P(DistinctionSymbolTest, GrainThreeDrawsItsSymbol) {
    const SymbolCase& c = GetParam();
    Plot p;
    // The third number of a point marks that grain as deselected.
    test::setPoints(p.d, {{5, 5}, {8, 9, 1}, {2, 3}});
    c.setup(p.d);
    p.run();
    const std::vector<std::string> l = p.lines();
    // Grain 2's oblique cross ends with "drawwidth 1"; the lines follow grain 3.
    const auto start = std::find(l.begin(), l.end(), "drawwidth 1");
    // "forecolor qb4" begins the dotted lines, so the slice ends at grain 3's last drawing
    // command.
    const auto end = std::find(l.begin(), l.end(), "forecolor qb4");
    ASSERT_NE(start, l.end());
    ASSERT_NE(end, l.end());
    EXPECT_EQ(std::vector<std::string>(start + 1, end), c.grain3) << c.name;
    // Grain 2's oblique cross at (8, 9) reaches u = 0.125 with pen width 2, and the width is set
    // back to 1 afterwards.
    const std::vector<std::string> deselected = {"drawwidth 2", "line 7.875 8.875 8.125 9.125 line qb12",
                                                 "line 7.875 9.125 8.125 8.875 line qb12", "drawwidth 1"};
    EXPECT_TRUE(std::search(l.begin(), l.end(), deselected.begin(), deselected.end()) != l.end()) << c.name;
}

// Distinction by Ns with the cut at 40; grains 1 and 2 stay below it.
void byNs(Adatok1& d, double ns3) {
    d.xyRule.XY_Distinction = 1;
    d.xyRule.XY_Distinct_Par = "Ns";
    d.xyRule.XY_Cut_Value = 40;
    d.grains.Gr_Ns[1] = 10;
    d.grains.Gr_Ns[2] = 10;
    d.grains.Gr_Ns[3] = ns3;
}

// The first five letters "Shape" select the field and "E" is the value compared; grain 1 matches
// it.
void byShape(Adatok1& d, const char* shape3) {
    d.xyRule.XY_Distinction = 2;
    d.xyRule.XY_Distinct_Prop = "Shape    2";
    d.xyRule.XY_Distinct_Value = "E";
    d.grains.Gr_Shape[1] = "E";
    d.grains.Gr_Shape[3] = shape3;
}

// At the cut grain 3 draws a filled box of half-side 0.125 and below it a cross of half-side 0.2;
// a population grain draws a filled box of half-side 0.1; a missing value draws nothing; the
// second file overrides the below-cut cross with a box of half-side 0.15 and sets the fore colour
// back afterwards.
INSTANTIATE_TEST_SUITE_P(
    Symbols, DistinctionSymbolTest,
    testing::Values(
        SymbolCase{"no distinction", [](Adatok1&) {},
                   {"line 1.75 3 2.25 3 line fore", "line 2 2.75 2 3.25 line fore"}},
        SymbolCase{"at the cut", [](Adatok1& d) { byNs(d, 40); }, {"line 1.875 2.875 2.125 3.125 fill qb6"}},
        SymbolCase{"below the cut", [](Adatok1& d) { byNs(d, 39); },
                   {"line 1.8 3 2.2 3 line qb3", "line 2 2.8 2 3.2 line qb3"}},
        SymbolCase{"no distinction value",
                   [](Adatok1& d) {
                       d.xyRule.XY_Distinction = 1;
                       d.xyRule.XY_Distinct_Par = "Dpar";
                       d.xyRule.XY_Cut_Value = 1;
                       d.grains.Gr_Dpar[1] = 2.0;
                       d.grains.Gr_Dpar[3] = std::string();
                   },
                   {}},
        SymbolCase{"population", [](Adatok1& d) { byShape(d, "E"); }, {"line 1.9 2.9 2.1 3.1 fill qb10"}},
        SymbolCase{"rest", [](Adatok1& d) { byShape(d, "S"); },
                   {"line 1.8 3 2.2 3 line qb6", "line 2 2.8 2 3.2 line qb6"}},
        SymbolCase{"rest without a value", [](Adatok1& d) { byShape(d, ""); },
                   {"line 1.8 3 2.2 3 line qb6", "line 2 2.8 2 3.2 line qb6"}},
        SymbolCase{"second file",
                   [](Adatok1& d) {
                       byNs(d, 39);
                       d.second.N_Crystals_First = 2;
                   },
                   {"forecolor qb13", "line 1.85 2.85 2.15 3.15 box fore", "forecolor qb0"}}),
    [](const testing::TestParamInfo<SymbolCase>& p) {
        std::string s = p.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// Distinction values are copied grain by grain as they stand, text and empty value included, for
// use by other plots.
TEST(XYPlotDistinction, ValuesAndPropertyLeftForTheOtherPlots) {
    Plot p;
    test::setPoints(p.d, {{5, 5}, {8, 9}, {2, 3}});
    p.d.grains.Gr_Dpar[1] = 1.25;
    p.d.grains.Gr_Dpar[2] = std::string();
    p.d.grains.Gr_Dpar[3] = "2.5";
    p.d.xyRule.XY_Distinction = 1;
    p.d.xyRule.XY_Distinct_Par = "Dpar";
    p.run();
    EXPECT_EQ(p.d.xyRule.XY_Distinct_Data[1], Value(1.25));
    EXPECT_EQ(p.d.xyRule.XY_Distinct_Data[2], Value(std::string()));
    EXPECT_EQ(p.d.xyRule.XY_Distinct_Data[3], Value("2.5"));

    // The second run switches to a property distinction; the property left behind is that of grain
    // 3, the last one tested.
    byShape(p.d, "R");
    p.run();
    EXPECT_EQ(p.d.xyRule.XY_Distinct_Tmp, Value("R"));  // the last grain tested
}

// ---- lines --------------------------------------------------------------------

struct LineCase {
    // Line switches (1 on) and the number of pset dots expected, 41 per line drawn.
    int origin, regression;
    int dots;
};
class LineTest : public testing::TestWithParam<LineCase> {};

// (1,2.1) (2,3.9) (3,6.2) (4,7.8) (5,10.1): W 10, H 20; least squares a 0.05, b 1.99,
// r 0.99865 (python3); origin slope 30.1 / 15.
TEST_P(LineTest, DottedRedLinesByTheStoredChoices) {
    // Axes: 5 * 1.02 = 5.1 gives 10 and 10.1 * 1.02 = 10.302 gives 20, so dots step by 10 / 40 =
    // 0.25.
    Plot p;
    test::setPoints(p.d, {{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}, {5, 10.1}});
    p.d.xyOptions.XY_Origin_Line = GetParam().origin;
    p.d.xyOptions.XY_Regr_Line = GetParam().regression;
    p.run();
    const std::vector<std::string> l = p.lines();
    EXPECT_EQ(p.count("pset"), GetParam().dots);
    const auto red = std::find(l.begin(), l.end(), "forecolor qb4");
    ASSERT_NE(red, l.end());
    // Exactly the dots lie between setting the line colour and setting the colour back.
    EXPECT_EQ(*(red + 1 + GetParam().dots), "forecolor qb0");
    if (GetParam().origin == 1) {
        EXPECT_EQ(*(red + 1), "pset 0 0");
        // Origin slope 30.1 / 15 = 2.00667: x 0.25 gives 0.501667 and x 10 gives 20.0667.
        EXPECT_EQ(*(red + 2), "pset 0.25 0.501666666666667");
        EXPECT_EQ(*(red + 41), "pset 10 20.0666666666667");
    }
    if (GetParam().regression == 1) {
        // The regression dots follow the origin line's 41 dots when both are drawn; at x 10 they
        // give 0.05 + 1.99 * 10 = 19.95.
        const auto first = red + 1 + (GetParam().origin == 1 ? 41 : 0);
        EXPECT_EQ(*first, "pset 0 0.05");
        EXPECT_EQ(*(first + 40), "pset 10 19.95");
    }
    EXPECT_EQ(p.port.caption("lblData(9)"), "0.05");
    EXPECT_EQ(p.port.caption("lblData(10)"), "1.99");
    // r = 0.99865 is shown as "1.0", whatever the line switches.
    EXPECT_EQ(p.port.caption("lblData(11)"), "1.0");
    EXPECT_TRUE(p.port.messages.empty());
    EXPECT_TRUE(xyLinesDrawable(p.d));
}

INSTANTIATE_TEST_SUITE_P(Choices, LineTest,
                         testing::Values(LineCase{1, 1, 82}, LineCase{1, 0, 41}, LineCase{0, 1, 41},
                                         LineCase{0, 0, 0}));

// ---- failures -----------------------------------------------------------------

struct FailCase {
    const char* name;
    std::vector<XYPoint> points;
    // axesChosen marks whether a scale was chosen and grains drawn; regr holds the expected
    // captions of intercept, slope and correlation.
    bool axesChosen;      // the points are drawn
    const char* regr[3];  // lblData(9), (10), (11)
    bool linesDrawable = false;  // the sums still give the lines (only the axes failed)
};
class FailureTest : public testing::TestWithParam<FailCase> {};

// One message; no line; the panel written for the current data all the same.
TEST_P(FailureTest, MessageOnceAndTheCurrentPanel) {
    const FailCase& c = GetParam();
    Plot p;
    test::setPoints(p.d, c.points);
    // Stale captions: lblX must survive when no axes can be chosen, and lblData(20) and lblData(9)
    // must be rewritten for the current data.
    p.port.captions["lblX"] = "7";
    p.port.captions["lblData(20)"] = "99.9";   // ages of the previous selection
    p.port.captions["lblData(9)"] = "1.234";
    p.d.ages.Pooled_Age = 123.44;
    p.run();
    ASSERT_EQ(p.port.messages.size(), 1u) << c.name;
    const MessageRequest& m = p.port.messages[0];
    EXPECT_EQ(m.text, kMessage);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_FALSE(m.title.has_value());
    EXPECT_EQ(p.count("pset"), 0) << c.name;
    EXPECT_EQ(xyLinesDrawable(p.d), c.linesDrawable) << c.name;
    EXPECT_EQ(p.count("line") > 0, c.axesChosen) << c.name;
    EXPECT_EQ(p.count("scale") > 0, c.axesChosen) << c.name;
    // The plot count rises only when axes were chosen.
    EXPECT_EQ(p.d.xyOptions.XY_Plot_Count, c.axesChosen ? 1 : 0) << c.name;
    if (!c.axesChosen) {
        EXPECT_EQ(p.port.caption("lblX"), "7") << c.name;
    }
    // The pooled age 123.44 is written as "123.4" even on failure.
    EXPECT_EQ(p.port.caption("lblData(20)"), "123.4") << c.name;
    EXPECT_EQ(p.port.caption("lblData(9)"), c.regr[0]) << c.name;
    EXPECT_EQ(p.port.caption("lblData(10)"), c.regr[1]) << c.name;
    EXPECT_EQ(p.port.caption("lblData(11)"), c.regr[2]) << c.name;
    EXPECT_EQ(p.port.caption("lblXrizsa"), "RhoI");
    // No caption or recorded drawing may show a non-finite number.
    for (const auto& [name, text] : p.port.captions) {
        EXPECT_EQ(text.find("NaN"), std::string::npos) << name;
        EXPECT_EQ(text.find("Inf"), std::string::npos) << name;
    }
    EXPECT_EQ(p.box().text().find("NaN"), std::string::npos);
    EXPECT_EQ(p.box().text().find("Inf"), std::string::npos);
}

// One accepted grain, no spread in x or in y, or a zero sum of x for the origin line all fail the
// lines; no grain or all-zero data fail the axes; for the huge values b = (1e13 - 9e12) / (1e25 -
// 9e24) = 1e-12 and a = (3 - 3) / 2 = 0, shown as "0.0".
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    testing::Values(
        FailCase{"all_x_equal", {{3, 1}, {3, 2}, {3, 4}}, true, {"", "", ""}},
        FailCase{"all_y_equal", {{1, 2}, {2, 2}, {3, 2}}, true, {"", "", ""}},
        FailCase{"one_accepted_grain", {{1, 2}, {2, 3, 1}}, true, {"", "", ""}},
        FailCase{"no_grain", {}, false, {"", "", ""}},
        FailCase{"all_values_zero", {{0, 0}, {0, 0}}, false, {"", "", ""}},
        // (-1,1) (0,2) (1,4): no origin line (sum of x 0); the regression stands:
        // b = 9/6, a = 7/3, r = 9 / sqrt(14 * 6) (by hand)
        FailCase{"origin_line_through_zero_sum", {{-1, 1}, {0, 2}, {1, 4}}, true, {"2.333", "1.5", "0.98"}},
        // beyond the powers of ten of the scale rounding; the regression stands
        FailCase{"huge_values", {{1e12, 1}, {2e12, 2}}, false, {"0.0", "0.0", "1.0"}, true}),
    [](const testing::TestParamInfo<FailCase>& p) { return std::string(p.param.name); });

TEST(XYPlotFailure, CentralRatioOfOneStopsThePanelThere) {
    Plot p;
    test::setPoints(p.d, {{1, 2}, {2, 3}, {3, 5}});
    // A central ratio of 1 fails after lblData(7) is written, leaving lblData(8), (26) and (20) as
    // they were.
    p.d.ages.Central_Eta = 1;
    p.d.ages.Mean_Ratio = 0.5;
    p.port.captions["lblData(8)"] = "old 8";
    p.port.captions["lblData(26)"] = "old 26";
    p.port.captions["lblData(20)"] = "old 20";
    p.run();
    ASSERT_EQ(p.port.messages.size(), 1u);
    EXPECT_EQ(p.port.messages[0].text, kMessage);
    EXPECT_EQ(p.port.caption("lblData(7)"), "0.5");
    EXPECT_EQ(p.port.caption("lblData(8)"), "old 8");
    EXPECT_EQ(p.port.caption("lblData(26)"), "old 26");
    EXPECT_EQ(p.port.caption("lblData(20)"), "old 20");
    // 82 dots are both lines at 41 each, so the start state has both lines on and the drawing
    // finishes before the panel fails.
    EXPECT_EQ(p.count("pset"), 82);  // the plot itself is whole
}

TEST(XYPlotFailure, NoPictureBoxStillComputesAndWritesThePanel) {
    // A port that offers no surface at all, so nothing can be drawn.
    struct NoBoxPort : MainRecordingPort {
        Surface* surface(const std::string&) override { return nullptr; }
    } port;
    Adatok1 d;
    test::startState(d);
    test::setPoints(d, {{2, 3}, {4, 6}, {9.5, 8}});
    ADATOK1::XYplot(d, port, kDay);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.caption("lblX"), "10");
    EXPECT_EQ(d.xyOptions.XY_Plot_Count, 1);
    // Sums 15.5, 17, 110.25 and 106 over three grains give b = (318 - 263.5) / (330.75 - 240.25) =
    // 54.5 / 90.5.
    EXPECT_EQ(port.caption("lblData(10)"), "0.602");  // (2,3) (4,6) (9.5,8): b = 54.5 / 90.5
}

// ---- golden recording -----------------------------------------------------------

// The six-grain sample with grain 3 deselected and a zero-track grain 7, after the
// recalculation chain, RhoS against RhoI with both lines.
TEST(XYPlotGolden, SixGrainSample) {
    Plot p;
    std::vector<test::CountRow> rows = test::sixGrains();
    // Appends the seventh count row, the zero-track grain 7 of the comment above.
    rows.push_back({0, 35, 40, 4});
    // The {3} list deselects grain 3 while the counts are loaded.
    test::loadCounts(p.d, p.port, rows, {3});
    // Set after loading, so the run shows the zero-track warning for this grain.
    p.d.grains.N_Zero_Ns = 1;
    ASSERT_TRUE(p.port.messages.empty());
    p.run();
    EXPECT_TRUE(p.port.messages.empty());
    EXPECT_EQ(p.port.caption("lblXYwarn1"), "1 crystal with zero tracks !");
    // The whole recording of the picture box must match the stored golden text line for line.
    testing_support::expectGolden(p.box().text(), "xy_plot_six_grains.txt");
}

}  // namespace
}  // namespace ft
