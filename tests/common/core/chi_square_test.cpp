/*
 * Tests the upper-tail chi-square probability and the sample chi-square built on it. Each
 * parameter case gives a chi-square value and its degrees of freedom, and expects a percentage
 * within the case's own tolerance. The same work struct also records the degrees of freedom it was
 * given. Further tests check that impossible inputs are refused and that the intermediate work
 * values are filled. KhiSquareTest builds a sample and fills Sum_Ns and Sum_Ni itself from the
 * accepted grains before calling Khi_Square. Khi_Square then compares each grain against the
 * pooled shares.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>

#include "common/core/chi_square.h"
#include "common/core/recording_port.h"
#include "sample_calc_fixture.h"

namespace ft {
namespace {

// One probability case: c is the chi-square value, nu the degrees of freedom, percent the expected
// upper tail in percent, and tolerance the absolute margin given to EXPECT_NEAR.
struct ProbCase {
    double c;
    int nu;
    double percent;
    double tolerance;
};

// gtest prints failing parameters through this; only c and nu are shown because they identify the
// case.
void PrintTo(const ProbCase& p, std::ostream* os) { *os << "c " << p.c << ", nu " << p.nu; }

class ChiSquareProbabilityTest : public ::testing::TestWithParam<ProbCase> {};

TEST_P(ChiSquareProbabilityTest, UpperTailInPercent) {
    const ProbCase& p = GetParam();
    Chi_Square_Work w;
    const std::optional<double> prob = chiSquareProbability(w, p.c, p.nu);
    ASSERT_TRUE(prob.has_value());
    EXPECT_NEAR(*prob, p.percent, p.tolerance) << "c " << p.c << " nu " << p.nu;
    // Chi_Nu0 keeps the degrees of freedom exactly as passed, whatever the later working value of
    // Chi_Nu becomes.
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

// Negative, NaN and 1E+12 inputs each give an empty optional; one work struct is reused across the
// three calls.
TEST(ChiSquareProbability, FailsOnImpossibleValues) {
    Chi_Square_Work w;
    EXPECT_FALSE(chiSquareProbability(w, -1.0, 3).has_value());
    EXPECT_FALSE(chiSquareProbability(w, std::nan(""), 3).has_value());
    EXPECT_FALSE(chiSquareProbability(w, 1E+12, 3).has_value());
}

TEST(ChiSquareProbability, FillsTheWorkValues) {
    Chi_Square_Work w;
    ASSERT_TRUE(chiSquareProbability(w, 10, 5).has_value());
    EXPECT_DOUBLE_EQ(w.Chi_R, 15);                    // 5 * 3
    // With c = 10: 1000 · e^-5 ≈ 6.738, divided by Chi_R 15 gives about 0.4492.
    EXPECT_NEAR(w.Chi_K, 1000 * std::exp(-5.0) / 15, 1e-12);
    // sqrt(2 / 10 / 3.1415927) = sqrt(0.06366) ≈ 0.2523; the expected value uses this
    // seven-decimal pi, so a different pi constant would drift past 1e-12.
    EXPECT_NEAR(w.Chi_J, std::sqrt(2 / 10.0 / 3.1415927), 1e-12);
    EXPECT_EQ(w.Chi_Nu0, 5);
    // Chi_Nu may move away from 5, but only in steps of two, so it stays odd here.
    EXPECT_EQ((w.Chi_Nu - 5) % 2, 0);
    EXPECT_LT(w.Chi_M, 1E-05);
}

// Khi_Square over the grains: c = sum of Pearson terms against the pooled shares.
struct KhiCase {
    const char* name;
    // Each grain is {ns, ni, area, reject}; a reject of 1 or more leaves the grain out.
    std::vector<testing::GrainIn> grains;
    double chi;       // -1: "---"
    // Expected Chi_Prob in percent; unused when chi is -1.
    double percent;
};

void PrintTo(const KhiCase& k, std::ostream* os) { *os << k.name; }

class KhiSquareTest : public ::testing::TestWithParam<KhiCase> {};

TEST_P(KhiSquareTest, ChiSquareAndProbability) {
    const KhiCase& k = GetParam();
    auto d = testing::makeSample(testing::zetaCalibration(), k.grains);
    // Grains flagged 1 or more are skipped, the same rule makeSample uses for N_Accepted. For
    // TwoGrains this gives Sum_Ns 40 and Sum_Ni 60.
    for (int i = 1; i <= d->grains.N_Crystals; ++i) {
        if (d->grains.Reject_Flag[i] >= 1) continue;
        d->stats.Sum_Ns += d->grains.Gr_Ns[i];
        d->stats.Sum_Ni += d->grains.Gr_Ni[i];
    }
    RecordingPort port;
    ADATOK1::Khi_Square(*d, port);
    // A negative chi marks a case where no grain is accepted: both results must hold the
    // kChiFailed marker instead of a number.
    if (k.chi < 0) {
        EXPECT_EQ(d->ages.Chi_Square, Value(kChiFailed));
        EXPECT_EQ(d->ages.Chi_Prob, Value(kChiFailed));
    } else {
        ASSERT_TRUE(d->ages.Chi_Square.isNumber());
        ASSERT_TRUE(d->ages.Chi_Prob.isNumber());
        // Chi-square is held to a relative 1e-12, while the probability only needs display
        // precision of 0.005 percent.
        EXPECT_TRUE(testing::nearRel(d->ages.Chi_Square.number(), k.chi, 1e-12));
        EXPECT_NEAR(d->ages.Chi_Prob.number(), k.percent, 0.005);
    }
    // No case, not even the failing one, may send a message through the port.
    EXPECT_TRUE(port.messages.empty());
}

// TwoGrains: grain 1 has 30 tracks, so 12 Ns and 18 Ni are expected; grain 2 has 70 tracks, so 28
// and 42. The terms are 0.3333 + 0.2222 + 0.1429 + 0.0952 = 0.7937. RejectedGrainLeftOut adds a
// flagged grain that would change the sums, so the identical result shows it is excluded.
INSTANTIATE_TEST_SUITE_P(Samples, KhiSquareTest, ::testing::Values(
    // Pearson: 40/100 spontaneous; (10 - 12)^2/12 + (20 - 18)^2/18 + (30 - 28)^2/28 + (40 - 42)^2/42
    KhiCase{"TwoGrains", {{10, 20, 10}, {30, 40, 10}}, 0.7936507936507936, 37.299848361348715},
    KhiCase{"RejectedGrainLeftOut", {{10, 20, 10}, {300, 5, 10, 1}, {30, 40, 10}}, 0.7936507936507936,
            37.299848361348715},
    // Same ratio: chi-square exactly 0, probability 100 (also for one degree of freedom).
    KhiCase{"SameRatio", {{5, 5, 10}, {7, 7, 10}}, 0, 100},
    KhiCase{"NoGrainAccepted", {{5, 5, 10, 1}}, -1, 0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ft
