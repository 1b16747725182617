// The shared age axis: scales, strip ticks and labels.
#include "sarvel/main_window/core/spectrum_axis.h"

#include <gtest/gtest.h>

#include "spectrum_fixture.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::recordedLines;
using test::spectrumState;

// One row of the scale table: the log flag and old-side value passed to axisScales, and the eight
// left and width values expected back for the spectrum box, its strip, the bar box and its strip.
struct ScaleCase {
    int log, oldSide;
    AxisScales expected;
};
class AxisScalesTest : public ::testing::TestWithParam<ScaleCase> {};
// Each of the eight fields is compared on its own line, so a failing row names the exact box and
// field that went wrong.
TEST_P(AxisScalesTest, LeftAndWidthOfTheFourBoxes) {
    const auto s = axisScales(GetParam().log, GetParam().oldSide);
    // axisScales returns an optional-like value. The assertion stops the test before the fields
    // are read from an empty result.
    ASSERT_TRUE(s);
    const AxisScales& e = GetParam().expected;
    EXPECT_EQ(s->speLeft, e.speLeft);
    EXPECT_EQ(s->speWidth, e.speWidth);
    EXPECT_EQ(s->speStripLeft, e.speStripLeft);
    EXPECT_EQ(s->speStripWidth, e.speStripWidth);
    EXPECT_EQ(s->barLeft, e.barLeft);
    EXPECT_EQ(s->barWidth, e.barWidth);
    EXPECT_EQ(s->barStripLeft, e.barStripLeft);
    EXPECT_EQ(s->barStripWidth, e.barStripWidth);
}
// With oldSide 0 every box starts at 0 and has a positive width. With oldSide 1 every box starts
// at 400 and has a negative width, so x grows to the left. Strips are one unit wider (401) than
// boxes. The one exception is log with oldSide 1, where the spectrum strip is -400 while the bar
// strip stays -401.
INSTANTIATE_TEST_SUITE_P(Table, AxisScalesTest,
                         ::testing::Values(ScaleCase{0, 0, {0, 400, 0, 401, 0, 400, 0, 401}},
                                           ScaleCase{1, 0, {0, 400, 0, 401, 0, 400, 0, 401}},
                                           ScaleCase{0, 1, {400, -400, 400, -401, 400, -400, 400, -401}},
                                           ScaleCase{1, 1, {400, -400, 400, -400, 400, -400, 400, -401}}));

// An old-side value other than 0 or 1 returns an empty result, so the caller has no new scales to
// set.
TEST(AxisScales, OtherOldSideKeepsTheScales) { EXPECT_FALSE(axisScales(0, 2)); }

// Twelve segments give eleven tick places. The middle place, x = 200, carries both a short and a
// long tick.
TEST(LinearTicks, ElevenTicksTheMiddleOneLong) {
    const auto t = linearAxisTicks();
    ASSERT_EQ(t.size(), 12u);
    // For i = 0..5 the ticks fall at x = 0, 40, ..., 200, each 50 high. The short tick at 200 is
    // t[5], and the long one at the same x follows as t[6].
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(t[i], (Segment{40.0 * i, 0, 40.0 * i, 50}));
    EXPECT_EQ(t[6], (Segment{200, 0, 200, 90}));
    // The last tick sits at the right edge, x = 400. t[7]..t[10] are not checked here.
    EXPECT_EQ(t[11], (Segment{400, 0, 400, 50}));
}

struct TextCase {
    const char* text;
    bool tick;
};
class LogTickTextTest : public ::testing::TestWithParam<TextCase> {};
// The table accepts one nonzero digit followed by at most three zeros ("9000" yes, "10000" no). It
// rejects a second nonzero digit, a decimal point and a leading zero.
TEST_P(LogTickTextTest, OneDigitFollowedByZeros) { EXPECT_EQ(isLogTickText(GetParam().text), GetParam().tick); }
INSTANTIATE_TEST_SUITE_P(Table, LogTickTextTest,
                         ::testing::Values(TextCase{"5", true}, TextCase{"10", true}, TextCase{"90", true},
                                           TextCase{"700", true}, TextCase{"9000", true}, TextCase{"11", false},
                                           TextCase{"250", false}, TextCase{"10000", false},
                                           TextCase{"2.5", false}, TextCase{"05", false}));

// x runs on a log scale from 0 at age 5 to 401 at age 2000: x = (lg a - lg 5) / lg 400 * 401. The
// tick count is 5 (5..9) + 9 (10..90) + 9 (100..900) + 1000 + 2000 = 25.
TEST(LogTicks, FiveToTwoThousand) {
    const auto t = logAxisTicks(5, 2000, 401);
    // 5..9, 10..90, 100..900, 1000, 2000.
    ASSERT_EQ(t.size(), 25u);
    EXPECT_EQ(t.front().age, 5);
    EXPECT_EQ(t.front().x, 0);
    EXPECT_EQ(t.back().age, 2000);
    EXPECT_NEAR(t.back().x, 401, 1e-9);
    int decades = 0;
    for (const LogTick& k : t) {
        if (!k.decade) continue;
        ++decades;
        // Worked values: for age 100, lg 20 is exactly half of lg 400, giving 200.5. For age 10,
        // lg 2 / lg 400 * 401 = 46.39.
        const double expected = k.age == 10 ? 46.39133173853173 : k.age == 100 ? 200.50000000000006 : 354.60866826146827;
        EXPECT_NEAR(k.x, expected, 1e-12) << k.age;
    }
    EXPECT_EQ(decades, 3);
}

// A minimum that is not a whole number gives no ticks at all.
TEST(LogTicks, FractionalMinimumGivesNoTicks) { EXPECT_TRUE(logAxisTicks(2.5, 500, 401).empty()); }

// Stepping by one from 12, the values 12..19 fail isLogTickText, and 90 lies beyond 85. That
// leaves 20, 30, ..., 80 as seven ticks.
TEST(LogTicks, StepsStartAtTheMinimum) {
    // From 12: 12, 13, ... so the first ticks are 20, 30, ... 80 (80 <= 85).
    const auto t = logAxisTicks(12, 85, 400);
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t.front().age, 20);
    EXPECT_EQ(t.back().age, 80);
}

// The recording port keeps the captions, visibility, rectangles and surface scales and drawings
// that SPdrawScale writes, so each test reads them back afterwards.
class DrawScaleTest : public ::testing::Test {
protected:
    MainRecordingPort port;
};

// The linear axis with max 500 shows half the max (250) on lblSpe10. That label's 300-wide box is
// centred on the middle of the 4550-twip box. The decade labels lblSpe100 and lblSpe1000 stay
// hidden.
TEST_F(DrawScaleTest, LinearAxisOldSideRight) {
    auto d = spectrumState({}, 0, 0);
    loadedWindow(port, "500");
    frmMain::SPdrawScale(*d, port);
    EXPECT_EQ(port.captions["lblSpe1"], "0");
    EXPECT_EQ(port.captions["lblSpe10"], "250");
    EXPECT_TRUE(port.visible["lblSpe10"]);
    EXPECT_FALSE(port.visible["lblSpe100"]);
    EXPECT_FALSE(port.visible["lblSpe1000"]);
    EXPECT_EQ(port.rects["lblSpe10"].left, 6480 + 4550 / 2.0 - 150);
    EXPECT_EQ(port.rects["lblSpe3"].left, 6480 + 4550 - 150);
    EXPECT_EQ(port.rects["txtSpeMaxInp"].left, 6480 + 4550 - 0.8 * 615);  // 80 % left of the edge
    EXPECT_EQ(port.rects["lblSpe1"].left, 6480 - 150);
    EXPECT_EQ(port.surfaces["pictSPE"].scale().left, 0);
    EXPECT_EQ(port.surfaces["pictSPE"].scale().width, 400);
    EXPECT_EQ(port.surfaces["pictSPE"].scale().height, -220);  // the vertical scale is kept
    EXPECT_EQ(port.surfaces["pictBAR"].scale().height, -1950);
    // Both strips get the same twelve linear ticks and the 401-wide scale.
    for (const char* strip : {"pictSPscale", "pictBARscale"}) {
        const auto lines = recordedLines(port, strip);
        ASSERT_EQ(lines.size(), 12u) << strip;
        EXPECT_EQ(lines[0].x1, 0);
        EXPECT_EQ(lines[0].y2, 50);
        EXPECT_EQ(lines[6].x1, 200);
        EXPECT_EQ(lines[6].y2, 90);
        EXPECT_EQ(lines[11].x1, 400);
        EXPECT_EQ(port.surfaces[strip].scale().width, 401);
    }
}

// Mirroring swaps the end labels. The minimum label moves to the right edge and the maximum label
// to the left edge. The max input box is centred on the left edge: 6480 - 307.5.
TEST_F(DrawScaleTest, LinearAxisOldSideLeftMirrorsTheLabels) {
    auto d = spectrumState({}, 0, 1);
    loadedWindow(port, "25");
    frmMain::SPdrawScale(*d, port);
    EXPECT_EQ(port.captions["lblSpe10"], "12.5");
    EXPECT_EQ(port.rects["lblSpe1"].left, 6480 + 4550 - 150);
    EXPECT_EQ(port.rects["lblSpe3"].left, 6480 - 150);
    EXPECT_EQ(port.rects["txtSpeMaxInp"].left, 6480 - 615 / 2.0);
    EXPECT_EQ(port.surfaces["pictSPE"].scale().left, 400);
    EXPECT_EQ(port.surfaces["pictSPE"].scale().width, -400);
    EXPECT_EQ(port.surfaces["pictSPscale"].scale().width, -401);
    EXPECT_EQ(port.surfaces["pictBAR"].scale().width, -400);
    // The tick of x = 0 is drawn at the right end by the mirrored scale.
    EXPECT_EQ(recordedLines(port, "pictSPscale")[0].x1, 0);
}

// Each decade label is placed as 6480 + x * 4550 / 400 - 150, where x comes from the 401-wide tick
// scale. For 100: 6480 + 200.5 * 11.375 - 150 = 8610.6875.
TEST_F(DrawScaleTest, LogAxisFiveToTwoThousand) {
    auto d = spectrumState({}, 1, 0);
    d->speOptions.Spe_Log_Min = 5;
    loadedWindow(port, "2000");
    frmMain::SPdrawScale(*d, port);
    EXPECT_EQ(port.captions["lblSpe1"], "5");
    EXPECT_EQ(port.captions["lblSpe10"], "10");
    EXPECT_EQ(port.captions["lblSpe100"], "100");
    EXPECT_EQ(port.captions["lblSpe1000"], "1000");
    for (const char* l : {"lblSpe10", "lblSpe100", "lblSpe1000"}) EXPECT_TRUE(port.visible[l]) << l;
    EXPECT_NEAR(port.rects["lblSpe10"].left, 6857.701398525798, 1e-9);
    EXPECT_NEAR(port.rects["lblSpe100"].left, 8610.6875, 1e-9);
    EXPECT_NEAR(port.rects["lblSpe1000"].left, 10363.673601474202, 1e-9);
    // On the log axis the minimum input box is centred on the left edge of the box, 6480 - 307.5.
    EXPECT_EQ(port.rects["txtSpeMinInp"].left, 6480 - 615 / 2.0);
    // 25 short ticks and 3 long ones in each strip.
    const auto lines = recordedLines(port, "pictBARscale");
    EXPECT_EQ(lines.size(), 28u);
    int longTicks = 0;
    for (const auto& l : lines) longTicks += l.y2 == 90;
    EXPECT_EQ(longTicks, 3);
}

// From 10 to 80 no decade lies strictly inside the axis. 10 is already shown by lblSpe1, and 100
// and 1000 exceed 80, so all three decade labels are hidden.
TEST_F(DrawScaleTest, LogAxisTenToEightyHidesTheDecadeLabels) {
    auto d = spectrumState({}, 1, 0);
    d->speOptions.Spe_Log_Min = 10;
    loadedWindow(port, "80");
    frmMain::SPdrawScale(*d, port);
    EXPECT_EQ(port.captions["lblSpe1"], "10");
    for (const char* l : {"lblSpe10", "lblSpe100", "lblSpe1000"}) EXPECT_FALSE(port.visible[l]) << l;
}

// On the mirrored log axis, lblSpe100 is placed from the right edge using the 400-wide strip:
// 11030 - 2275 - 150 = 8605. Unmirrored it is 8610.6875.
TEST_F(DrawScaleTest, LogAxisOldSideLeftPlacesFromTheRightEdge) {
    auto d = spectrumState({}, 1, 1);
    d->speOptions.Spe_Log_Min = 5;
    loadedWindow(port, "2000");
    frmMain::SPdrawScale(*d, port);
    EXPECT_EQ(port.surfaces["pictSPscale"].scale().width, -400);
    EXPECT_EQ(port.surfaces["pictBARscale"].scale().width, -401);
    EXPECT_EQ(port.rects["lblSpe3"].left, 6480 - 150);
    EXPECT_EQ(port.rects["lblSpe1"].left, 6480 + 4550 - 150);
    EXPECT_EQ(port.rects["txtSpeMinInp"].left, 6480 + 4550 - 615 / 2.0);
    // 100 Ma lies at the middle of a 400-wide strip: (lg 100 - lg 5) / (lg 2000 - lg 5) * 400.
    EXPECT_NEAR(port.rects["lblSpe100"].left, 6480 + 4550 - 200 / 400.0 * 4550 - 150, 1e-9);
}

// A Spe_Log value of 3 is neither linear nor log. The strip is only cleared ("cls"), and no decade
// caption is written.
TEST_F(DrawScaleTest, OtherAxisKindDrawsNothingAfterClearing) {
    auto d = spectrumState({}, 3, 0);
    loadedWindow(port, "500");
    frmMain::SPdrawScale(*d, port);
    EXPECT_EQ(port.surfaces["pictSPscale"].lines(), std::vector<std::string>{"cls"});
    EXPECT_EQ(port.captions.count("lblSpe10"), 0u);
}

}  // namespace
}  // namespace ft
