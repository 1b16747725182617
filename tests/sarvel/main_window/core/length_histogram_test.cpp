// The length panel: statistics texts, classes of 1 and 0.5 um, the panel's geometry and
// a golden recording. Expected values from tests/tools/radial_length_reference.py and
// by hand.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "sarvel/main_window/core/length_histogram.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/box_recording.h"
#include "tests/support/golden_file.h"

using namespace ft;

namespace {

// Len_Value is indexed from 1, so value i goes to slot i + 1 and slot 0 stays unused.
Length_Data lengths(const std::vector<double>& values) {
    Length_Data d;
    d.N_Lengths = static_cast<int>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) d.Len_Value[i + 1] = values[i];
    return d;
}

// mean, sd and se are the texts as shown. A whole 13 prints "13." and a mean of 0.8 prints ".8",
// while an s.d. of 0.4 keeps its "0.4"; zero prints "0".
struct StatsCase {
    const char* name;
    std::vector<double> values;
    int classes;
    const char *mean, *sd, *se;
    std::map<int, int> hist;  // non-empty classes
    int maxCount;
};
class LengthStats : public ::testing::TestWithParam<StatsCase> {};

TEST_P(LengthStats, TextsAndClasses) {
    const StatsCase c = GetParam();
    Length_Plot p;
    p.Len_Classes = c.classes;
    // Every class starts at 7, so any class the computation does not reset would fail the zero
    // checks below.
    p.Len_Hist.fill(7);  // whatever an earlier pass left
    computeLengthPlot(lengths(c.values), p);
    EXPECT_EQ(p.Len_Mean, c.mean) << c.name;
    EXPECT_EQ(p.Len_SD, c.sd) << c.name;
    EXPECT_EQ(p.Len_SE, c.se) << c.name;
    // All 40 classes are checked; a class missing from the map must hold 0.
    for (int i = 1; i <= 40; ++i) {
        const auto it = c.hist.find(i);
        EXPECT_EQ(p.Len_Hist[i], it == c.hist.end() ? 0 : it->second) << c.name << " class " << i;
    }
    EXPECT_EQ(p.Len_Max_Count, c.maxCount) << c.name;
}

// With 20 classes of 1 um, 12 falls in class 13 and 15 in class 16, giving counts 3, 3, 3 and 1
// and a maximum of 3. With 40 classes, 12.4 → 25, 12.5 → 26, 0.49 → 1 and 19.99 → 40. "outside"
// averages (20 + 25 − 1 + 5) / 4 = 12.25, shown as "12.3", but only 5 gets a class (6).
INSTANTIATE_TEST_SUITE_P(
    Table, LengthStats,
    ::testing::Values(
        // s.d. 1.033 about 13.2; s.e. 0.327.
        StatsCase{"ten", {12, 13, 14, 12, 15, 13, 14, 12, 13, 14}, 20, "13.2", "1.", "0.3",
                  {{13, 3}, {14, 3}, {15, 3}, {16, 1}}, 3},
        StatsCase{"forty", {12.4, 12.5, 0.49, 19.99}, 40, "11.3", "8.1", "4.", {{1, 1}, {25, 1}, {26, 1}, {40, 1}}, 1},
        // 20 um and more, or below 0: counted in n and the mean only.
        StatsCase{"outside", {20, 25, -1, 5}, 20, "12.3", "12.3", "6.1", {{6, 1}}, 1},
        StatsCase{"below-one", {0.5, 1.1}, 20, ".8", "0.4", "0.3", {{1, 1}, {2, 1}}, 1},
        StatsCase{"whole-mean", {12, 14}, 20, "13.", "1.4", "1.", {{13, 1}, {15, 1}}, 1},
        StatsCase{"one", {13.7}, 20, "13.7", "0", "0", {{14, 1}}, 1},
        StatsCase{"none", {}, 20, "0", "0", "0", {}, 0},
        StatsCase{"only-long", {21, 22.5}, 20, "21.8", "1.1", "0.8", {}, 0}));

struct ClassCase {
    double length;
    int classes, expected;
};
class LengthClass : public ::testing::TestWithParam<ClassCase> {};
// The class is the whole number of class widths below the length, plus 1. For 40 classes 12.5 × 2
// = 25 gives class 26, and for 20 classes 13 gives 14. Lengths of 20 or more, or below 0, give 0,
// and a class count of 0 behaves like 20 (7 → 8).
TEST_P(LengthClass, LowerEdgeBelongsToTheClass) {
    EXPECT_EQ(lengthClassOf(GetParam().length, GetParam().classes), GetParam().expected) << GetParam().length;
}
INSTANTIATE_TEST_SUITE_P(Edges, LengthClass,
                         ::testing::Values(ClassCase{12.4, 40, 25}, ClassCase{12.5, 40, 26}, ClassCase{0, 40, 1},
                                           ClassCase{0, 20, 1}, ClassCase{19.999, 20, 20}, ClassCase{20, 20, 0},
                                           ClassCase{20, 40, 0}, ClassCase{-0.01, 20, 0}, ClassCase{13, 20, 14},
                                           ClassCase{12.9999, 20, 13}, ClassCase{7, 0, 8}));

// The plot area starts at (300, 300). The 2412 − 300 = 2112 width divided into 20 classes makes
// each one 105.6, so class 13 spans 1567.2 to 1672.8. The tallest bar reaches 85 % of 1932 − 300,
// i.e. 300 + 1387.2.
TEST(LengthGeometry, ClassesCountsBarsAndSideLabel) {
    Length_Plot p;
    p.Len_Classes = 20;
    computeLengthPlot(lengths({12, 13, 14, 12, 15, 13, 14, 12, 13, 14}), p);
    const length::Geometry g = length::geometry(p, 2412, 1932);
    EXPECT_EQ(g.axes, (std::vector<Segment>{{300, 300, 300, 1932}, {300, 300, 2412, 300}}));
    ASSERT_EQ(g.classTicks.size(), 23u);  // 20 short, long ones at 5, 10 and 15 um
    EXPECT_EQ(g.classTicks[0], (Segment{405.6, 280, 405.6, 300}));
    // Long class ticks reach down to 240, short ones only to 280; this long tick at 300 + 5 ×
    // 105.6 marks 5 um.
    EXPECT_EQ(g.classTicks[5], (Segment{828, 240, 828, 300}));  // after the fifth short one
    EXPECT_EQ(g.countTicks.size(), 5u);  // 0 (short and long), 1, 2, 3
    EXPECT_EQ(g.sideValue, 3);
    EXPECT_NEAR(g.sideY, 1687.2, 1e-9);  // 85 % of the height above the axis
    ASSERT_EQ(g.bars.size(), 4u);
    EXPECT_NEAR(g.bars[0].x1, 1567.2, 1e-9);  // class 13 spans 12..13 um
    EXPECT_NEAR(g.bars[0].x2, 1672.8, 1e-9);
    EXPECT_NEAR(g.bars[0].y2, 1687.2, 1e-9);
    EXPECT_TRUE(g.bars[0].filled);
    EXPECT_NEAR(g.bars[3].y2, 300 + 1387.2 / 3, 1e-9);  // class 16 holds one

    p.Len_Classes = 40;
    computeLengthPlot(lengths({12.4}), p);
    // 40 short class ticks plus the same 3 long ones.
    EXPECT_EQ(length::geometry(p, 2412, 1932).classTicks.size(), 43u);
}

// The side label takes the largest multiple of 10 not above the maximum count: 23 gives 20. It
// sits at 300 + 1387.2 × 20 / 23.
TEST(LengthGeometry, SideLabelOnTheLargestTenth) {
    Length_Plot p;
    p.Len_Classes = 20;
    p.Len_Max_Count = 23;
    p.Len_Hist[13] = 23;
    const length::Geometry g = length::geometry(p, 2412, 1932);
    EXPECT_EQ(g.sideValue, 20);
    EXPECT_NEAR(g.sideY, 1506.2608695652175, 1e-9);
    EXPECT_EQ(g.countTicks.size(), 24u + 3u);  // 0..23 and long ones at 0, 10, 20
}

// With no counts, the side label shows 0 on the axis, and the only count ticks are the short (from
// 270) and long (from 230) ones at 0.
TEST(LengthGeometry, NoCountsDrawsAxesAndAZero) {
    Length_Plot p;
    p.Len_Classes = 20;
    const length::Geometry g = length::geometry(p, 2412, 1932);
    EXPECT_EQ(g.axes.size(), 2u);
    EXPECT_EQ(g.sideValue, 0);
    EXPECT_EQ(g.sideY, 300);
    EXPECT_EQ(g.countTicks, (std::vector<Segment>{{270, 300, 300, 300}, {230, 300, 300, 300}}));
    EXPECT_TRUE(g.bars.empty());
}

// A port with the length box scaled, label metrics of 90 and 195 for that box, and a caption on
// lblLEN15 before plotting.
MainRecordingPort lengthPort() {
    MainRecordingPort port;
    port.surfaces[kLengthBox].setScale({0, 1932, 2412, -1932});  // as the window sets it
    port.labelMetrics[kLengthBox] = {90, 195};
    port.captions["lblLEN15"] = "15 \xC2\xB5m";
    return port;
}

// The labels stack down from 1942, 10 above the 1932 plot height. The s.e. sits 195 − 30 lower and
// n two steps of 165 lower. lblLEN15 is 450 wide, ends 110 before the right edge and sits at y =
// 195 − 22. The drawing must match the golden recording.
TEST(LengthPlotGolden, TenLengths) {
    Adatok1 a;
    a.lengthPlot.Len_Classes = 20;
    a.lengths = lengths({12, 13, 14, 12, 15, 13, 14, 12, 13, 14});
    a.files.Len_File_Name = "kb12.len";
    MainRecordingPort port = lengthPort();
    // Clearing first means the golden file holds only what LENplot draws.
    port.surfaces[kLengthBox].clearRecording();
    LENplot(a, port);
    EXPECT_TRUE(port.visible[kLengthBox]);
    EXPECT_EQ(port.captions["lblLENaver"], "13.2 \xC2\xB1 1. \xC2\xB5m");
    EXPECT_EQ(port.captions["lblLENse"], "s.e.: 0.3");
    EXPECT_EQ(port.captions["lblLENn"], "n: 10");
    EXPECT_EQ(port.captions["lblLENfile"], "kb12.len");
    EXPECT_EQ(port.boxPlaces["lblLENaver"][1], 1942);
    EXPECT_EQ(port.boxPlaces["lblLENse"][1], 1942 - 195 + 30);
    EXPECT_EQ(port.boxPlaces["lblLENn"][1], 1942 - 2 * 165);
    EXPECT_EQ(port.boxPlaces["lblLEN15"], (std::vector<double>{2412 - 450 - 110, 195 - 22, 450, 195}));
    testing_support::expectGolden(testing_support::boxRecording(port, kLengthBox), "length_histogram.txt");
}

// With no lengths, n is 0, the mean and s.d. are 0 and the side label is 0; the empty axes must
// match their golden recording.
TEST(LengthPlotGolden, NoLengthsDrawsEmptyAxes) {
    Adatok1 a;
    a.lengthPlot.Len_Classes = 40;
    MainRecordingPort port = lengthPort();
    port.surfaces[kLengthBox].clearRecording();
    LENplot(a, port);
    EXPECT_EQ(port.captions["lblLENn"], "n: 0");
    EXPECT_EQ(port.captions["lblLENaver"], "0 \xC2\xB1 0 \xC2\xB5m");
    EXPECT_EQ(port.captions["lblLENside"], "0");
    testing_support::expectGolden(testing_support::boxRecording(port, kLengthBox), "length_histogram_empty.txt");
}

}  // namespace

namespace {

// Only button 2 with lengths loaded shows frmLenOptions; button 1, or no lengths, shows nothing.
TEST(LengthPlotClicks, RightButtonOpensTheOptionsWhileLengthsAreLoaded) {
    struct Case {
        int button, lengths;
        bool shown;
    };
    for (const Case c : {Case{2, 3, true}, Case{2, 0, false}, Case{1, 3, false}}) {
        Adatok1 a;
        a.lengths.N_Lengths = c.lengths;
        MainRecordingPort port;
        pictLen_MouseDown(a, port, c.button);
        EXPECT_EQ(port.visible.count("frmLenOptions") > 0, c.shown) << c.button << " " << c.lengths;
    }
}

}  // namespace
