// The bar histogram: classes, bars on both axes, the count scale and its label.
#include "sarvel/main_window/core/bar_histogram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sarvel/main_window/core/spectrum_cursors.h"

#include "spectrum_fixture.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::recordedLines;
using test::SpectrumGrain;
using test::spectrumState;

// Expected class for one age with 2 Ma classes.
struct ClassCase {
    double age;
    int klass;  // 0: not counted
};
class BarClassTest : public ::testing::TestWithParam<ClassCase> {};
// Class k covers 2(k − 1) up to 2k, lower edge included. So 4.0 is in class 3, 3.999 in class 2,
// and 499.9 in class 250, the last one checked. 500 and −1 fall in no class.
TEST_P(BarClassTest, LowerEdgeInsideUpperEdgeOutside) {
    auto d = spectrumState({{GetParam().age, 1}});
    d->settings.Bar_Width = 2;
    std::array<int, 1001> counts{};
    // The two 1s give the first and last grain counted, here grain 1 only.
    countBarClasses(*d, 1, 1, counts);
    for (int k = 1; k <= 250; ++k) EXPECT_EQ(counts[k], k == GetParam().klass ? 1 : 0) << k;
}
INSTANTIATE_TEST_SUITE_P(Table, BarClassTest,
                         ::testing::Values(ClassCase{4.0, 3}, ClassCase{3.999, 2}, ClassCase{0, 1},
                                           ClassCase{499.9, 250}, ClassCase{500, 0}, ClassCase{-1, 0}));

TEST(BarClasses, DeselectedGrainsAreNotCounted) {
    // With 10 Ma classes, 5 and 7 both fall in class 1. The deselected 5 is left out, so the class
    // holds 2, and 2 is also the largest count.
    auto d = spectrumState({{5, 1}, {5, 1, 1, true}, {7, 1}});
    d->settings.Bar_Width = 10;
    std::array<int, 1001> counts{};
    countBarClasses(*d, 1, 3, counts);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(largestClassCount(counts), 2);
}

TEST(LinearBars, OnlyWholeClassesInsideTheAxis) {
    std::array<int, 1001> counts{};
    counts[1] = 2, counts[33] = 1;
    // M = 100, width 3: classes 1..33 (99 <= 100), not 34.
    const auto bars = linearBars(counts, 2, 3, 100, 400, 1950);
    ASSERT_EQ(bars.size(), 33u);
    EXPECT_EQ(bars[0], (BarBox{1, 2, Box{0, 0, 12, 0.9 * 1950}}));
    EXPECT_DOUBLE_EQ(bars[32].box.x1, 32 * 3 / 100.0 * 400);
    EXPECT_DOUBLE_EQ(bars[32].box.x2, 33 * 3 / 100.0 * 400);
    // Class 33 holds 1 of the largest 2, so it rises half as high.
    EXPECT_DOUBLE_EQ(bars[32].box.y2, 0.9 * 1950 / 2);
    EXPECT_EQ(bars[1].box.y2, 0);  // an empty class lies on the base line
}

TEST(LinearBars, NeverMoreThanTwoHundredFifty) {
    std::array<int, 1001> counts{};
    // 1000 / 2 would give 500 classes, but only 250 are returned. A zero width or a zero axis
    // gives no bars.
    EXPECT_EQ(linearBars(counts, 1, 2, 1000, 400, 1950).size(), 250u);
    EXPECT_TRUE(linearBars(counts, 1, 0, 1000, 400, 1950).empty());
    EXPECT_TRUE(linearBars(counts, 1, 2, 0, 400, 1950).empty());
}

TEST(LogBars, ClassesEndAtTheirAges) {
    std::array<int, 1001> counts{};
    counts[2] = 1, counts[3] = 1, counts[5] = 2, counts[10] = 1;
    // The arguments are largest 2, width 2, minimum 3, maximum 20, and a box 401 wide. An edge at
    // age a lies at ln(a / 3) / ln(20 / 3) × 401. For 4 Ma, 0.28768 / 1.89712 × 401 ≈ 60.808.
    const auto bars = logBars(counts, 2, 2, 3, 20, 401, 1950);
    ASSERT_EQ(bars.size(), 4u);
    // Class 2 runs from the young end (3 Ma) to 4 Ma.
    EXPECT_EQ(bars[0].box.x1, 0);
    EXPECT_NEAR(bars[0].box.x2, 60.80823140983538, 1e-12);
    EXPECT_NEAR(bars[1].box.x1, 60.80823140983538, 1e-12);
    EXPECT_NEAR(bars[1].box.x2, 146.51261998131227, 1e-12);
    // Class 4 is empty: a gap from 6 to 8 Ma.
    EXPECT_NEAR(bars[2].box.x1, 207.32085139114767, 1e-12);
    EXPECT_NEAR(bars[2].box.x2, 254.48738001868776, 1e-12);
    EXPECT_DOUBLE_EQ(bars[2].box.y2, 0.9 * 1950);
    // Class 10 runs from 18 Ma, at ln 6 / ln(20 / 3) × 401 ≈ 378.73, to the axis end at 401.
    EXPECT_NEAR(bars[3].box.x1, 378.72962853410144, 1e-12);
    EXPECT_NEAR(bars[3].box.x2, 401, 1e-12);
}

TEST(LogBars, FractionalMinimumReachesNoClassEnd) {
    std::array<int, 1001> counts{};
    counts[2] = 1;
    // With the minimum at 2.5, the class holding ages 2 to 4 yields no bar.
    EXPECT_TRUE(logBars(counts, 1, 2, 2.5, 20, 401, 1950).empty());
}

struct ScaleCase {
    int largest;
    int ticks;
    std::vector<int> full;
};
class CountScaleTest : public ::testing::TestWithParam<ScaleCase> {};
// There is one short tick per count from 0 to the largest, so largest + 1 ticks. Full ticks fall
// on multiples of ten.
TEST_P(CountScaleTest, ShortTicksAtEveryCountFullAtTens) {
    const auto t = countScale(GetParam().largest, 1950);
    ASSERT_EQ(static_cast<int>(t.size()), GetParam().ticks);
    std::vector<int> full;
    for (const CountTick& k : t)
        if (k.full) full.push_back(k.count);
    EXPECT_EQ(full, GetParam().full);
    // A largest count of 0 leaves a single tick at the base, so the top-height check is skipped.
    if (GetParam().largest > 0) {
        EXPECT_DOUBLE_EQ(t.back().y, 0.9 * 1950);
    }
    EXPECT_EQ(t.front().y, 0);
}
INSTANTIATE_TEST_SUITE_P(Table, CountScaleTest,
                         ::testing::Values(ScaleCase{7, 8, {0}}, ScaleCase{23, 24, {0, 10, 20}},
                                           ScaleCase{10, 11, {0, 10}}, ScaleCase{0, 1, {0}}));

class BarPlotTest : public ::testing::Test {
protected:
    MainRecordingPort port;
    void plot(Adatok1& d) {
        // With a second file appended, the sample is only the first N_Crystals_First grains.
        // BARplot reads this count.
        d.spectrum.N_Plot_Grains = d.second.N_Crystals_First > 0 ? d.second.N_Crystals_First : d.grains.N_Crystals;
        frmMain::BARplot(d, port);
    }
};

TEST_F(BarPlotTest, SmallCountIsLabelledAtTheTopTick) {
    std::vector<SpectrumGrain> g(7, SpectrumGrain{15, 1});
    auto d = spectrumState(g);
    loadedWindow(port, "100");
    plot(*d);
    EXPECT_EQ(d->bars.Bar_Max_Count, 7);
    EXPECT_EQ(port.captions["lblBARside"], "7");
    // The box top is at 5560 twips and its height is 1950. The top tick lies 0.9 × 1950 = 1755
    // above the base, so the label top is 7510 − 1755 − 97.5 = 5657.5.
    EXPECT_DOUBLE_EQ(port.rects["lblBARside"].top, 5560 + 1950 - 0.9 * 1950 - 97.5);
    EXPECT_DOUBLE_EQ(port.rects["lblBARside"].left, 6380 - 240);
    // Short ticks at 0..7 and one full tick at 0.
    EXPECT_EQ(recordedLines(port, "pictVertBar").size(), 9u);
    // Ten classes of 10 Ma on an axis of 100; class 2 holds the seven grains.
    const auto bars = recordedLines(port, "pictBAR");
    ASSERT_EQ(bars.size(), 10u);
    // An axis of 100 across 400 units gives 40 units per 10 Ma class, so class 2 runs from 40 to
    // 80.
    EXPECT_EQ(bars[1].x1, 40);
    EXPECT_EQ(bars[1].x2, 80);
    EXPECT_DOUBLE_EQ(bars[1].y2, 0.9 * 1950);
    EXPECT_EQ(bars[1].rest, "fill qb8");
}

TEST_F(BarPlotTest, LargeCountIsLabelledAtTheLastTen) {
    std::vector<SpectrumGrain> g(23, SpectrumGrain{15, 1});
    auto d = spectrumState(g);
    loadedWindow(port, "100");
    plot(*d);
    EXPECT_EQ(port.captions["lblBARside"], "20");
    // The label marks the last full ten, 20 of the largest 23: 20 / 23 × 1755 ≈ 1526.09 above the
    // base, so 7510 − 1526.09 − 97.5 ≈ 5886.41.
    EXPECT_NEAR(port.rects["lblBARside"].top, 5886.413043478261, 1e-9);
}

TEST_F(BarPlotTest, SecondFileSharesTheScaleAndIsOutlined) {
    // Sample: 2 grains in class 1; second file: 4 grains in class 3.
    auto d = spectrumState({{5, 1}, {6, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}});
    d->second.N_Crystals_First = 2;
    loadedWindow(port, "100");
    plot(*d);
    EXPECT_EQ(d->bars.Bar_Max_Count, 4);
    // Both counts share one scale of 4. The sample's 2 fills 2 / 4 × 1755 = 877.5, while the
    // second file's class 3 is outlined to the full 1755 at drawwidth 2.
    EXPECT_EQ(d->bars.Bar_Max_Count_2, 4);
    EXPECT_EQ(d->bars.Bar_Counts[1], 2);
    EXPECT_EQ(d->bars.Bar_Counts[3], 0);
    EXPECT_EQ(d->bars.Bar_Counts_2[3], 4);
    const auto lines = port.surfaces["pictBAR"].lines();
    const auto at = std::find(lines.begin(), lines.end(), "line 80 0 120 1755 box qb13");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 1), "drawwidth 2");
    EXPECT_EQ(*(at + 1), "drawwidth 1");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 0 0 40 877.5 fill qb8"), lines.end());
}

TEST_F(BarPlotTest, NoGrainInRangeDrawsAZeroScale) {
    auto d = spectrumState({{5000, 1}});
    loadedWindow(port, "100");
    plot(*d);
    EXPECT_EQ(d->bars.Bar_Max_Count, 0);
    EXPECT_EQ(port.captions["lblBARside"], "0");
    // No grain reaches the classes, so the largest count is 0. The label sits at the base, 7510 −
    // 97.5, every bar has zero height, and no NaN appears.
    EXPECT_DOUBLE_EQ(port.rects["lblBARside"].top, 5560 + 1950 - 97.5);
    for (const auto& l : recordedLines(port, "pictBAR")) EXPECT_EQ(l.y2, 0);
    EXPECT_EQ(port.surfaces["pictBAR"].text().find("nan"), std::string::npos);
    EXPECT_EQ(port.surfaces["pictBAR"].text().find("NaN"), std::string::npos);
}

TEST_F(BarPlotTest, LogAxisDrawsOnlyTheSampleBars) {
    // The 3.5 Ma grain lands in class 2, from 2 to 4, which starts at the minimum of 3. It ends at
    // the same 60.808 as in the LogBars test.
    auto d = spectrumState({{3.5, 1}, {12, 1}, {13, 1}}, 1);
    d->second.N_Crystals_First = 1;
    d->settings.Bar_Width = 2;
    d->speOptions.Spe_Log_Min = 3;
    loadedWindow(port, "20");
    plot(*d);
    const auto bars = recordedLines(port, "pictBAR");
    ASSERT_EQ(bars.size(), 1u);  // class 2 of the sample; the second file's class 7 is not shown
    EXPECT_EQ(bars[0].x1, 0);
    EXPECT_NEAR(bars[0].x2, 60.80823140983538, 1e-12);
    EXPECT_EQ(bars[0].rest, "fill qb8");
}

TEST_F(BarPlotTest, RightClickOpensTheOptionsOnlyWithASample) {
    auto d = spectrumState({});
    // Button 2 with mnuFileItem(2) not enabled opens nothing. Button 1 opens nothing even once the
    // item is enabled. Only button 2 with the item enabled shows frmSpectOptions.
    frmMain::pictBAR_MouseDown(*d, port, 2, 0, 10, 10);
    EXPECT_EQ(port.visible.count("frmSpectOptions"), 0u);
    port.enabled["mnuFileItem(2)"] = true;
    frmMain::pictBAR_MouseDown(*d, port, 1, 0, 10, 10);
    EXPECT_EQ(port.visible.count("frmSpectOptions"), 0u);
    frmMain::pictBAR_MouseDown(*d, port, 2, 0, 10, 10);
    EXPECT_TRUE(port.visible["frmSpectOptions"]);
}

}  // namespace
}  // namespace ft
