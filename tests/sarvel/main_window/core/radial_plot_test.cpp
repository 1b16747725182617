// The radial plot procedure: golden recordings of the normal and the big plot, and the
// label rules (grain numbers made and dropped, "Points outside!", hidden scale labels).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "sarvel/main_window/core/radial_plot.h"
#include "platform/core/recording_surface.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/box_recording.h"
#include "tests/support/golden_file.h"
#include "tests/support/sample_builder.h"

using namespace ft;

namespace {

// Six grains: a zero-track grain (2) and a deselected one (3) among them.
std::unique_ptr<Adatok1> radialSample() {
    // ns and ni are track counts, and age is the grain age the plot compares with the reference.
    struct G {
        double ns, ni, age;
    };
    const G grains[] = {{50, 100, 20}, {kZeroTrackNs, 30, 0}, {30, 40, 30},
                        {80, 60, 55},  {10, 25, 16},           {120, 150, 33}};
    // grainValue stores each age into Gr_Age of the grain just added.
    testing_support::SampleBuilder b;
    for (const G& g : grains) b.grain(g.ns, g.ni, 0).grainValue(&Grain_Record::Gr_Age, g.age);
    auto a = b.rejected({3}).build();
    // With a mean of 30, the reference ray passes through grains whose age is 30.
    a->radial.RAD_Central_Calc = 30;
    a->radial.RAD_X_Max = 1;
    a->radOptions.RAD_Point_Size = 2;
    a->radOptions.RAD_Font_Size = 8;
    a->settings.RAD_Labels = 1;
    a->settings.RAD_Age_Line = 1;
    return a;
}

// Each test copies this port, so the captions and metrics are the same for every plot.
MainRecordingPort radialPort() {
    MainRecordingPort port;
    port.labelMetrics[kRadialBox] = {2, 5};  // plot units per character, label height
    // The captions the window gives its labels.
    const char* scale[] = {"-2", "-1", "0", "1", "2"};
    for (int k = 0; k <= 4; ++k) port.captions["lblRY(" + std::to_string(k) + ")"] = scale[k];
    port.captions["lblRADhor"] = " Rel. error [%] ";
    port.captions["lblRADma"] = "[Ma]";
    port.captions["lblRADout"] = "Points outside!";
    port.captions["lblRADcentr"] = "Horizontal value:";
    return port;
}

// The golden file holds the drawing recorded in the radial box. The checks around it cover the box
// bounds, the hidden big-plot cover and the printed reference age.
TEST(RadialPlotGolden, NormalSize) {
    auto a = radialSample();
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    testing_support::expectGolden(testing_support::boxRecording(port, kRadialBox), "radial_normal.txt");
    EXPECT_EQ(port.bounds[kRadialBox], (std::vector<int>{2175, 4080, 3920, 3920}));
    EXPECT_FALSE(port.visible["pictBigCover"]);
    EXPECT_EQ(port.fontSizes["lblRADcentr"], 9);
    EXPECT_EQ(port.captions["lblRADcentVal"], "30.0");
    EXPECT_TRUE(port.visible["frmMain"]);
}

// The manual labels include an empty slot, "x" and "0" alongside usable ages.
TEST(RadialPlotGolden, BigWithSquaresSolidRaysAndManualLabels) {
    auto a = radialSample();
    a->radOptions.RAD_Big = 1;
    a->radOptions.RAD_Symbol = 2;
    a->radOptions.RAD_Age_Label_Mode = 1;
    a->radOptions.RAD_Age_Labels = {"20", "30", "45", "", "x", "0", "60", "70"};
    a->settings.RAD_Age_Line = 2;
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    testing_support::expectGolden(testing_support::boxRecording(port, kRadialBox), "radial_big.txt");
    EXPECT_EQ(port.bounds[kRadialBox], (std::vector<int>{3800, 1000, 6500, 6500}));
    EXPECT_EQ(port.bounds["pictBigCover"], (std::vector<int>{2040, 300, 9492, 7860}));
    EXPECT_TRUE(port.visible["pictBigCover"]);
    for (const char* l : {"lblRADcentr", "lblRADhor", "lblRADma"}) EXPECT_EQ(port.fontSizes[l], 12) << l;
}

// lblRL(1) and lblRL(2) are fixed controls and are never in loadedControls. Numbers 3 to 6 are
// loaded on demand.
TEST(RadialPlot, GrainNumbersAreDroppedBeforeTheNextPass) {
    auto a = radialSample();
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    EXPECT_EQ(port.loadedControls, (std::set<std::string>{"lblRL(3)", "lblRL(4)", "lblRL(5)", "lblRL(6)"}));
    EXPECT_EQ(a->radial.RAD_Label_Count, 6);
    EXPECT_TRUE(port.visible["lblRL(1)"]);
    EXPECT_FALSE(port.visible["lblRL(2)"]);  // zero tracks: no point, no number
    EXPECT_TRUE(port.visible["lblRL(3)"]);   // deselected grains keep their numbers
    EXPECT_EQ(port.captions["lblRL(4)"], "4");
    EXPECT_EQ(port.fontSizes["lblRL(1)"], 8);

    // Again, with a smaller sample: nothing stays from the larger one.
    a->grains.N_Crystals = 4;
    RADIALplot(*a, port);
    // The first pass loaded 4 controls. The second pass unloads those 4 and loads 2, which gives
    // the totals of 6 loads and 4 unloads.
    EXPECT_EQ(port.loadedControls, (std::set<std::string>{"lblRL(3)", "lblRL(4)"}));
    EXPECT_EQ(port.loads, 6);
    EXPECT_EQ(port.unloads, 4);

    // Numbers off: the made ones are dropped, the two fixed ones hidden.
    a->settings.RAD_Labels = 0;
    RADIALplot(*a, port);
    EXPECT_TRUE(port.loadedControls.empty());
    EXPECT_FALSE(port.visible["lblRL(1)"]);
    EXPECT_FALSE(port.visible["lblRL(2)"]);
    EXPECT_EQ(a->radial.RAD_Label_Count, 2);
    EXPECT_TRUE(a->radial.RAD_Labels_Shown);
}

// Grain 6 has s = √(1/150 + 1/120) = √0.015 = 0.12247. It is the most precise grain, so RAD_X_Max
// = 1 / s = 8.165 and the grain sits at x 90.
TEST(RadialPlot, GrainNumberSitsAboveItsPoint) {
    auto a = radialSample();
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    // Grain 6: s = sqrt(1/150 + 1/120); the most precise grain sits at x = 90.
    const double s = std::sqrt(1.0 / 150 + 1.0 / 120);
    const double y = 50 + (std::log(33.0) - std::log(30.0)) / s * 90 / (2 * a->radial.RAD_Y_Range);
    const auto& place = port.boxPlaces["lblRL(6)"];
    EXPECT_NEAR(place[0], 90 - 1, 1e-9);  // one character, 2 units wide, centred
    // The label top is the point's y plus the label height of 5 plus 2.
    EXPECT_NEAR(place[1], y + 5 + 2, 1e-9);
    EXPECT_NEAR(a->radial.RAD_X_Max, 1 / s, 1e-12);
}

// With xMax 4, grain 1 lands at 90 · 5.77 / 4 ≈ 130, past the frame edge at 100. Its number is
// hidden, and the warning label is what shows it.
TEST(RadialPlot, PointsOutsideAreShownByTheWarningOnly) {
    auto a = radialSample();
    a->radOptions.RAD_X_Scale_Mode = 1;
    a->radial.RAD_X_Max = 4;  // precision 4 at x = 90: grains 1, 4 and 6 lie right of 100
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    EXPECT_TRUE(port.visible["lblRADout"]);
    EXPECT_FALSE(port.visible["lblRL(1)"]);
    EXPECT_FALSE(port.visible["lblRL(4)"]);
    EXPECT_TRUE(port.visible["lblRL(5)"]);  // precision 2.67: x = 60
    // Everything fits again: the warning goes.
    a->radOptions.RAD_X_Scale_Mode = 0;
    RADIALplot(*a, port);
    EXPECT_FALSE(port.visible["lblRADout"]);
}

// Giving grain 2 real tracks brings it into the plot as well. With every grain at the reference
// age, every y is 0.
TEST(RadialPlot, NarrowSpreadHidesTheOuterScaleLabels) {
    auto a = radialSample();
    for (int i = 1; i <= 6; ++i) a->grains.Gr_Age[i] = 30;  // every grain at the reference age
    a->grains.Gr_Ns[2] = 5;
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    EXPECT_EQ(a->radial.RAD_Y_Range, 1);
    // lblRY(0) and lblRY(4) carry "-2" and "2". With range 1 these sit at y = 50 ± 90, outside the
    // frame, matching the range-1 tick case.
    EXPECT_FALSE(port.visible["lblRY(0)"]);
    EXPECT_TRUE(port.visible["lblRY(1)"]);
    EXPECT_TRUE(port.visible["lblRY(2)"]);
    EXPECT_TRUE(port.visible["lblRY(3)"]);
    EXPECT_FALSE(port.visible["lblRY(4)"]);
    // "-1" right-aligned at x = -2, centred on y = 5.
    EXPECT_EQ(port.boxPlaces["lblRY(1)"], (std::vector<double>{-6, 5 + 2.5, 4, 5}));
}

// With a reference age of 0, no grain gets coordinates. The drawing must still hold no NaN or
// infinity text, still draw the arc, and hide all ten age labels.
TEST(RadialPlot, NoReferenceAgeDrawsFrameAndScalesWithoutPoints) {
    auto a = radialSample();
    a->radial.RAD_Central_Calc = 0;
    MainRecordingPort port = radialPort();
    RADIALplot(*a, port);
    const std::string text = port.surfaces[kRadialBox].text();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_NE(text.find("arc 0 50 100"), std::string::npos);
    for (int k = 0; k <= 9; ++k) EXPECT_FALSE(port.visible["lblRAD(" + std::to_string(k) + ")"]);
    EXPECT_EQ(port.captions["lblRADcentVal"], ".0");
}

}  // namespace

namespace {

// Button 2 shows the options window only when mnuFileItem(2) is enabled, which the test treats as
// a sample being open. Buttons 1 and 4 show nothing.
TEST(RadialPlotClicks, RightButtonOpensTheOptionsWhileASampleIsOpen) {
    struct Case {
        int button;
        bool open, shown;
    };
    for (const Case c : {Case{2, true, true}, Case{2, false, false}, Case{1, true, false}, Case{4, true, false}}) {
        MainRecordingPort port;
        port.enabled["mnuFileItem(2)"] = c.open;
        pictRAD_MouseDown(port, c.button);
        EXPECT_EQ(port.visible.count("frmRADOptions") > 0, c.shown) << c.button << c.open;
    }
}

// Every symbol kind at (10, 20), the lines worked out by hand from the half sizes.
TEST(RadialSymbolDrawing, EachKindWithItsColourAndWidth) {
    // The recording shows an open square switching the fore colour to qb13 and drawing its box in
    // that colour. The colour returns to qb0 before the foreground filled square. A coloured
    // symbol draws in its own colour without changing the fore colour. A width of 2 is set for the
    // diagonal cross and set back to 1 afterwards. The None kind records nothing, even with width
    // 2.
    RecordingSurface s;
    drawRadialSymbol(s, {RadialSymbolKind::OpenSquare, 1.5, false, QBColor(13), 1}, {10, 20});
    drawRadialSymbol(s, {RadialSymbolKind::FilledSquare, 1, true, QBColor(6), 1}, {10, 20});
    drawRadialSymbol(s, {RadialSymbolKind::FilledSquare, 1, false, QBColor(6), 1}, {10, 20});
    drawRadialSymbol(s, {RadialSymbolKind::DiagonalCross, 1, false, QBColor(12), 2}, {10, 20});
    drawRadialSymbol(s, {RadialSymbolKind::Cross, 2, true, QBColor(3), 1}, {10, 20});
    drawRadialSymbol(s, {RadialSymbolKind::None, 2, true, QBColor(3), 2}, {10, 20});
    EXPECT_EQ(s.text(),
              "forecolor qb13\n"
              "line 8.5 18.5 11.5 21.5 box fore\n"
              "forecolor qb0\n"
              "line 9 19 11 21 fill fore\n"
              "line 9 19 11 21 fill qb6\n"
              "drawwidth 2\n"
              "line 9 19 11 21 line qb12\n"
              "line 9 21 11 19 line qb12\n"
              "drawwidth 1\n"
              "line 8 20 12 20 line fore\n"
              "line 10 18 10 22 line fore\n");
}

}  // namespace
