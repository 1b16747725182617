// Click cursors on the spectrum and their rays in the radial plot.
#include "sarvel/main_window/core/spectrum_cursors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sarvel/main_window/core/age_spectrum.h"
#include "spectrum_fixture.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::spectrumState;

// One row of the caption table: the axis max, the click x on the 400-unit box, and the expected
// age caption.
struct CaptionCase {
    double axisMax, x;
    const char* caption;
};
class CursorAgeTest : public ::testing::TestWithParam<CaptionCase> {};
// The age is x * axisMax / 400, truncated to whole years and raised to 0 when negative. So 200 *
// 250 / 400 = 125, and 0.3 * 1000 / 400 = 0.75 becomes 0.
TEST_P(CursorAgeTest, WholeYearsCutDown) {
    EXPECT_EQ(linearCursorAgeCaption(GetParam().axisMax, GetParam().x), GetParam().caption);
}
INSTANTIATE_TEST_SUITE_P(Table, CursorAgeTest,
                         ::testing::Values(CaptionCase{400, 123.7, "123Ma"}, CaptionCase{250, 200, "125Ma"},
                                           CaptionCase{400, 100, "100Ma"}, CaptionCase{1000, 0.3, "0Ma"},
                                           CaptionCase{400, 0, "0Ma"}, CaptionCase{400, -3, "0Ma"}));

struct IndexCase {
    double x, axisMax, curveMax;
    int index;
};
class CursorIndexTest : public ::testing::TestWithParam<IndexCase> {};
// The index is x * axisMax / curveMax, truncated and capped at 600. So 300 * 1000 / 400 = 750
// becomes 600, and 100 * 400 / 800 = 50. A curve max of 0 gives 0.
TEST_P(CursorIndexTest, GridPositionOfTheClick) {
    EXPECT_EQ(linearCursorIndex(GetParam().x, GetParam().axisMax, GetParam().curveMax), GetParam().index);
}
INSTANTIATE_TEST_SUITE_P(Table, CursorIndexTest,
                         ::testing::Values(IndexCase{200, 250, 250, 200}, IndexCase{123.7, 400, 400, 123},
                                           IndexCase{300, 1000, 400, 600},  // beyond the grid
                                           IndexCase{100, 400, 800, 50}, IndexCase{100, 400, 0, 0}));

// The age at x = 200 of 400 on 10..1000 is 10^(1 + 0.5 * 2) = 100, and 100 * 400 / 1000 = 40. A
// minimum of 0 gives 0. Age 1000 on a curve computed at 100 gives 4000, capped at 600.
TEST(LogCursor, MiddleOfTenToThousand) {
    EXPECT_NEAR(logCursorPosition(200, 400, 10, 1000, 1000), 40, 1e-12);
    EXPECT_EQ(logCursorPosition(200, 400, 0, 1000, 1000), 0);
    EXPECT_EQ(logCursorPosition(400, 400, 10, 1000, 100), 600);
}

// The fixture uses one grain of age 100 ± 10 and radial scales with central age 100. It draws the
// plot once and then clears every recording, so tests see only what their clicks draw.
class CursorClickTest : public ::testing::Test {
protected:
    MainRecordingPort port;
    std::unique_ptr<Adatok1> d;

    void setUpSample(const std::string& axisMax, int speLog = 0, int oldSide = 0) {
        d = spectrumState({{100, 10}}, speLog, oldSide);
        d->radial.RAD_Central = 100;
        d->radial.RAD_X_Max = 20;
        d->radial.RAD_Y_Range = 2;
        loadedWindow(port, axisMax, "10");
        frmMain::SPcalculatePlot(*d, port);
        for (auto& [name, s] : port.surfaces) s.clearRecording();
    }
    // Presses the given button at x on the spectrum box, with y fixed at 100.
    void click(double x, int button = 1) { frmMain::pictSPE_MouseDown(*d, port, button, 0, x, 100); }
    std::vector<std::string> lines(const std::string& box) { return port.surfaces[box].lines(); }
};

// The first click redraws the previous line (x 0, still in Spe_Cut_X[2]) under Not Copy Pen, then
// draws the new line at 100. Label widths are 8 units per character: "100Ma" is 40 wide, so left =
// 100 - 20 = 80. The ray's x 45 equals 10 * 90 / 20.
TEST_F(CursorClickTest, FirstClickDrawsLineLabelsAndRay) {
    setUpSample("400");
    click(100);
    EXPECT_EQ(lines("pictSPE"), (std::vector<std::string>{"drawstyle dotted", "drawmode notcopypen",
                                                          "line 0 0 0 3120 line fore", "drawmode copypen",
                                                          "line 100 0 100 3120 line fore", "drawstyle solid"}));
    // Age 100 is the reference age: the ray runs along the horizontal, no older ray is erased.
    EXPECT_EQ(lines("pictRAD"),
              (std::vector<std::string>{"drawmode mergenotpen", "drawmode copypen", "line 100 50 0 50 line qb9"}));
    EXPECT_TRUE(port.visible["lblSPCut(0)"]);
    EXPECT_EQ(port.captions["lblSPCut(0)"], "100Ma");
    EXPECT_EQ(port.captions["lblSPProc(0)"], "51%");
    // "100Ma" is 40 units wide, "51%" 24: centred on the line.
    EXPECT_EQ(port.boxPlaces["lblSPCut(0)"], (std::vector<double>{80, 220, 40, 23}));
    EXPECT_EQ(port.boxPlaces["lblSPProc(0)"], (std::vector<double>{88, 196, 24, 23}));
    const Spectrum_Cursors& c = d->cursors;
    EXPECT_EQ(c.Spe_Cut_X[1], 100);
    EXPECT_EQ(c.Spe_Cut_X[2], 0);
    EXPECT_EQ(c.Spe_Cut_Idx, 100);
    EXPECT_DOUBLE_EQ(c.RAD_Cut_X, 45);
    EXPECT_DOUBLE_EQ(c.RAD_Cut_Y, 0);
    EXPECT_DOUBLE_EQ(c.RAD_Ray_X[1], 45);
    EXPECT_EQ(c.Spe_Cut_Pair, 1);
}

// The cursors come in pairs. The third click erases the oldest line (100) and keeps 200 as the
// previous one, so Spe_Cut_Pair returns to 1. Erasing in the radial plot redraws the old ray under
// Merge Not Pen.
TEST_F(CursorClickTest, ThirdClickErasesTheFirst) {
    setUpSample("400");
    click(100);
    click(200);
    EXPECT_EQ(port.captions["lblSPCut(1)"], "200Ma");
    EXPECT_EQ(port.captions["lblSPProc(1)"], "100%");
    EXPECT_NEAR(d->cursors.RAD_Cut_Y, 155.9581156259877, 1e-12);  // 10 ln 2 * 90 / 4
    EXPECT_DOUBLE_EQ(d->cursors.RAD_Cut_X_Prev, 45);
    for (auto& [name, s] : port.surfaces) s.clearRecording();
    click(300);
    const auto spe = lines("pictSPE");
    // The line of the first click is drawn again under Not Copy Pen, which erases it.
    ASSERT_GE(spe.size(), 4u);
    EXPECT_EQ(spe[1], "drawmode notcopypen");
    EXPECT_EQ(spe[2], "line 100 0 100 3120 line fore");
    const auto rad = lines("pictRAD");
    ASSERT_GE(rad.size(), 2u);
    EXPECT_EQ(rad[0], "drawmode mergenotpen");
    EXPECT_EQ(rad[1], "line 100 50 0 50 line qb9");
    EXPECT_EQ(port.captions["lblSPCut(0)"], "300Ma");
    EXPECT_EQ(d->cursors.Spe_Cut_X[2], 200);
    EXPECT_EQ(d->cursors.Spe_Cut_Idx_Prev, 200);
    EXPECT_EQ(d->cursors.Spe_Cut_Pair, 1);
}

// With the axis and curve both at 250, x 200 reads age 125 and index 200 * 250 / 250 = 200.
TEST_F(CursorClickTest, AxisOfTwoHundredFifty) {
    setUpSample("250");
    click(200);
    EXPECT_EQ(port.captions["lblSPCut(0)"], "125Ma");
    EXPECT_EQ(d->cursors.Spe_Cut_Idx, 200);
    EXPECT_EQ(port.captions["lblSPProc(0)"], "99%");
}

// Age 0 gives no ray direction, so only the two mode switches are recorded. "0Ma" would start at
// -12 and is pushed to 0. The radial recording is not cleared between clicks, so the second click
// adds two more mode lines and no erase line.
TEST_F(CursorClickTest, YoungEndGivesZeroWithoutRay) {
    setUpSample("400");
    click(0);
    EXPECT_EQ(port.captions["lblSPCut(0)"], "0Ma");
    EXPECT_EQ(port.captions["lblSPProc(0)"], "0%");
    EXPECT_EQ(lines("pictRAD"), (std::vector<std::string>{"drawmode mergenotpen", "drawmode copypen"}));
    EXPECT_EQ(d->cursors.RAD_Cut_X, 0);
    EXPECT_EQ(d->cursors.RAD_Ray_X[1], 0);
    // Pushed inside at the young end.
    EXPECT_EQ(port.boxPlaces["lblSPCut(0)"][0], 0);
    click(-5);  // the older "ray" of the first click is not erased: there was none
    EXPECT_EQ(lines("pictRAD").size(), 4u);
}

// A default radial model has zero scales, so no ray is drawn, while the caption is still written.
TEST_F(CursorClickTest, NoRadialScalesGiveNoRay) {
    setUpSample("400");
    d->radial = Radial_Model{};
    click(150);
    EXPECT_EQ(lines("pictRAD").size(), 2u);
    EXPECT_EQ(port.captions["lblSPCut(0)"], "150Ma");
}

// With shown minimum 10 and max 1000, x 200 is age 100 at log position 40. The linear index stays
// 0. The ray lies flat because 100 equals the central age.
TEST_F(CursorClickTest, LogAxisMiddleIsAHundredYears) {
    setUpSample("1000", 1);
    click(200);
    EXPECT_EQ(port.captions["lblSPCut(0)"], "100Ma");
    EXPECT_NEAR(d->cursors.Spe_Cut_Log_Idx, 40, 1e-12);
    EXPECT_EQ(port.captions["lblSPProc(0)"], "54%");
    EXPECT_EQ(d->cursors.Spe_Cut_Idx, 0);  // the linear position is not touched
    EXPECT_EQ(d->cursors.Spe_Cut_X[1], 200);
    EXPECT_NEAR(d->cursors.RAD_Cut_Y, 0, 1e-9);
}

// The mirrored rule puts the left edge at x + width / 2, never less than the width. So 100 + 20 =
// 120, and for "5Ma" 5 + 12 = 17 is raised to 24.
TEST_F(CursorClickTest, MirroredAxisCentresByTheMirroredRule) {
    setUpSample("400", 0, 1);
    click(100);
    EXPECT_EQ(port.boxPlaces["lblSPCut(0)"][0], 120);
    click(5);
    EXPECT_EQ(port.boxPlaces["lblSPCut(1)"][0], 24);  // "5Ma" is 24 wide: 5 + 12 lies inside it
}

// Button 2 only shows the options form. It neither draws nor advances the cursor pair.
TEST_F(CursorClickTest, RightClickOpensOnlyTheOptions) {
    setUpSample("400");
    click(100, 2);
    EXPECT_TRUE(port.visible["frmSpectOptions"]);
    EXPECT_TRUE(lines("pictSPE").empty());
    EXPECT_EQ(d->cursors.Spe_Cut_Pair, 0);
}

// With the second file menu item disabled, neither button has any effect.
TEST_F(CursorClickTest, NothingWithoutASample) {
    setUpSample("400");
    port.enabled["mnuFileItem(2)"] = false;
    click(100);
    click(100, 2);
    EXPECT_TRUE(lines("pictSPE").empty());
    EXPECT_EQ(port.visible.count("frmSpectOptions"), 0u);
}

// The only grain (900) lies beyond the axis max of 400, so the share below the cursor reads 0%.
TEST_F(CursorClickTest, EmptySpectrumShowsZeroPercent) {
    d = spectrumState({{900, 10}});
    loadedWindow(port, "400");
    frmMain::SPcalculatePlot(*d, port);
    click(200);
    EXPECT_EQ(port.captions["lblSPProc(0)"], "0%");
}

}  // namespace
}  // namespace ft
