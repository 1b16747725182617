// The X-Y plot's pure parts: parameter table, grain-age codes, automatic maxima,
// least squares, line dots, grain classes and symbol shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/main_window/core/xy_geometry.h"
#include "sarvel/main_window/core/xy_plot_model.h"

namespace ft {
namespace {

// Walks every index below kXYParamCount and checks that caption, distinct name and the index found
// from that name all agree, so both arrays must stay in index order with at least kXYParamCount
// entries; just below and just above that range, xyParam gives nullptr.
TEST(XYParamTable, CaptionsAndDistinctionNames) {
    const char* captions[] = {"Ns",   "Ni",     "Area", "RhoS", "RhoI",     "Cl (wt%)",
                              "F (wt%)", "Dpar", "Lenght", "Age", "Age err.", "Uran (ppm)"};
    const char* names[] = {"Ns",   "Ni",   "Area",   "RhoS", "RhoI",      "Chlorine",
                           "Fluorine", "Dpar", "Length", "Age", "Age error", "Uranium"};
    for (int c = 0; c < kXYParamCount; ++c) {
        ASSERT_NE(xyParam(c), nullptr);
        EXPECT_STREQ(xyParam(c)->caption, captions[c]) << c;
        EXPECT_STREQ(xyParam(c)->distinctName, names[c]) << c;
        // Exactly indices 5 to 8 (Chlorine, Fluorine, Dpar, Length) are optional; every other
        // parameter must report false.
        EXPECT_EQ(xyParam(c)->optional, c >= 5 && c <= 8) << c;
        EXPECT_EQ(xyParamByDistinctName(names[c]), c);
    }
    EXPECT_EQ(xyParam(-1), nullptr);
    EXPECT_EQ(xyParam(12), nullptr);
    // Lookup goes by distinct name only, so a caption that differs from its name, such as "Cl
    // (wt%)", finds nothing and gives -1.
    EXPECT_EQ(xyParamByDistinctName("Cl (wt%)"), -1);
}

// Input code with the code expected back when it sits on the vertical axis (true) and when it sits
// on the horizontal axis (false).
struct AgeCodeCase {
    int code;
    int vertical;
    int horizontal;
};
class GrainAgeCodeTest : public testing::TestWithParam<AgeCodeCase> {};

TEST_P(GrainAgeCodeTest, CountsBecomeAgeAndError) {
    EXPECT_EQ(grainAgeCode(GetParam().code, true), GetParam().vertical);
    EXPECT_EQ(grainAgeCode(GetParam().code, false), GetParam().horizontal);
}

// The count codes 0, 1, 3 and 4 become 10 ("Age err.") vertically and 9 ("Age") horizontally,
// while 2 (Area), 5 and the age codes 9 to 11 come back unchanged either way.
INSTANTIATE_TEST_SUITE_P(Codes, GrainAgeCodeTest,
                         testing::Values(AgeCodeCase{0, 10, 9}, AgeCodeCase{1, 10, 9}, AgeCodeCase{2, 2, 2},
                                         AgeCodeCase{3, 10, 9}, AgeCodeCase{4, 10, 9}, AgeCodeCase{5, 5, 5},
                                         AgeCodeCase{9, 9, 9}, AgeCodeCase{10, 10, 10},
                                         AgeCodeCase{11, 11, 11}));

struct AutoMaxCase {
    double dataMax;
    double expected;  // 0: no axis can be chosen
};
class AutomaticMaxTest : public testing::TestWithParam<AutoMaxCase> {};

// 1.02 times the largest value, rounded up to 1, 2, 5 or 10 times a power of ten.
TEST_P(AutomaticMaxTest, RoundsUpFromTwoPercentAbove) {
    // A default Adatok1 and port are enough because the maximum depends only on dataMax here.
    Adatok1 d;
    MainRecordingPort port;
    const std::optional<double> w = xyAutomaticMax(GetParam().dataMax, d, port);
    // An expected value of 0 means the call must give no value at all, not a zero axis.
    if (GetParam().expected == 0) {
        EXPECT_FALSE(w.has_value());
    } else {
        ASSERT_TRUE(w.has_value());
        // The tolerance scales with the expected value, so 0.02 is held to the same relative
        // precision as 500.
        EXPECT_NEAR(*w, GetParam().expected, GetParam().expected * 1e-12);
    }
}

// The 2 percent margin decides the step: 4.9 gives 4.998 and stays at 5, but 4.95 gives 5.049 and
// jumps to 10; zero, negative, NaN and infinite maxima give no axis.
INSTANTIATE_TEST_SUITE_P(
    Maxima, AutomaticMaxTest,
    testing::Values(AutoMaxCase{9.5, 10},      // 9.69
                    AutoMaxCase{10, 20},       // 10.2
                    AutoMaxCase{4.9, 5},       // 4.998
                    AutoMaxCase{4.95, 10},     // 5.049
                    AutoMaxCase{137, 200},     // 139.74
                    AutoMaxCase{480, 500},     // 489.6
                    AutoMaxCase{0.3, 0.5},     // 0.306
                    AutoMaxCase{0.019, 0.02},  // 0.01938
                    AutoMaxCase{0, 0}, AutoMaxCase{-3, 0}, AutoMaxCase{NAN, 0}, AutoMaxCase{INFINITY, 0},
                    AutoMaxCase{2e10, 0},      // beyond the rounding's powers of ten
                    AutoMaxCase{1e300, 0}));   // beyond a single

// Holds the raw sums (count, sum of x, sum of y, sum of x squared, sum of y squared, sum of xy),
// whether a line must come out, and the expected intercept a, slope b and correlation r.
struct RegressionCase {
    const char* name;
    int n;
    double sx, sy, sxx, syy, sxy;
    bool ok;
    double a, b, r;
};
class RegressionTest : public testing::TestWithParam<RegressionCase> {};

// Expected lines worked out with python3 from the points themselves.
TEST_P(RegressionTest, LeastSquaresFromTheSums) {
    const RegressionCase& c = GetParam();
    const std::optional<XYRegression> r = xyRegressionFromSums(c.n, c.sx, c.sy, c.sxx, c.syy, c.sxy);
    // Only has_value is compared for the failing cases; their a, b and r are zeros that are never
    // read.
    ASSERT_EQ(r.has_value(), c.ok) << c.name;
    if (!c.ok) return;
    EXPECT_NEAR(r->a, c.a, 1e-12) << c.name;
    EXPECT_NEAR(r->b, c.b, 1e-12) << c.name;
    EXPECT_NEAR(r->r, c.r, 1e-12) << c.name;
}

// The rising case agrees with b = (n Sxy - Sx Sy) / (n Sxx - Sx^2) = (551 - 451.5) / (275 - 225) =
// 1.99 and a = (30.1 - 1.99 * 15) / 5 = 0.05; fewer than two grains, no spread in x (even when
// rounding leaves a tiny denominator), no spread in y, or overflowing sums give no line.
INSTANTIATE_TEST_SUITE_P(
    Sums, RegressionTest,
    testing::Values(
        // (1,2.1) (2,3.9) (3,6.2) (4,7.8) (5,10.1)
        RegressionCase{"rising", 5, 15, 30.1, 55, 220.91, 110.2, true, 0.05, 1.99, 0.998651755568966},
        // (0.5,3) (1.5,2) (2.5,1.5)
        RegressionCase{"falling", 3, 4.5, 6.5, 8.75, 15.25, 8.25, true, 3.2916666666666665, -0.75,
                       -0.9819805060619657},
        // (2,1) (4,5): exactly y = -3 + 2x
        RegressionCase{"two grains", 2, 6, 6, 20, 26, 22, true, -3, 2, 1},
        RegressionCase{"one grain", 1, 2, 3, 4, 9, 6, false, 0, 0, 0},
        RegressionCase{"no grain", 0, 0, 0, 0, 0, 0, false, 0, 0, 0},
        // (3,1) (3,2) (3,4): all x equal
        RegressionCase{"all x equal", 3, 9, 7, 27, 21, 21, false, 0, 0, 0},
        // (0.1,1) x3 (0.1 is not exact: the denominator is rounding noise)
        RegressionCase{"all x equal, inexact", 3, 0.1 + 0.1 + 0.1, 3, 0.1 * 0.1 * 3, 3, 0.3, false, 0, 0, 0},
        // (1,2) (2,2) (3,2): all y equal, no correlation coefficient
        RegressionCase{"all y equal", 3, 6, 6, 14, 12, 12, false, 0, 0, 0},
        RegressionCase{"overflow", 2, 1e200, 1, 1e300, 1, 1, false, 0, 0, 0}),
    [](const testing::TestParamInfo<RegressionCase>& p) {
        // gtest parameter names may hold only letters, digits and underscores, so "all x equal,
        // inexact" becomes "all_x_equal__inexact"; the case names must stay distinct after this
        // mapping.
        std::string s = p.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// The slope is the second sum over the first (10 / 4 = 2.5); a zero first sum, or a ratio that
// overflows as 1e300 / 1e-300 does, gives no slope.
TEST(XYOriginSlope, RatioOfTheSumsOrNothing) {
    ASSERT_TRUE(xyOriginSlope(4, 10).has_value());
    EXPECT_DOUBLE_EQ(*xyOriginSlope(4, 10), 2.5);
    EXPECT_FALSE(xyOriginSlope(0, 10).has_value());
    EXPECT_FALSE(xyOriginSlope(1e-300, 1e300).has_value());
}

// With width 20, intercept 1 and slope 0.5, the dots step by 20 / 40 = 0.5 in x, from 0 to the
// width inclusive, and y = 1 + 0.5 x = 1 + 0.25 k.
TEST(XYLineDots, FortyOneDotsFromZeroToTheWidth) {
    const std::vector<Point> dots = xyLineDots(20, 1, 0.5);
    ASSERT_EQ(dots.size(), 41u);
    for (int k = 0; k <= 40; ++k) {
        EXPECT_DOUBLE_EQ(dots[static_cast<std::size_t>(k)].x, k * 0.5);
        EXPECT_DOUBLE_EQ(dots[static_cast<std::size_t>(k)].y, 1 + 0.25 * k);
    }
    // A slope that overflows at the far end leaves those dots out, never an infinity.
    const std::vector<Point> steep = xyLineDots(10, 0, 1e308);
    EXPECT_EQ(steep.size(), 8u);  // x = 0 .. 1.75: 1e308 x stays below 1.797e308
    // Width 10 means steps of 0.25, so x = 2 would give 2e308 and is dropped along with everything
    // after it.
    for (const Point& p : steep) EXPECT_TRUE(std::isfinite(p.y));
}

// Only the first five letters select the field, so "Shape    12" reads the shape; the four-letter
// "Shap" and the lowercase "shape" match nothing. Goodness comes back as a number, the others as
// text.
TEST(XYGrainProperty, ChosenByTheFirstFiveLetters) {
    Grain_Record g;
    g.Gr_Shape[1] = "E";
    g.Gr_Colour[1] = "pink";
    g.Gr_Zoning[1] = "z";
    g.Gr_Goodness[1] = 3.0;
    g.Gr_Comment[1] = "ok";
    EXPECT_EQ(grainProperty(g, "Shape    12", 1), Value("E"));
    EXPECT_EQ(grainProperty(g, "Colour", 1), Value("pink"));
    EXPECT_EQ(grainProperty(g, "Zoning   3", 1), Value("z"));
    EXPECT_EQ(grainProperty(g, "Goodness", 1), Value(3.0));
    EXPECT_EQ(grainProperty(g, "Comment  1", 1), Value("ok"));
    EXPECT_FALSE(grainProperty(g, "Shap", 1).has_value());
    EXPECT_FALSE(grainProperty(g, "shape", 1).has_value());
}

// One grain-2 scenario: distinction mode (0 none, 1 by value, 2 by property), its reject flag, the
// grain count of the first file and the expected class.
struct ClassCase {
    const char* name;
    int distinction;
    float reject;
    int nFirst;         // N_Crystals_First
    Value distinctData; // grain 2's value for a distinction by value
    std::string shape;  // grain 2's shape for a distinction by property
    XYGrainClass expected;
};
class GrainClassTest : public testing::TestWithParam<ClassCase> {};

// Three grains with both axis values on grain 2; distinction by value cuts at 5, distinction by
// property compares the "Shape" field with "E".
TEST_P(GrainClassTest, ClassOfGrainTwo) {
    const ClassCase& c = GetParam();
    Adatok1 d;
    d.grains.N_Crystals = 3;
    d.xyData.XY_Val_X[2] = 1.0;
    d.xyData.XY_Val_Y[2] = 2.0;
    d.grains.Reject_Flag[2] = c.reject;
    d.second.N_Crystals_First = c.nFirst;
    d.xyRule.XY_Distinction = c.distinction;
    d.xyRule.XY_Cut_Value = 5;
    d.xyRule.XY_Distinct_Data[2] = c.distinctData;
    d.xyRule.XY_Distinct_Prop = "Shape    3";
    d.xyRule.XY_Distinct_Value = "E";
    d.grains.Gr_Shape[2] = c.shape;
    EXPECT_EQ(classifyXYGrain(d, 2), c.expected) << c.name;
    // A property distinction leaves grain 2's property in XY_Distinct_Tmp, except where
    // deselection or the second file decides the class first.
    if (c.distinction == 2 && c.expected != XYGrainClass::Deselected && c.expected != XYGrainClass::SecondFile) {
        EXPECT_EQ(d.xyRule.XY_Distinct_Tmp, Value(c.shape)) << c.name;
    }
}

// A value exactly at the cut counts as at or above, the text "7.5" is read as a number, an empty
// value is not drawn; with N_Crystals_First 1, grain 2 falls in the second file, and a reject flag
// wins over every distinction and over the second file.
INSTANTIATE_TEST_SUITE_P(
    Classes, GrainClassTest,
    testing::Values(
        ClassCase{"plain", 0, 0, 0, Value(), "", XYGrainClass::Plain},
        ClassCase{"at cut", 1, 0, 0, Value(5.0), "", XYGrainClass::AtOrAboveCut},
        ClassCase{"above cut as text", 1, 0, 0, Value("7.5"), "", XYGrainClass::AtOrAboveCut},
        ClassCase{"below cut", 1, 0, 0, Value(4.99), "", XYGrainClass::BelowCut},
        ClassCase{"no value", 1, 0, 0, Value(std::string()), "", XYGrainClass::NotDrawn},
        ClassCase{"population", 2, 0, 0, Value(), "E", XYGrainClass::Population},
        ClassCase{"rest", 2, 0, 0, Value(), "S", XYGrainClass::Rest},
        ClassCase{"rest without shape", 2, 0, 0, Value(), "", XYGrainClass::Rest},
        ClassCase{"second file", 1, 0, 1, Value(std::string()), "", XYGrainClass::SecondFile},
        ClassCase{"first file of two", 0, 0, 2, Value(), "", XYGrainClass::Plain},
        ClassCase{"deselected over distinction", 2, 1, 0, Value(), "E", XYGrainClass::Deselected},
        ClassCase{"deselected second file", 0, 1, 1, Value(), "", XYGrainClass::Deselected}),
    [](const testing::TestParamInfo<ClassCase>& p) {
        std::string s = p.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// Both an empty string and a default Value count as a missing axis value, while a non-empty text
// counts as present.
TEST(XYGrainClass, MissingAxisValueIsNotDrawn) {
    Adatok1 d;
    d.grains.N_Crystals = 1;
    d.xyData.XY_Val_X[1] = std::string();
    d.xyData.XY_Val_Y[1] = 2.0;
    EXPECT_EQ(classifyXYGrain(d, 1), XYGrainClass::NotDrawn);
    d.xyData.XY_Val_X[1] = Value();
    EXPECT_EQ(classifyXYGrain(d, 1), XYGrainClass::NotDrawn);
    d.xyData.XY_Val_X[1] = "0.4";  // a stored text counts as present
    EXPECT_EQ(classifyXYGrain(d, 1), XYGrainClass::Plain);
}

// Shapes at (2, 3) with e = 0.25 and u = 0.125 both ways, worked out by hand.
TEST(XYScreenSymbol, ShapesSizesAndColours) {
    // The plain cross reaches e = 0.25 either side (1.75 to 2.25); the population box has
    // half-side 0.1, the second-file box 0.15, and the deselected oblique cross reaches u = 0.125,
    // its second arm running from (1.875, 3.125) down to 2.875.
    const double x = 2, y = 3, e = 0.25, u = 0.125;
    XYSymbol s = xyScreenSymbol(XYGrainClass::Plain, x, y, e, e, u, u);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_FALSE(s.box);
    EXPECT_FALSE(s.pen.color);  // the foreground colour
    EXPECT_DOUBLE_EQ(s.lines[0].x1, 1.75);
    EXPECT_DOUBLE_EQ(s.lines[0].x2, 2.25);
    EXPECT_DOUBLE_EQ(s.lines[1].y1, 2.75);
    EXPECT_DOUBLE_EQ(s.lines[1].y2, 3.25);

    s = xyScreenSymbol(XYGrainClass::Population, x, y, e, e, u, u);
    EXPECT_TRUE(s.lines.empty());
    ASSERT_TRUE(s.box);
    EXPECT_TRUE(s.box->filled);
    EXPECT_EQ(s.pen.color, QBColor(10));
    EXPECT_DOUBLE_EQ(s.box->x1, 1.9);
    EXPECT_DOUBLE_EQ(s.box->y2, 3.1);

    s = xyScreenSymbol(XYGrainClass::SecondFile, x, y, e, e, u, u);
    EXPECT_TRUE(s.lines.empty());
    ASSERT_TRUE(s.box);
    EXPECT_FALSE(s.box->filled);
    // The second-file box sets foreColor instead of a pen colour, so it is drawn in that fore
    // colour and left unfilled.
    EXPECT_FALSE(s.pen.color);
    ASSERT_TRUE(s.foreColor.has_value());
    EXPECT_EQ(*s.foreColor, QBColor(13));
    EXPECT_DOUBLE_EQ(s.box->x1, 1.85);

    s = xyScreenSymbol(XYGrainClass::Deselected, x, y, e, e, u, u);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_FALSE(s.box);
    EXPECT_EQ(s.pen.width, 2);
    EXPECT_EQ(s.pen.color, QBColor(12));
    EXPECT_DOUBLE_EQ(s.lines[1].x1, 1.875);
    EXPECT_DOUBLE_EQ(s.lines[1].y1, 3.125);
    EXPECT_DOUBLE_EQ(s.lines[1].y2, 2.875);

    const XYSymbol none = xyScreenSymbol(XYGrainClass::NotDrawn, x, y, e, e, u, u);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_FALSE(none.box);
}

// The scale is given as left, top, width and height, as Plot::typeMaxima writes {0, h, w, -h}; the
// expected axes are width and top.
struct KeptAxesCase {
    const char* name;
    ScaleRect scale;
    std::optional<XYAxes> expected;
};
class KeptXYAxesTest : public testing::TestWithParam<KeptAxesCase> {};

TEST_P(KeptXYAxesTest, PositiveAndWithinSinglePrecision) {
    const KeptAxesCase& c = GetParam();
    EXPECT_EQ(keptXYAxes(c.scale), c.expected) << c.name;
}

// Axes are kept only when width and top are positive, finite and fit a single; 1e39 is beyond that
// range.
INSTANTIATE_TEST_SUITE_P(Scales, KeptXYAxesTest,
                         testing::Values(KeptAxesCase{"typed", {0, 10, 20, -10}, XYAxes{20, 10}},
                                         KeptAxesCase{"no width", {0, 10, 0, -10}, std::nullopt},
                                         KeptAxesCase{"top below zero", {0, -10, 20, 10}, std::nullopt},
                                         KeptAxesCase{"beyond a single", {0, 10, 1e39, -10}, std::nullopt},
                                         KeptAxesCase{"not a number", {0, std::nan(""), 20, -10}, std::nullopt}));

// The first pair is the scale and the second the captions: the first call sets errors 40 / 40 = 1,
// 80 / 40 = 2 and units 40 / 80 = 0.5, 80 / 80 = 1; once XY_Plot_Count is above 1, the units come
// from the captions (400 / 80 = 5, 800 / 80 = 10) while the errors still come from the scale.
TEST(XYSymbolSizes, UnitsFollowTheCaptionsAfterTheFirstPlot) {
    Adatok1 d;
    d.grains.N_Crystals = 2;
    setXYSymbolSizes(d, {40, 80}, {400, 800});
    EXPECT_EQ(d.xyOptions.XY_Plot_Count, 1);
    EXPECT_EQ(d.xyData.XY_Err_X[2], 1.0f);
    EXPECT_EQ(d.xyData.XY_Err_Y[2], 2.0f);
    EXPECT_EQ(d.xyData.XY_Unit_X, 0.5f);
    EXPECT_EQ(d.xyData.XY_Unit_Y, 1.0f);
    setXYSymbolSizes(d, {40, 80}, {400, 800});
    EXPECT_EQ(d.xyOptions.XY_Plot_Count, 2);
    EXPECT_EQ(d.xyData.XY_Err_X[1], 1.0f);
    EXPECT_EQ(d.xyData.XY_Unit_X, 5.0f);
    EXPECT_EQ(d.xyData.XY_Unit_Y, 10.0f);
}

// Without a regression no lines exist at all; with the origin line on, a zero sum of x suppresses
// even the regression, and sums 2 and 3 give the slope 3 / 2 = 1.5.
TEST(XYLines, OriginLineNeedsItsSlope) {
    Adatok1 d;
    const XYRegression r{1, 2, 0.5};
    EXPECT_FALSE(xyLines(d, std::nullopt));
    d.xyOptions.XY_Origin_Line = 0;
    d.xyOptions.XY_Regr_Line = 1;
    std::optional<XYLines> lines = xyLines(d, r);
    ASSERT_TRUE(lines);
    EXPECT_FALSE(lines->originSlope);
    EXPECT_TRUE(lines->regressionShown);
    EXPECT_EQ(lines->regression.b, 2);

    d.xyOptions.XY_Origin_Line = 1;
    d.xyOptions.XY_Regr_Line = 0;
    d.xyData.XY_Sum_X = 0;
    d.xyData.XY_Sum_Y = 3;
    EXPECT_FALSE(xyLines(d, r));  // no slope through the origin with a sum of x of 0
    d.xyData.XY_Sum_X = 2;
    lines = xyLines(d, r);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->originSlope, 1.5);
    EXPECT_FALSE(lines->regressionShown);
}

// A default Adatok1 gives all texts empty; a count of 1 takes the singular "crystal", and the
// missing-data text uses XY_Missing_Name as stored.
TEST(XYWarningTexts, EmptyWhenNotShown) {
    Adatok1 d;
    EXPECT_EQ(xyWarnings(d), XYWarnings{});
    d.xyData.XY_N_Outside = 1;
    d.grains.N_Zero_Ns = 2;
    d.xyData.XY_Missing_Count = 3;
    d.xyData.XY_Missing_Name = "Dpar";
    EXPECT_EQ(xyWarnings(d), (XYWarnings{"1 crystal outside the plot !", "2 crystals with zero tracks !",
                                         "Not all data presented, 3 crystals have no Dpar value."}));
}

}  // namespace
}  // namespace ft
