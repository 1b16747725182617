/*
 * Checks the spectrum pieces of the DXF export one function at a time: the scale strip with its
 * labels and ticks, the density and cumulative curves, the fixed spectrum, the second curve and
 * the chi-square group. Each test starts from the DxfSpectrum SetUp, which sets an axis of 0 to
 * 200 Ma, simple linear curves and label rectangles. Each test then changes a few settings, calls
 * one DXF_export function through e(), and compares the recorded entity lines with lines built by
 * the fixture helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dxf_fixture.h"

namespace ft::dxftest {
namespace {

// These are the spectrum frame corners in drawing units. XW - X0 = 400 / 3 (400 curve columns of
// 1/3 each), and TOP - Y0 = 200 / 2.6 = 76.9230769230769.
const std::string Y0 = " 86.9230769230769 ", TOP = " 163.846153846154 ";
const std::string X0 = " 150 ", XW = " 283.333333333333 ";

// Axis 0..200 Ma; label widths 110, 330 and 330 twips (2, 6 and 6 units).
class DxfSpectrum : public DxfTest {
protected:
    void SetUp() override {
        port.captions = {{"lblSpe1", "0"}, {"lblSpe3", "200"}, {"lblSpe10", "100"}};
        port.rects["lblSpe1"] = {0, 0, 110, 228};
        port.rects["lblSpe3"] = {0, 0, 330, 228};
        port.rects["lblSpe10"] = {0, 0, 330, 228};
        a.spectrum.Spe_Scale_Max = 200;
        for (int k = 0; k <= kSpectrumLast; ++k) {
            a.spectrum.Spe_Curve[k] = k;
            a.spectrum.Spe_Cum[k] = k;
            a.fixedSpectrum.Fix_Curve[k] = 2 * k;
            a.fixedSpectrum.Fix_Cum[k] = k;
        }
        a.stats.Unit_Ratio_Age = 50;
    }
    Lines box() {
        return LINE("0", "100", "0.0001", "100") +
               POLYLINE(c7, {{X0, Y0}, {X0, TOP}, {XW, TOP}, {XW, Y0}, {X0, Y0}});
    }
    // Polyline colours in order.
    Lines polylineColours() {
        const Lines l = entities();
        Lines out;
        // For a POLYLINE at index i, the colour value sits at i + 6, after the layer, linetype and
        // " 62" groups. The i + 7 bound keeps that read within the vector.
        for (std::size_t i = 0; i + 7 < l.size(); ++i)
            if (l[i] == "POLYLINE") out.push_back(l[i + 6]);
        return out;
    }
};

TEST_F(DxfSpectrum, LinearBoxLabelsAndTicksOnBothBoxes) {
    DXF_export::DXF_SP_scale(e());
    const std::vector<std::string> xs{" 150 ", " 163.333333333333 ", " 176.666666666667 ", " 190 ",
                                      " 203.333333333333 ", " 216.666666666667 ", " 230 ", " 243.333333333333 ",
                                      " 256.666666666667 ", " 270 ", " 283.333333333333 "};
    // Each label sits at its tick position minus its own width. "0" is at 150 - 2, "200" at 283.33
    // - 6, and "100" at the middle tick 216.67 - 6. All three are at y -8 with height 4.
    Lines expected = box() + TEXT(c7, " 148 ", "-8 ", " 4 ", "0") + TEXT(c7, " 277.333333333333 ", "-8 ", " 4 ", "200") +
                     TEXT(c7, " 210.666666666667 ", "-8 ", " 4 ", "100");
    // There are 11 ticks, 13.33 apart (400 / 30). Each is 2 units long and hangs below the frame
    // bottom Y0.
    for (const std::string& x : xs) expected = expected + LINE(x, Y0, x, " 84.9230769230769 ");
    // The same ticks repeat on the scale strip, running from 0 down to -2.
    for (const std::string& x : xs) expected = expected + LINE(x, " 0 ", x, "-2 ");
    EXPECT_EQ(entities(), expected);
}

TEST_F(DxfSpectrum, OldAgesLeftSwapTheEndLabels) {
    a.settings.Spe_Old_Side = 1;
    DXF_export::DXF_SP_scale(e());
    const Lines got = entities();
    const Lines labels = TEXT(c7, " 144 ", "-8 ", " 4 ", "200") + TEXT(c7, " 281.333333333333 ", "-8 ", " 4 ", "0") +
                         TEXT(c7, " 210.666666666667 ", "-8 ", " 4 ", "100");
    const std::size_t at = box().size();
    // When swapped, each label keeps its own width: "200" moves to 150 - 6 = 144 and "0" moves to
    // 283.33 - 2 = 281.33.
    EXPECT_EQ(Lines(got.begin() + static_cast<long>(at), got.begin() + static_cast<long>(at + labels.size())), labels);
}

TEST_F(DxfSpectrum, LogarithmicTicksFromThreeTo2000) {
    a.settings.Spe_Log = 1;
    a.speOptions.Spe_Log_Min = 3;
    port.captions["lblSpe1"] = "3";
    port.captions["lblSpe3"] = "2000";
    // A strip 401 columns wide lets a value one column past the 400th still map inside the
    // drawing.
    port.surfaces["pictSPscale"].setScale({0, 0, 401, 100});
    DXF_export::DXF_SP_scale(e());
    const Lines got = entities();
    const Lines k = kinds(got);
    // 3..9, 10..90, 100..900, 1000, 2000: two short ticks each, two long ones at 10, 100, 1000;
    // no middle label.
    EXPECT_EQ(std::count(k.begin(), k.end(), "LINE"), 1 + 27 * 2 + 3 * 2);
    EXPECT_EQ(std::count(k.begin(), k.end(), "TEXT"), 2);
    // 2000 Ma lies W/400 beyond the right edge: the strip spans 401 columns.
    const Lines last = LINE(" 283.666666666667 ", Y0, " 283.666666666667 ", " 85.4230769230769 ", c7) +
                       LINE(" 283.666666666667 ", " 0 ", " 283.666666666667 ", "-1.5 ", c7);
    // Logarithmic short ticks are 1.5 long instead of 2. The last tick sits at XW + 1/3 = 283.67.
    EXPECT_EQ(Lines(got.end() - static_cast<long>(last.size()), got.end()), last);
}

TEST_F(DxfSpectrum, BothCurvesWithTheFixedSpectrumInOrder) {
    a.settings.Spe_Mode = 2;
    a.fixedSpectrum.Fix_N = 5;
    a.fixedSpectrum.Fix_Scale_Max = 100;  // half the current axis: the fixed curve is squeezed
    DXF_export::DXF_SP_plot(e());
    const Lines got = entities();
    EXPECT_EQ(kinds(got), (Lines{"LINE", "POLYLINE", "POLYLINE", "POLYLINE", "POLYLINE", "POLYLINE"}));
    EXPECT_EQ(polylineColours(), (Lines{c2, c7, c4, c7, c4}));
    // The yellow marker is a three-vertex polyline at x 183.33 = 150 + 50 / 200 × 133.33. That
    // position is Unit_Ratio_Age = 50 Ma on the 0 to 200 axis, and the marker runs 4 units down
    // from TOP and back.
    const Lines start = LINE("0", "100", "0.0001", "100") +
                        POLYLINE(c2, {{" 183.333333333333 ", TOP}, {" 183.333333333333 ", " 159.846153846154 "},
                                      {" 183.333333333333 ", TOP}});
    EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(start.size())), start);
    // First vertices: density (k = 1), fixed density (k = 1, 2), cumulative (k = 1).
    const auto vertex = [&](int polyline, int k) {
        std::size_t seen = 0, i = 0;
        for (; i < got.size(); ++i)
            if (got[i] == "POLYLINE" && ++seen == std::size_t(polyline)) break;
        // The vertices start 13 lines after "POLYLINE", past its header groups. Each vertex takes
        // 8 lines, with x at +5 and y at +7.
        const std::size_t at = i + 13 + (std::size_t(k) - 1) * 8;
        return V{got[at + 5], got[at + 7]};
    };
    EXPECT_EQ(vertex(2, 1).x, " 150.333333333333 ");
    EXPECT_EQ(vertex(2, 1).y, " 87.2564102564102 ");
    // The fixed curve's axis is half as long, so its second point lands on column 1, the same
    // column as the current curve's first point.
    EXPECT_EQ(vertex(3, 2).x, " 150.333333333333 ");
    EXPECT_EQ(vertex(3, 2).y, " 88.2564102564102 ");
    EXPECT_EQ(vertex(4, 1).y, " 87.0452991452991 ");
    // The density polyline has 400 vertices, and the 400th ends on the right edge.
    EXPECT_EQ(vertex(2, 400).x, XW);
}

TEST_F(DxfSpectrum, DensityOnlyStopsAfterTheFixedDensityCumulativeOnlyHasNoDensity) {
    a.fixedSpectrum.Fix_N = 5;
    a.fixedSpectrum.Fix_Scale_Max = 200;
    a.settings.Spe_Mode = 0;
    DXF_export::DXF_SP_plot(e());
    // Density-only mode draws the marker, the density curve and then the fixed density.
    // Cumulative-only mode draws the marker, the cumulative curve and the fixed cumulative curve.
    EXPECT_EQ(polylineColours(), (Lines{c2, c7, c4}));
    ex.reset();
    a.settings.Spe_Mode = 1;
    DXF_export::DXF_SP_plot(e());
    EXPECT_EQ(polylineColours(), (Lines{c2, c7, c4}));
}

TEST_F(DxfSpectrum, AnUnknownOldSideGivesEmptyPolylines) {
    a.settings.Spe_Old_Side = 2;
    DXF_export::DXF_SP_SECOND(e());
    // Any old-side value other than those the code handles leaves the second curve as a colour 6
    // polyline with no vertices.
    EXPECT_EQ(entities(), POLYLINE(c6, {}));
}

TEST_F(DxfSpectrum, LogarithmicCurveReadsTheNearestGridPositionHalvesToEven) {
    // Column 200 of an axis 1..4 Ma is 2 Ma, grid position 2 * 400 / 320 = 2.5: read at 2.
    a.settings.Spe_Log = 1;
    a.speOptions.Spe_Log_Min = 1;
    port.captions["lblSpe3"] = "4";
    a.spectrum.Spe_Scale_Max = 320;
    a.fixedSpectrum.Fix_N = 5;
    a.spectrum.Spe_Curve_2 = a.spectrum.Spe_Curve;
    DXF_export::DXF_SP_SECOND(e());
    const Lines got = entities();
    // The output is 14 header lines, 400 vertices of 8 lines each, and "  0"/"SEQEND".
    ASSERT_EQ(got.size(), 14u + 400 * 8 + 2);
    EXPECT_EQ(got[14 + 199 * 8 + 5], " 216.666666666667 ");
    // Value 2 puts the point 2/3 above Y0. Reading grid position 3 would give 1 unit above it.
    EXPECT_EQ(got[14 + 199 * 8 + 7], " 87.5897435897436 ");
    ex.reset();
    DXF_export::DXF_SP_plot(e());
    // No marker and no fixed curve on a logarithmic axis.
    EXPECT_EQ(polylineColours(), (Lines{c7}));
}

TEST_F(DxfSpectrum, ChiSquareGroupLabelThenItsCurve) {
    port.captions["lblSP(3)"] = "12";
    DXF_export::DXF_SP_CHIpass(e());
    const Lines got = entities();
    // The group count sits 2 units right of X0 and 6 below TOP in colour 3, followed by its colour
    // 3 curve.
    const Lines label = TEXT(c3, " 152 ", " 157.846153846154 ", " 4 ", "12");
    EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(label.size())), label);
    EXPECT_EQ(polylineColours(), (Lines{c3}));
}

TEST_F(DxfSpectrum, ACumulativeCurveWithoutTotalEndsTheDrawing) {
    a.settings.Spe_Mode = 1;
    a.spectrum.Spe_Cum = {};
    // DXF_Save reports this DxfError as a failed save, as the CumulativeCurveWithoutTotal failure
    // case shows.
    EXPECT_THROW(DXF_export::DXF_SP_plot(e()), dxf::DxfError);
}

}  // namespace
}  // namespace ft::dxftest
