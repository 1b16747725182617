// The chi-square probability; reference values from tests/tools/chi_square_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <optional>

#include "grain_tools/core/chi_square_probability.h"

namespace ft {
namespace {

struct ProbCase {
    double c;
    int nu;
    double percent;
    double tolerance;
};

void PrintTo(const ProbCase& p, std::ostream* os) { *os << "c " << p.c << ", nu " << p.nu; }

class ChiSquareProbabilityTest : public ::testing::TestWithParam<ProbCase> {};

TEST_P(ChiSquareProbabilityTest, UpperTailInPercent) {
    const ProbCase& p = GetParam();
    Chi_Square_Work w;
    const std::optional<double> prob = chiSquareProbability(w, p.c, p.nu);
    ASSERT_TRUE(prob.has_value());
    EXPECT_NEAR(*prob, p.percent, p.tolerance) << "c " << p.c << " nu " << p.nu;
    EXPECT_EQ(w.Chi_Nu0, p.nu);
}

// The series' own results, to three decimals.
INSTANTIATE_TEST_SUITE_P(Examples, ChiSquareProbabilityTest, ::testing::Values(
    ProbCase{2, 2, 36.788, 0.0005}, ProbCase{3.84, 1, 5.005, 0.0005}, ProbCase{10, 5, 7.524, 0.0005}));

// The same series evaluated directly in floating point, where it does not overflow.
INSTANTIATE_TEST_SUITE_P(DirectSeries, ChiSquareProbabilityTest, ::testing::Values(
    ProbCase{2, 2, 36.78805663740402, 1e-9}, ProbCase{3.84, 1, 5.004581551805288, 1e-9},
    ProbCase{10, 5, 7.523595281539727, 1e-9}, ProbCase{1.0, 1, 31.731434764024797, 1e-9},
    ProbCase{0.5, 3, 91.88914648030858, 1e-9}, ProbCase{25.0, 10, 0.5345640716505073, 1e-9},
    ProbCase{80.0, 60, 4.322894618181266, 1e-9}, ProbCase{150.0, 120, 3.307371628450724, 1e-9}));

// Exact upper tails (regularized incomplete gamma) at display precision, including the
// large samples for which the direct series overflows.
INSTANTIATE_TEST_SUITE_P(ExactTail, ChiSquareProbabilityTest, ::testing::Values(
    ProbCase{2, 2, 36.787944117144235, 0.005}, ProbCase{3.84, 1, 5.00435212487051, 0.005},
    ProbCase{80.0, 60, 4.322868215173557, 0.005}, ProbCase{280.0, 299, 77.8355200136512, 0.005},
    ProbCase{299.0, 299, 48.91236265254137, 0.005}, ProbCase{350.0, 299, 2.2512232894667017, 0.005},
    ProbCase{420.0, 299, 0.0004698820909796162, 0.005}, ProbCase{1500.0, 299, 0.0, 0.005},
    ProbCase{5000.0, 299, 0.0, 0.005}, ProbCase{3000.0, 2, 0.0, 0.005}));

// Nothing exceeds a chi-square of 0, whatever the degrees of freedom.
INSTANTIATE_TEST_SUITE_P(ZeroChiSquare, ChiSquareProbabilityTest, ::testing::Values(
    ProbCase{0, 0, 100, 0}, ProbCase{0, 1, 100, 0}, ProbCase{0, 2, 100, 0}, ProbCase{0, 299, 100, 0}));

TEST(ChiSquareProbability, FailsOnImpossibleValues) {
    Chi_Square_Work w;
    EXPECT_FALSE(chiSquareProbability(w, -1.0, 3).has_value());
    EXPECT_FALSE(chiSquareProbability(w, std::nan(""), 3).has_value());
    EXPECT_FALSE(chiSquareProbability(w, INFINITY, 3).has_value());
    EXPECT_FALSE(chiSquareProbability(w, 5.0, -1).has_value());
}

// Values from tests/tools/chi_square_reference.py: the series' own result wherever its
// plain double arithmetic stays finite, the exact tail 100 Q(nu/2, c/2) beyond. Compared
// relatively, down to tails far below any digit shown.
struct TailCase {
    double c;
    int nu;
    double percent;
};

void PrintTo(const TailCase& p, std::ostream* os) { *os << "c " << p.c << ", nu " << p.nu; }

class ChiSquareTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(ChiSquareTailTest, MatchesTheReferenceRelatively) {
    const TailCase& p = GetParam();
    Chi_Square_Work w;
    const std::optional<double> prob = chiSquareProbability(w, p.c, p.nu);
    ASSERT_TRUE(prob.has_value());
    // 1e-8: the double nearest the series' 3.1415927 is off by 1E-16, which is 5e-9 of the
    // little that separates it from pi.
    EXPECT_NEAR(*prob, p.percent, p.percent * 1e-8 + 1e-300);
}

// Either side of where the series leaves the double range (c^k, or the sum of its terms).
INSTANTIATE_TEST_SUITE_P(SeriesReach, ChiSquareTailTest, ::testing::Values(
    TailCase{1400, 1, 7.3864137341769115e-7},      // series: its pi leaves this much
    TailCase{1450, 1, 2.8671979781215082e-315},    // exact
    TailCase{1400, 2, 9.9024576178687538e-303},    // series (exact 9.8596765437597709e-303)
    TailCase{1450, 2, 1.3693063436643817e-313},    // exact
    TailCase{1100, 60, 4.847825878720956e-189},    // series (exact 4.8472217144702799e-189)
    TailCase{1300, 60, 2.2719223461088857e-230},   // series
    TailCase{1500, 60, 5.3289152628533024e-272},   // series
    TailCase{600, 100, 2.4190202444297209e-70},    // series (exact 2.4188285833464858e-70)
    TailCase{700, 100, 8.6590123244445211e-89},    // series
    TailCase{110, 299, 100.0}, TailCase{115, 299, 100.0},
    TailCase{0.5, 0, 0.0006611710561034247}, TailCase{3, 0, 5.5175323582465802e-5}, TailCase{1500, 0, 0}));

// Large chi-squares: the exact tail, for up to 299 degrees of freedom (300 grains).
INSTANTIATE_TEST_SUITE_P(LargeChiSquare, ChiSquareTailTest, ::testing::Values(
    TailCase{300, 299, 47.285048381716997}, TailCase{320, 299, 19.309565655818956},
    TailCase{350, 299, 2.2512232894667017}, TailCase{420, 299, 0.00046988209097961619},
    TailCase{600, 299, 2.3136322598736349e-20}, TailCase{1000, 299, 2.0346381131558599e-74},
    TailCase{1500, 299, 6.7226369261357248e-157}, TailCase{1500, 2, 0},  // 1.9E-324, below doubles
    TailCase{1500, 1, 0}, TailCase{3e4, 299, 0}, TailCase{3e6, 299, 0}, TailCase{3e7, 299, 0},
    TailCase{1e9, 299, 0}, TailCase{3e6, 1, 0}, TailCase{1e12, 3, 0}, TailCase{1e300, 150, 0}));

// A probability in percent: never below 0 or above 100, and never rising with the
// chi-square (the series once drifted below 0 for large values).
TEST(ChiSquareProbability, StaysWithinZeroAndHundredAndFallsWithTheChiSquare) {
    for (int nu : {0, 1, 2, 3, 10, 59, 60, 100, 149, 298, 299, 300, 1000}) {
        double previous = 100;
        for (double c = 1e-6; c < 1e13; c *= 1.37) {
            Chi_Square_Work w;
            const std::optional<double> prob = chiSquareProbability(w, c, nu);
            ASSERT_TRUE(prob.has_value()) << "c " << c << " nu " << nu;
            EXPECT_GE(*prob, 0.0) << "c " << c << " nu " << nu;
            EXPECT_LE(*prob, 100.0) << "c " << c << " nu " << nu;
            // Without a degree of freedom the series' tail rises between its stops.
            if (nu > 0) {
                EXPECT_LE(*prob, previous * (1 + 1e-12)) << "c " << c << " nu " << nu;
            }
            previous = *prob;
        }
    }
}

TEST(ChiSquareProbability, FillsTheWorkValues) {
    Chi_Square_Work w;
    ASSERT_TRUE(chiSquareProbability(w, 10, 5).has_value());
    EXPECT_DOUBLE_EQ(w.Chi_R, 15);                    // 5 * 3
    EXPECT_NEAR(w.Chi_K, 1000 * std::exp(-5.0) / 15, 1e-12);
    EXPECT_NEAR(w.Chi_J, std::sqrt(2 / 10.0 / 3.1415927), 1e-12);
    EXPECT_EQ(w.Chi_Nu0, 5);
    EXPECT_EQ((w.Chi_Nu - 5) % 2, 0);
    EXPECT_LT(w.Chi_M, 1E-05);
}

}  // namespace
}  // namespace ft
