/*
 * Checks the X-Y plot and the distinction legend of the DXF export. The fixture maps a screen plot
 * of 10 by 5 onto a 100 by 100 drawing box whose lower-left corner is at (0, 150). grain() fills
 * one grain's values, errors and rejection flag. The tests compare the recorded entities with the
 * frame of captions, box and ticks, followed by the grain markers, the second-sample rectangles,
 * the origin and regression lines, and the legend. That legend reuses the marker sizes left in
 * e().xy by the last plotted grain.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dxf_fixture.h"

namespace ft::dxftest {
namespace {

// The screen's X-Y plot runs to 10 horizontally and 5 vertically.
class DxfXY : public DxfTest {
protected:
    void SetUp() override {
        port.surfaces["pictXY"].setScale({0, 5, 10, -5});
        port.captions = {{"lblYrizsa", "RhoS"}, {"lblXrizsa", "RhoI"}, {"lblY", "5"}, {"lblX", "10"}};
        port.rects["lblYrizsa"] = {0, 0, 600, 228};
        port.rects["lblXrizsa"] = {0, 0, 550, 228};
        port.rects["lblY"] = {0, 0, 110, 228};
        port.rects["lblX"] = {0, 0, 220, 228};
        a.xyData.XY_Unit_X = 0.125f;
        a.xyData.XY_Unit_Y = 0.0625f;
    }
    // N_Crystals grows to the highest grain index given, so grains may be added in any order.
    void grain(int i, Value x, Value y, float errX, float errY, float rejected = 0) {
        a.grains.N_Crystals = std::max(a.grains.N_Crystals, i);
        a.xyData.XY_Val_X[i] = std::move(x);
        a.xyData.XY_Val_Y[i] = std::move(y);
        a.xyData.XY_Err_X[i] = errX;
        a.xyData.XY_Err_Y[i] = errY;
        a.grains.Reject_Flag[i] = rejected;
    }
    Lines frame() {
        // The caption positions follow the label rectangles: 600 / 55 twips gives the RhoS offset,
        // and "10" sits at 100 - 220 / 55 = 96. The loop adds 11 ticks on each axis, 10 units
        // apart and 2 units long.
        Lines l = TEXT(c7, "-25.81818 ", " 198 ", " 4 ", "RhoS") + TEXT(c7, " 40 ", " 142 ", " 4 ", "RhoI") +
                  TEXT(c7, "-8 ", " 248 ", " 4 ", "5") + TEXT(c7, " 96 ", " 142 ", " 4 ", "10") +
                  POLYLINE(c7, {{" 0 ", " 150 "}, {" 0 ", " 250 "}, {" 100 ", " 250 "}, {" 100 ", " 150 "},
                                {" 0 ", " 150 "}});
        for (int k = 0; k <= 10; ++k) {
            const std::string at = " " + std::to_string(10 * k) + " ";
            const std::string y = " " + std::to_string(150 + 10 * k) + " ";
            l = l + LINE("-2 ", y, " 0 ", y) + LINE(at, " 148 ", at, " 150 ");
        }
        return l;
    }
};

TEST_F(DxfXY, CaptionsBoxTicksAndTheGrainsThatFit) {
    // A value of 5 maps to 50 and 2.5 maps to 200. Each arm is error over unit times 0.875: 0.25 /
    // 0.125 = 2, and 2 × 0.875 = 1.75.
    grain(1, 5.0, 2.5, 0.25f, 0.125f);   // at (50, 200), arms 1.75
    grain(2, 0.0, 2.5, 0.25f, 0.125f);   // zero: not drawn
    grain(3, 5.0, "", 0.25f, 0.125f);    // no value: not drawn
    grain(4, 11.0, 2.5, 0.25f, 0.125f);  // beyond the axis: not drawn
    // The cross for a rejected grain has half size 0.875 around (20, 170).
    grain(5, 2.0, 1.0, 0.5f, 0.25f, 1);  // rejected: red diagonal cross of the marker size
    DXF_export::DXF_XY_plot(e());
    const Lines expected = frame() + LINE(" 48.25 ", " 200 ", " 51.75 ", " 200 ", c7) +
                           LINE(" 50 ", " 198.25 ", " 50 ", " 201.75 ", c7) +
                           LINE(" 19.125 ", " 169.125 ", " 20.875 ", " 170.875 ", c1) +
                           LINE(" 19.125 ", " 170.875 ", " 20.875 ", " 169.125 ", c1);
    EXPECT_EQ(entities(), expected);
    // The stored arm size 3.5 comes from grain 5, the last grain plotted: 0.5 / 0.125 = 4, and 4 ×
    // 0.875 = 3.5.
    EXPECT_EQ(e().xy.XY_Pt_Err_X, 3.5);
    EXPECT_EQ(e().xy.XY_Pt_Err_Y, 3.5);
}

TEST_F(DxfXY, SecondSampleRectanglesOfAThirdOfTheArms) {
    a.second.N_Crystals_First = 1;
    grain(1, 5.0, 2.5, 0.25f, 0.125f);
    grain(2, 5.0, 2.5, 0.5f, 0.25f);  // arms 3.5: rectangle half sizes 1.05
    DXF_export::DXF_XY_plot(e());
    const Lines got = entities();
    // Grains after N_Crystals_First belong to the second sample and are drawn as closed colour 6
    // rectangles around (50, 200) with half size 1.05.
    const Lines rect = POLYLINE(c6, {{" 48.95 ", " 198.95 "}, {" 48.95 ", " 201.05 "}, {" 51.05 ", " 201.05 "},
                                     {" 51.05 ", " 198.95 "}, {" 48.95 ", " 198.95 "}});
    ASSERT_GE(got.size(), rect.size());
    EXPECT_EQ(Lines(got.end() - static_cast<long>(rect.size()), got.end()), rect);
}

struct OriginCase {
    double ratio;
    Lines line;
};
class DxfXYOrigin : public DxfXY, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(DxfXYOrigin, LeavesThroughTheRightSideOrTheTop) {
    port.surfaces["pictXY"].setScale({0, 100, 100, -100});
    a.xyOptions.XY_Origin_Line = 1;
    a.xyData.XY_Sum_X = 10;
    a.xyData.XY_Sum_Y = 10 * GetParam().ratio;
    DXF_export::DXF_XY_plot(e());
    const Lines got = entities();
    ASSERT_GE(got.size(), GetParam().line.size());
    EXPECT_EQ(Lines(got.end() - static_cast<long>(GetParam().line.size()), got.end()), GetParam().line);
}

// With a 100 by 100 scale, one drawing unit equals one plot unit. A slope of 0.5 leaves the box at
// x = 100, y = 50 (drawing 200). A slope of 2 leaves it at the top, where y = 100 at x = 50.
INSTANTIATE_TEST_SUITE_P(Slopes, DxfXYOrigin,
                         ::testing::Values(OriginCase{0.5, LINE(" 0 ", " 150 ", " 100 ", " 200 ", c2)},
                                           OriginCase{2, LINE(" 0 ", " 150 ", " 50 ", " 250 ", c2)}));

TEST_F(DxfXY, RegressionLineCutWhereItEntersTheBox) {
    a.xyOptions.XY_Regr_Line = 1;
    a.xyData.XY_Regr_A = -1;
    a.xyData.XY_Regr_B = 0.25;  // R(x) = 0.5 x - 20 in box units: above the bottom after x = 40
    DXF_export::DXF_XY_plot(e());
    const Lines got = entities();
    // The line starts at (40.2, 150.1), which lies on R because 0.5 × 40.2 - 20 = 0.1. It ends on
    // the right side at R(100) = 30, drawn at y 180.
    const Lines line = LINE(" 40.2 ", " 150.1 ", " 100 ", " 180 ", c2);
    EXPECT_EQ(Lines(got.end() - static_cast<long>(line.size()), got.end()), line);
}

TEST_F(DxfXY, AZeroSumEndsTheDrawingWithTheOriginLineOn) {
    a.xyOptions.XY_Origin_Line = 1;
    // Both sums are zero when the origin line is requested, so the export throws instead of
    // drawing.
    EXPECT_THROW(DXF_export::DXF_XY_plot(e()), dxf::DxfError);
}

Lines valueLegend(const std::string& ex, const std::string& ey1, const std::string& ey2, const std::string& m1,
                  const std::string& m2, const std::string& my1, const std::string& my2) {
    // Each legend is a heading, a rule text at indent 5, an error cross centred at (0, 122) with
    // the given arm, and a colour 2 square centred at (28, 122) with the marker half size.
    return TEXT(c7, " 0 ", " 130 ", " 4 ", "Distinction according to value: Chlorine") +
           TEXT(c7, " 5 ", " 120 ", " 4 ", "    < 0.5 < ") + LINE("-" + ex, " 122 ", " " + ex, " 122 ", c4) +
           LINE(" 0 ", ey1, " 0 ", ey2, c4) + SOLID(c2, {m1, my2}, {m2, my2}, {m1, my1}, {m2, my1});
}

TEST_F(DxfXY, LegendTakesTheSizesOfTheLastGrainPlotted) {
    a.xyRule.XY_Distinction = 1;
    a.xyRule.XY_Distinct_Par = "Chlorine";
    a.xyRule.XY_Cut_Value = 0.5;
    grain(1, 5.0, 2.5, 0.5f, 0.25f);  // arms 3.5, markers 0.875
    DXF_export::DXF_XY_plot(e());
    const std::size_t before = entities().size();
    DXF_export::DXF_DISTINCTION_legend(e());
    const Lines got = entities();
    // The legend copies grain 1's arms of 3.5 and markers of 0.875.
    EXPECT_EQ(Lines(got.begin() + static_cast<long>(before), got.end()),
              valueLegend("3.5 ", " 118.5 ", " 125.5 ", " 27.125 ", " 28.875 ", " 121.125 ", " 122.875 "));
}

TEST_F(DxfXY, LegendWithoutAnXYPlotUsesSizesOfItsOwn) {
    a.xyRule.XY_Distinction = 1;
    a.xyRule.XY_Distinct_Par = "Chlorine";
    a.xyRule.XY_Cut_Value = 0.5;
    DXF_export::DXF_DISTINCTION_legend(e());
    // Arms of 1/40 and markers of 1/80 of the box, by 0.7 as on the plot.
    EXPECT_EQ(entities(),
              valueLegend("1.75 ", " 120.25 ", " 123.75 ", " 27.125 ", " 28.875 ", " 121.125 ", " 122.875 "));
}

TEST_F(DxfXY, PropertyLegendAndNoLegendWithoutDistinction) {
    DXF_export::DXF_DISTINCTION_legend(e());
    // Distinction 0 writes no legend. Distinction 2 writes the property text, "= value" and a
    // colour 3 square at the origin with no error cross.
    EXPECT_TRUE(entities().empty());
    a.xyRule.XY_Distinction = 2;
    a.xyRule.XY_Distinct_Prop = "Shape";
    a.xyRule.XY_Distinct_Value = "E";
    DXF_export::DXF_DISTINCTION_legend(e());
    EXPECT_EQ(entities(), TEXT(c7, " 0 ", " 130 ", " 4 ", "Distinction according to property: Shape") +
                              TEXT(c7, " 5 ", " 120 ", " 4 ", "    = E") +
                              SOLID(c3, {"-0.875 ", " 122.875 "}, {" 0.875 ", " 122.875 "},
                                    {"-0.875 ", " 121.125 "}, {" 0.875 ", " 121.125 "}));
}

}  // namespace
}  // namespace ft::dxftest
