// Expected statistics and classes were worked out independently by
// tests/tools/outlier_reference.py: T and R by their formulas, Grubbs' critical values
// from Student's t, Dixon's from the published rows.
#include "sarvel/plot_options/core/outlier_tests.h"

#include <cmath>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace ft {
namespace {

// The directory holding grubbs.dat and dixon.dat, given at build time by FT_PROGRAM_DIR.
const std::string kTables = FT_PROGRAM_DIR;

// Grains whose distances from the pooled-ratio line (ratio 0.5) are the given values;
// every other grain lies below the line, so the sign of the deviation is dropped.
OutlierInput grains(const std::vector<double>& distances, const std::vector<int>& rejected = {}) {
    OutlierInput in;
    in.pooledRatio = 0.5;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        // Grain i sits at x = 10 + i, so the line's y there is 0.5x.
        const double x = 10.0 + static_cast<double>(i);
        in.x.push_back(x);
        in.y.push_back(x * 0.5 + (i % 2 == 0 ? distances[i] : -distances[i]));
        in.rejectFlag.push_back(0);
    }
    // Rejected grains are given as 1-based grain numbers.
    for (int g : rejected) in.rejectFlag[static_cast<std::size_t>(g - 1)] = 1;
    return in;
}

// Distances 1 to n-1, then the outlier as grain n; for example rampWith(4, 9) gives {1, 2, 3, 9}.
std::vector<double> rampWith(int n, double outlier) {
    std::vector<double> d;
    for (int k = 1; k < n; ++k) d.push_back(k);
    d.push_back(outlier);
    return d;
}

TEST(OutlierTests, LargestTestedListFalls) {
    // Distances {1, 1, 2, 9}: 9 stands furthest from its neighbour, so grain 4 is tested and the
    // list sorts downward.
    auto r = DixonTest(grains({1, 1, 2, 9}), kTables);
    EXPECT_EQ(r.testedGrain, 4);
    EXPECT_EQ(r.sorted, (std::vector<double>{9, 2, 1, 1}));
    ASSERT_TRUE(r.dixonR && r.grubbsT);
    // R = (9 - 2) / (9 - 1) = 0.875.
    EXPECT_NEAR(*r.dixonR, 0.875, 1e-9);
    // Mean 13/4 = 3.25, so 9 - 3.25 = 5.75. The sum of squares is 87, giving s = sqrt((87 - 169/4)
    // / 3).
    EXPECT_NEAR(*r.grubbsT, 5.75 / std::sqrt((87.0 - 169.0 / 4.0) / 3.0), 1e-9);
    EXPECT_EQ(r.report, "Tested crystal #: 4\nGrubbs T=1.489    P = 1-2.5 %\nDixon R=0.875      P = 1-2 %");
}

TEST(OutlierTests, SmallestTestedListRises) {
    // The gap from 0 to 7 beats the gap of 0 at the top, so the smallest value is tested and the
    // list sorts upward; R = 7 / 8.
    auto r = DixonTest(grains({8, 8, 7, 0}), kTables);
    EXPECT_EQ(r.testedGrain, 4);
    EXPECT_EQ(r.sorted, (std::vector<double>{0, 7, 8, 8}));
    EXPECT_NEAR(*r.dixonR, 0.875, 1e-9);
    EXPECT_NEAR(*r.grubbsT, 1.48879, 1e-5);
}

TEST(OutlierTests, SharedExtremeReportsTheFirstGrain) {
    // Grains 1 and 4 share the extreme 9; the lower grain number is reported.
    auto r = DixonTest(grains({9, 1, 2, 9, 1}), kTables);
    EXPECT_EQ(r.testedGrain, 1);
    EXPECT_EQ(r.sorted, (std::vector<double>{9, 9, 2, 1, 1}));
}

TEST(OutlierTests, RejectedGrainsTakeNoPart) {
    // Without grain 2's 100 the distances are {1, 1, 2, 9}, as in the first case, but the tested
    // grain keeps its own number, 5.
    auto r = DixonTest(grains({1, 100, 1, 2, 9}, {2}), kTables);
    EXPECT_EQ(r.testedGrain, 5);
    EXPECT_EQ(r.sorted, (std::vector<double>{9, 2, 1, 1}));
    EXPECT_NEAR(*r.dixonR, 0.875, 1e-9);
}

struct EdgeCase {
    int n;
    double outlier;
    double t;
    const char* grubbs;
    // The expected Dixon R and class; a negative R means no Dixon line.
    double rDixon;  // negative: no Dixon line
    const char* dixon;
};

class OutlierTableEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(OutlierTableEdges, ClassesFromTheRowForN) {
    const auto& c = GetParam();
    auto r = DixonTest(grains(rampWith(c.n, c.outlier)), kTables);
    EXPECT_EQ(r.testedGrain, c.n);
    ASSERT_TRUE(r.grubbsT);
    EXPECT_NEAR(*r.grubbsT, c.t, 1e-6);
    EXPECT_EQ(r.grubbsClass, c.grubbs);
    if (c.rDixon < 0) {
        EXPECT_FALSE(r.dixonR);
        EXPECT_EQ(r.report.find("Dixon"), std::string::npos);
    } else {
        ASSERT_TRUE(r.dixonR);
        EXPECT_NEAR(*r.dixonR, c.rDixon, 1e-6);
        EXPECT_EQ(r.dixonClass, c.dixon);
    }
}

// For small n, R uses the gap to the next value over the range; n = 3 with 7 gives (7 - 2) / (7 -
// 1) = 0.833333. From n = 20 on it uses the third value from the top over the range less the two
// lowest; n = 20 with 40 gives (40 - 18) / (40 - 3) = 0.594595. At n = 26 there is no Dixon row.
INSTANTIATE_TEST_SUITE_P(Rows, OutlierTableEdges, ::testing::Values(
    EdgeCase{3, 7, 1.140647, "> 10", 0.833333, "> 10"},
    EdgeCase{3, 30, 1.154168, "= 2.5-5", 0.965517, "= 2-5"},
    EdgeCase{20, 27.5, 2.469748, "= 5-7.5", 0.387755, "> 10"},
    EdgeCase{20, 40, 3.290897, "< 1", 0.594595, "< .5"},
    EdgeCase{21, 29, 2.503059, "> 5", 0.384615, "> 10"},
    EdgeCase{21, 38, 3.146996, "< 1", 0.542857, "=.5-1"},
    EdgeCase{25, 38, 2.847153, "= 1-2.5", 0.428571, "= 2-5"},
    EdgeCase{25, 60, 3.879388, "< 1", 0.649123, "< .5"},
    EdgeCase{26, 39.5, 2.866636, "< 2.5", -1, ""},
    EdgeCase{26, 70, 4.120046, "< 2.5", -1, ""}));

// With no Dixon row the report has only the grain and Grubbs lines.
TEST(OutlierTests, TwentySixGrainsGiveTwoLines) {
    auto r = DixonTest(grains(rampWith(26, 39.5)), kTables);
    EXPECT_EQ(r.report, "Tested crystal #: 26\nGrubbs T=2.867    P < 2.5 %");
}

TEST(OutlierTests, NoTestPossible) {
    testing_support::TempDir empty;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two grains are too few.
    auto few = DixonTest(grains({1, 5}), kTables);
    EXPECT_EQ(few.report, "Outlier tests: no test possible (fewer than 3 accepted grains)");
    EXPECT_EQ(few.testedGrain, 0);
    auto equal = DixonTest(grains({3, 3, 3, 3}), kTables);
    EXPECT_EQ(equal.report, "Outlier tests: no test possible (all distances are equal)");
    auto missingValue = grains({1, 1, 2, 9});
    // A missing y for grain 3 stops the test and names that grain.
    missingValue.y[2] = nan;
    EXPECT_EQ(DixonTest(missingValue, kTables).report,
              "Outlier tests: no test possible (grain 3 lacks a plotted value)");
    // With no tables the statistics are still worked out, and each class line names the table row
    // it lacks.
    auto noTables = DixonTest(grains({1, 1, 2, 9}), empty.path().string());
    EXPECT_EQ(noTables.report,
              "Tested crystal #: 4\nGrubbs T=1.489    P no test possible (no row for 4 grains in grubbs.dat)\n"
              "Dixon R=0.875      P no test possible (no row for 4 grains in dixon.dat)");
    // Beyond the last Grubbs row (n = 100).
    auto many = DixonTest(grains(rampWith(101, 500)), kTables);
    // 101 grains is past the last Grubbs row.
    EXPECT_NE(many.report.find("no test possible (no row for 101 grains in grubbs.dat)"), std::string::npos);
}

TEST(OutlierTests, ShortOrMalformedTablesGiveNoRow) {
    testing_support::TempDir dir;
    {
        // The first line is read as a count; rows follow, comma-separated with CRLF endings, and
        // the first row serves n = 3.
        std::ofstream(dir.file("grubbs.dat")) << "5\r\n1.1,1.2,1.3,1.4,1.5\r\n2,2,2,2,2\r\n";
        std::ofstream(dir.file("dixon.dat")) << "0\r\n886,941,976,988,x\r\n";
    }
    EXPECT_EQ(grubbsCriticalValues(dir.file("grubbs.dat"), 3), (std::vector<double>{1.1, 1.2, 1.3, 1.4, 1.5}));
    EXPECT_EQ(grubbsCriticalValues(dir.file("grubbs.dat"), 4), (std::vector<double>{2, 2, 2, 2, 2}));
    EXPECT_FALSE(grubbsCriticalValues(dir.file("grubbs.dat"), 5));  // 10 items beyond L = 5
    EXPECT_FALSE(dixonCriticalValues(dir.file("dixon.dat"), 3));     // "x" is no number
    // n = 2 lies below the first row.
    EXPECT_FALSE(dixonCriticalValues(dir.file("dixon.dat"), 2));
}

TEST(OutlierTests, ShippedTablesFirstAndLastRows) {
    EXPECT_EQ(dixonCriticalValues(kTables + "/dixon.dat", 3), (std::vector<double>{0.886, 0.941, 0.976, 0.988, 0.994}));
    EXPECT_EQ(dixonCriticalValues(kTables + "/dixon.dat", 25), (std::vector<double>{0.36, 0.406, 0.457, 0.489, 0.516}));
    // The shipped Dixon table ends at n = 25.
    EXPECT_FALSE(dixonCriticalValues(kTables + "/dixon.dat", 26));
    // The 0.5 % point of r10 for four grains is 0.921 (by numerical integration,
    // scripts/dixon_r10_exact.py); the printed tables' 0.926 made a ratio between the two
    // look less extreme than it is.
    const auto four = dixonCriticalValues(kTables + "/dixon.dat", 4);
    ASSERT_TRUE(four);
    EXPECT_EQ(*four, (std::vector<double>{0.679, 0.765, 0.846, 0.889, 0.921}));
    // 0.9235 lies above the last critical value 0.921, so it falls in the lowest class.
    EXPECT_EQ(dixonClass(0.9235, *four), "< .5");
    EXPECT_EQ(grubbsCriticalValues(kTables + "/grubbs.dat", 3), (std::vector<double>{1.1484, 1.1511, 1.1531, 1.1543, 1.1546}));
}

}  // namespace
}  // namespace ft
