/*
 * Tests the Pearson moments beta1 and beta2, both for the whole sample and for leave-out tests
 * that drop the last m accepted crystals. It also checks when the test button is enabled and what
 * it says, and the diagram's coordinate mapping and marks. The samples are run through
 * CalcBasicValues first, because the whole-sample point is read from the ages statistics it fills.
 * A leave-out test returns either a point or a reason string, and testButtonAfter turns that
 * result and m into the button's next caption and enabled state.
 */
#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "platform/core/recording_surface.h"
#include "sarvel/statistics/core/pearson_diagram.h"
#include "sarvel/statistics/core/pearson_moments.h"
#include "tests/sarvel/statistics/core/statistics_samples.h"

namespace ft {
namespace {

using testing::nearRel;

// Ten grains with widely spread ratios, so the moments are non-trivial; all of them are accepted.
std::unique_ptr<Adatok1> skewSample() {
    auto d = testing::makeSample(testing::zetaCalibration(),
                                 {{12, 30, 10}, {3, 15, 10}, {25, 40, 10}, {10, 21, 10}, {5, 11, 10}, {40, 35, 10},
                                  {18, 60, 10}, {30, 22, 10}, {60, 20, 10}, {14, 16, 10}});
    MainRecordingPort port;
    // Fills the grain ages and the ages statistics that the leave-out tests and wholeSamplePoint
    // read.
    ADATOK1::CalcBasicValues(*d, port);
    return d;
}

// Expected beta1 and beta2 after leaving out the last m crystals.
struct LeaveOutRef {
    int m;
    double beta1, beta2;
};

class PearsonLeaveOut : public ::testing::TestWithParam<LeaveOutRef> {};

TEST_P(PearsonLeaveOut, MomentsWithoutTheLastM) {
    const LeaveOutRef r = GetParam();
    auto d = skewSample();
    const LeaveOutTest t = leaveOutTest(*d, r.m);
    ASSERT_TRUE(t.point.has_value()) << t.reason;
    // Each m removes exactly m of the 10 accepted crystals.
    EXPECT_EQ(t.kept, 10 - r.m);
    EXPECT_TRUE(nearRel(t.point->beta1, r.beta1, 1e-9));
    EXPECT_TRUE(nearRel(t.point->beta2, r.beta2, 1e-9));
}

// m runs from 1 to 5, the largest number of tests the button allows.
INSTANTIATE_TEST_SUITE_P(Reference, PearsonLeaveOut,
                         ::testing::Values(LeaveOutRef{1, 3.845330569965161, 7.1130944235060607},
                                           LeaveOutRef{2, 1.2334865893936824, 2.9736000745543736},
                                           LeaveOutRef{3, 2.6099240258568703, 6.1941893006138802},
                                           LeaveOutRef{4, 2.0169859410411495, 5.7806929353575072},
                                           LeaveOutRef{5, 0.35399770503161199, 4.5810493999058348}));

// m = 0 is the whole sample: the statistics give the same point.
TEST(PearsonWholeSample, FromTheStatistics) {
    auto d = skewSample();
    const auto p = wholeSamplePoint(d->ages);
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(nearRel(p->beta1, 4.1072913075454576, 1e-9));
    EXPECT_TRUE(nearRel(p->beta2, 7.6320937151155261, 1e-9));
    EXPECT_FALSE(p->negativeSkew);
    // With the spread cleared, wholeSamplePoint gives no point rather than dividing by zero.
    clearAgeSpread(d->ages);
    EXPECT_FALSE(wholeSamplePoint(d->ages).has_value());
}

// The last m accepted crystals are left out: a rejected crystal at the end does not count.
TEST(PearsonLeaveOut, RejectedCrystalsAtTheEndAreNotCounted) {
    auto d = skewSample();
    // Crystal 10 is rejected, so leaving out one accepted crystal drops crystal 9 and keeps grains
    // 1 to 8.
    d->grains.Reject_Flag[10] = 1;
    d->grains.N_Accepted = 9;
    const LeaveOutTest t = leaveOutTest(*d, 1);
    ASSERT_TRUE(t.point.has_value());
    EXPECT_EQ(t.kept, 8);
    // Equals the m = 2 reference, because both keep grains 1 to 8.
    EXPECT_TRUE(nearRel(t.point->beta1, 1.2334865893936824, 1e-9));  // grains 1..8
}

TEST(PearsonLeaveOut, NoSpreadOrTooFewGivesNoMark) {
    // Five equal grains plus one different last grain: leaving out the last makes every remaining
    // age equal.
    auto same = testing::makeSample(testing::zetaCalibration(),
                                    {{10, 20, 10}, {10, 20, 10}, {10, 20, 10}, {10, 20, 10}, {10, 20, 10}, {9, 7, 10}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*same, port);
    const LeaveOutTest t = leaveOutTest(*same, 1);
    EXPECT_FALSE(t.point.has_value());
    EXPECT_EQ(t.reason, "all ages equal");
    // Without a mark the caption starts with the reason and still offers the next test when that
    // test would keep four grains.
    const TestButton b = testButtonAfter(same->grains, 1, t);
    EXPECT_TRUE(b.enabled);  // 6 - 2 keeps four
    EXPECT_EQ(b.caption, "No mark by n-1 data: all ages equal\nTest the distribution type by n-2 data");
    const TestButton last = testButtonAfter(same->grains, 2, leaveOutTest(*same, 2));
    // Leaving out 3 of 6 would keep three, so after m = 2 the button is disabled and its caption
    // names no next test.
    EXPECT_FALSE(last.enabled);
    EXPECT_EQ(last.caption, "No mark by n-2 data: all ages equal");
    // At m = 3 the grain count is checked before the spread, so the reason is the count.
    const LeaveOutTest few = leaveOutTest(*same, 3);
    EXPECT_FALSE(few.point.has_value());
    EXPECT_EQ(few.reason, "under four grains");
}

// A composite grain-age file has no age equation: no mark rather than one about age 0.
TEST(PearsonLeaveOut, CompositeHasNoMark) {
    auto d = testing::compositeB();
    const LeaveOutTest t = leaveOutTest(*d, 1);
    EXPECT_FALSE(t.point.has_value());
    EXPECT_EQ(t.reason, "no age equation");
}

// accepted sets both N_Accepted and N_Crystals; afterTests lists the expected enabled state and
// caption after each successful test.
struct ButtonRef {
    int accepted;
    bool enabledOnLoad;
    std::vector<std::pair<bool, std::string>> afterTests;  // after m = 1, 2, ...
};

// The rule that comes out: a test by n-m needs at least four grains kept. With 4 accepted, not
// even n-1 qualifies. With 5 accepted, the n-1 test runs, after which the button is disabled and
// keeps the n-1 caption. With 20 accepted, the caption moves on until m = 5, where it stays.
TEST(PearsonTestButton, EnablingAndCaptions) {
    const std::vector<ButtonRef> refs = {
        {4, false, {}},
        {5, true, {{false, "Test the distribution type by n-1 data"}}},
        {20, true,
         {{true, "Test the distribution type by n-2 data"},
          {true, "Test the distribution type by n-3 data"},
          {true, "Test the distribution type by n-4 data"},
          {true, "Test the distribution type by n-5 data"},
          {false, "Test the distribution type by n-5 data"}}},
    };
    for (const ButtonRef& r : refs) {
        Grain_Record g;
        g.N_Accepted = r.accepted;
        g.N_Crystals = r.accepted;
        const TestButton load = testButtonOnLoad(g);
        EXPECT_EQ(load.enabled, r.enabledOnLoad) << r.accepted;
        EXPECT_EQ(load.caption, kPearsonFirstTest);
        LeaveOutTest marked;
        // A default point stands for a successful test, so only the caption path for a marked test
        // is checked.
        marked.point = PearsonPoint{};
        int m = 1;
        for (const auto& [enabled, caption] : r.afterTests) {
            const TestButton b = testButtonAfter(g, m++, marked);
            EXPECT_EQ(b.enabled, enabled) << r.accepted << " m " << m - 1;
            EXPECT_EQ(b.caption, caption);
        }
    }
}

// The binding mapping and reference points.
TEST(PearsonDiagram, MappingAndReferencePoints) {
    // toBox maps beta1 to x = 2892·(0.1372 + 0.201·beta1) and beta2 to y = 4801·(0.0286 +
    // 0.0967·(beta2 − 1)); for (0, 3), y = 4801·(0.0286 + 0.1934).
    const Point g = pearson::toBox(0, 3);
    EXPECT_DOUBLE_EQ(g.x, 2892 * 0.1372);
    EXPECT_DOUBLE_EQ(g.y, 4801 * (0.0286 + 0.0967 * 2));
    const Point e = pearson::toBox(4, 9);
    EXPECT_DOUBLE_EQ(e.x, 2892 * (0.1372 + 0.201 * 4));
    EXPECT_DOUBLE_EQ(e.y, 4801 * (0.0286 + 0.0967 * 8));
    const auto& refs = pearson::diagram().refPoints;
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].at, pearson::toBox(0, 1.8));
    EXPECT_EQ(refs[1].at, g);
    EXPECT_EQ(refs[2].at, e);
    // Every curve stays inside the plot area and under the limit line.
    for (const Stroke& c : pearson::diagram().curves)
        for (const Point& p : c.points) {
            // Inverts toBox to get each curve point back in beta units.
            const double beta1 = (p.x / 2892 - 0.1372) / 0.201;
            const double beta2 = (p.y / 4801 - 0.0286) / 0.0967 + 1;
            EXPECT_LE(beta1, 4 + 1e-9);
            EXPECT_LE(beta2, 10 + 1e-9);
            // beta2 ≥ beta1 + 1 is the limit line; each curve point must lie on it or above.
            EXPECT_GE(beta2, beta1 + 1 - 1e-9);
        }
}

TEST(PearsonDiagram, MarkColoursAndWidths) {
    const PearsonPoint pos{1, 4, false};
    const PearsonPoint neg{1, 4, true};
    // The whole-sample mark is colour 9, width 5; a test mark is colour 12, width 3; a negative
    // skew narrows either one to width 2.
    EXPECT_EQ(pearson::wholeSampleMark(pos).colour, 9);
    EXPECT_EQ(pearson::wholeSampleMark(pos).width, 5);
    EXPECT_EQ(pearson::testMark(pos).colour, 12);
    EXPECT_EQ(pearson::testMark(pos).width, 3);
    EXPECT_EQ(pearson::wholeSampleMark(neg).width, 2);
    EXPECT_EQ(pearson::testMark(neg).width, 2);
    RecordingSurface s;
    pearson::drawMark(s, pearson::testMark(pos));
    const Point at = pearson::toBox(1, 4);
    // drawMark sets the width, draws a circle of radius 50 in the mark's colour at the mapped
    // point, then sets the width back to 1.
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"drawwidth 3",
                                                   "circle " + generalNumber(at.x) + " " + generalNumber(at.y) + " 50 qb12",
                                                   "drawwidth 1"}));
}

}  // namespace
}  // namespace ft
