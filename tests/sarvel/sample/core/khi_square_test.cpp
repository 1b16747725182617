// Khi_Square over a sample's grains; the probability itself is tested with the shared
// chi-square probability.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sarvel/sample/core/khi_square.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sample_calc_fixture.h"

namespace ft {
namespace {

// Khi_Square over the grains: c = sum of Pearson terms against the pooled shares.
struct KhiCase {
    const char* name;
    std::vector<testing::GrainIn> grains;
    double chi;       // -1: "---"
    double percent;
};

void PrintTo(const KhiCase& k, std::ostream* os) { *os << k.name; }

class KhiSquareTest : public ::testing::TestWithParam<KhiCase> {};

TEST_P(KhiSquareTest, ChiSquareAndProbability) {
    const KhiCase& k = GetParam();
    auto d = testing::makeSample(testing::zetaCalibration(), k.grains);
    for (int i = 1; i <= d->grains.N_Crystals; ++i) {
        if (d->grains.Reject_Flag[i] >= 1) continue;
        d->stats.Sum_Ns += d->grains.Gr_Ns[i];
        d->stats.Sum_Ni += d->grains.Gr_Ni[i];
    }
    MainRecordingPort port;
    ADATOK1::Khi_Square(*d, port);
    if (k.chi < 0) {
        EXPECT_EQ(d->ages.Chi_Square, Value(kChiFailed));
        EXPECT_EQ(d->ages.Chi_Prob, Value(kChiFailed));
    } else {
        ASSERT_TRUE(d->ages.Chi_Square.isNumber());
        ASSERT_TRUE(d->ages.Chi_Prob.isNumber());
        EXPECT_TRUE(testing::nearRel(d->ages.Chi_Square.number(), k.chi, 1e-12));
        EXPECT_NEAR(d->ages.Chi_Prob.number(), k.percent, 0.005);
    }
    EXPECT_TRUE(port.messages.empty());
}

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
