#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/recording_surface.h"
#include "tests/support/golden_file.h"
#include "sarvel/statistics/core/accumulation_geometry.h"
#include "sarvel/statistics/core/accumulation_series.h"
#include "sarvel/statistics/core/chi_square_table.h"
#include "tests/sarvel/statistics/core/statistics_samples.h"

namespace ft {
namespace {

using testing::nearRel;

struct StepRef {
    int k;
    double age, error, sd, p;  // p < 0: not tested
};

// Example A in file order, the rejected grain 8 included.
TEST(AccumulationSeries, StepsOfExampleA) {
    auto d = testing::exampleA();
    Chi_Square_Work work;
    const AccuSeries s = accumulationSeries(*d, work);
    EXPECT_TRUE(s.hasPooledAge);
    EXPECT_TRUE(nearRel(s.pooledAge, 129.06673731908674, 1e-12));
    const StepRef ref[] = {
        {1, 85.840922676287931, 29.428880906079065, 0, -1},
        {2, 57.354100833666692, 18.710240020485525, 42.920461338143966, -1},
        {3, 93.360528353136743, 18.592058013722504, 55.286129714347048, -1},
        {4, 95.984357284441415, 17.080482068624871, 50.087408727027054, 3.4561428839578703},
        {5, 96.953762988341097, 16.451445855237679, 45.943855809672783, 7.0790512424710368},
        {6, 131.15960915882576, 17.792453732720585, 71.549813301028721, 0.22031743822773819},
        {7, 112.18072693749407, 13.609910174946569, 68.354078587029804, 0.029405732551408457},
        {8, 129.06673731908674, 14.325386210058751, 87.876521493797242, 0.001258819744895298},
    };
    ASSERT_EQ(s.steps.size(), 8u);
    for (const StepRef& r : ref) {
        const AccuStep& st = s.steps[static_cast<std::size_t>(r.k - 1)];
        SCOPED_TRACE(r.k);
        EXPECT_TRUE(st.defined);
        EXPECT_TRUE(nearRel(st.age, r.age, 1e-12));
        EXPECT_TRUE(nearRel(st.poissonError, r.error, 1e-12));
        if (r.sd == 0) EXPECT_NEAR(st.stdDev, 0, 1e-9);
        else EXPECT_TRUE(nearRel(st.stdDev, r.sd, 1e-9));
        const int pass = r.p < 0 ? kAccuNotTested : (r.p > 5 ? kAccuPasses : kAccuFails);
        EXPECT_EQ(st.pass, pass);
        EXPECT_EQ(st.zeroTrack, r.k == 2);
    }
}

// The activation method's age equation, and the fluence error in place of zeta's.
TEST(AccumulationSeries, ActivationMethod) {
    auto d = testing::makeSample(testing::activationCalibration(), {{10, 20, 10}, {14, 22, 10}});
    Chi_Square_Work work;
    const AccuSeries s = accumulationSeries(*d, work);
    EXPECT_TRUE(nearRel(s.steps[1].age, 168.32090437952368, 1e-12));
    EXPECT_TRUE(nearRel(s.steps[1].poissonError, 43.275560000359903, 1e-12));
}

TEST(AccumulationSeries, KhiAgeAccuProbability) {
    auto d = testing::exampleA();
    Accu_Chi a;
    for (int i = 1; i <= 5; ++i) {
        a.Accu_Sum_Ns += d->grains.Gr_Ns[i];
        a.Accu_Sum_Ni += d->grains.Gr_Ni[i];
    }
    a.Accu_K = 5;
    Chi_Square_Work work;
    frmAccu::Khi_AgeACCU(a, d->grains, work);
    ASSERT_TRUE(a.Accu_P.isNumber());
    // The series stops at its first term below 1E-05: close to the exact tail.
    EXPECT_NEAR(a.Accu_P.number(), 7.0790512424710368, 1e-3);
    EXPECT_EQ(a.Accu_Pass, kAccuPasses);
}

// A first grain without induced tracks: steps with a zero Ni sum are no points and no
// line ends at them; nothing infinite reaches the drawing.
TEST(AccumulationSeries, ZeroNiSumIsSkipped) {
    auto d = testing::makeSample(testing::zetaCalibration(), {{5, 0, 10}, {10, 20, 10}, {12, 25, 10}});
    d->grains.Gr_Age = {};
    Chi_Square_Work work;
    const AccuSeries s = accumulationSeries(*d, work);
    EXPECT_FALSE(s.steps[0].defined);
    EXPECT_TRUE(s.steps[1].defined);
    const AccuPlot p = accumulationPlot(s, 2);
    for (const AccuShape& sh : p.shapes) {
        if (const auto* seg = std::get_if<Segment>(&sh.shape)) {
            EXPECT_TRUE(isFinite(*seg));
            EXPECT_FALSE(seg->x1 == 1 && seg->x2 == 2) << "a line from the skipped step 1";
        }
    }
}

// The accumulation tests at 5 % (strictly above passes), the chi-square table at 1 %
// (1 itself passes).
TEST(PassThresholds, FiveAndOnePercent) {
    struct Case {
        double p;
        int accu;
        bool chi;
    };
    const Case cases[] = {{0, kAccuFails, false},   {0.999, kAccuFails, false}, {1, kAccuFails, true},
                          {4.999, kAccuFails, true}, {5, kAccuFails, true},      {5.0001, kAccuPasses, true},
                          {100, kAccuPasses, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(accuPassFor(c.p), c.accu) << c.p;
        EXPECT_EQ(chiRowPasses(Value(c.p)), c.chi) << c.p;
    }
    EXPECT_FALSE(chiRowPasses(Value(" --- ")));
    EXPECT_FALSE(chiRowPasses(Value("---")));
}

TEST(AccumulationScale, QuestionAndSwitch) {
    EXPECT_EQ(accuScaleQuestion(2), "Extend the vertical scale to 5 times of the pooled age?");
    EXPECT_EQ(accuScaleQuestion(5), "Contract the vertical scale to 2 times of the pooled age?");
    EXPECT_EQ(switchedAccuScale(2), 5);
    EXPECT_EQ(switchedAccuScale(5), 2);
}

// The user scale has a negative height; symbols are 1/150 and 1/90 of the scale.
TEST(AccumulationPlot, ScaleSymbolsAndTicks) {
    auto d = testing::exampleA();
    Chi_Square_Work work;
    const AccuSeries s = accumulationSeries(*d, work);
    const AccuPlot p = accumulationPlot(s, 5);
    const double top = 129.06673731908674 * 5;
    EXPECT_EQ(p.scale.left, 0);
    EXPECT_TRUE(nearRel(p.scale.top, top, 1e-12));
    EXPECT_EQ(p.scale.width, 9);
    EXPECT_TRUE(nearRel(p.scale.height, -top, 1e-12));
    // Pooled age over 50 Ma: no 1-Ma ticks; tens at 2 %, hundreds also at 3 %.
    int tens = 0, hundreds = 0, fine = 0;
    int filled = 0, outlined = 0, lightRed = 0, crossLines = 0;
    for (const AccuShape& sh : p.shapes) {
        if (const auto* seg = std::get_if<Segment>(&sh.shape)) {
            if (seg->x1 == 9 && seg->y1 == seg->y2) {
                if (seg->x2 == 0.99 * 9) ++fine;
                if (seg->x2 == 0.98 * 9) ++tens;
                if (seg->x2 == 0.97 * 9) ++hundreds;
            }
            const double dx = 9.0 / 150;
            if (std::fabs(std::fabs(seg->x2 - seg->x1) - 2 * dx) < 1e-12) ++crossLines;
        } else {
            const Box& b = std::get<Box>(sh.shape);
            (b.filled ? filled : outlined)++;
            if (sh.pen.color == QBColor(12)) {
                ++lightRed;
            }
        }
    }
    EXPECT_EQ(fine, 0);
    EXPECT_EQ(tens, static_cast<int>(top / 10));
    EXPECT_EQ(hundreds, static_cast<int>(top / 100));
    EXPECT_EQ(crossLines, 6);  // steps 1..3
    EXPECT_EQ(filled, 1);      // step 5 passes
    EXPECT_EQ(outlined, 4);
    EXPECT_EQ(lightRed, 0);    // the zero-track grain is step 2: a cross
}

// A zero-track grain from the fourth step on: light red, twice as tall.
TEST(AccumulationPlot, ZeroTrackBoxTwiceAsTall) {
    auto d = testing::makeSample(testing::zetaCalibration(),
                                 {{10, 20, 10}, {12, 22, 10}, {9, 20, 10}, {0, 18, 10}, {11, 21, 10}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    Chi_Square_Work work;
    const AccuSeries s = accumulationSeries(*d, work);
    const AccuPlot p = accumulationPlot(s, 2);
    const double dy = p.scale.height / 90;
    bool found = false;
    for (const AccuShape& sh : p.shapes) {
        const auto* b = std::get_if<Box>(&sh.shape);
        if (!b || b->minX() > 4 || b->maxX() < 4) continue;
        found = true;
        EXPECT_EQ(sh.pen.color, QBColor(12));
        EXPECT_TRUE(nearRel(b->maxY() - b->minY(), 4 * std::fabs(dy), 1e-12));
    }
    EXPECT_TRUE(found);
}

// Labels: N under grain N, "1" under grain 1, the pooled age at 1/scale from the bottom.
TEST(AccumulationPlot, LabelPlaces) {
    auto d = testing::exampleA();
    Chi_Square_Work work;
    const AccuSeries s = accumulationSeries(*d, work);
    const TwipsBox pict{180, 720, 5655, 3735};
    const AccuLabels two = accumulationLabels(s, 2, pict, {612, 200}, {500, 200}, {100, 200});
    EXPECT_EQ(two.lblAccu1.text, "8");
    EXPECT_DOUBLE_EQ(two.lblAccu1.left, 180 + 5655.0 * 8 / 9 - 306);
    EXPECT_DOUBLE_EQ(two.lblAccu1.top, 720 + 3735 + 50);
    EXPECT_DOUBLE_EQ(two.lblAccu3.left, 180 + 5655.0 / 9 - 50);
    EXPECT_EQ(two.lblAccu2.text, "129.07");
    EXPECT_DOUBLE_EQ(two.lblAccu2.left, 180 + 5655 + 50);
    EXPECT_DOUBLE_EQ(two.lblAccu2.top, 720 + 3735 / 2.0 - 100);
    const AccuLabels five = accumulationLabels(s, 5, pict, {612, 200}, {500, 200}, {100, 200});
    EXPECT_DOUBLE_EQ(five.lblAccu2.top, 720 + 3735 * 0.8 - 100);
}

}  // namespace
}  // namespace ft

namespace ft {
namespace {

// Every drawing call of a five-grain plot with a zero-track fourth grain: crosses for
// steps 1..3, boxes from step 4, bands, ticks (pooled age below 50 Ma: one per Ma).
TEST(AccumulationPlot, GoldenRecording) {
    auto d = testing::makeSample(testing::zetaCalibration(),
                                 {{3, 20, 10}, {4, 22, 10}, {2, 20, 10}, {0, 18, 10}, {5, 21, 10}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    Chi_Square_Work work;
    RecordingSurface s;
    drawAccumulation(s, accumulationPlot(accumulationSeries(*d, work), 2));
    testing_support::expectGolden(s.text(), "accumulation_five_grains.txt");
}

}  // namespace
}  // namespace ft
