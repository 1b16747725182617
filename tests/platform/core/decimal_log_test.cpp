// The plots' base-10 logarithm is ln x / ln 10, which parts from std::log10 in the
// last bit for some values; expected values from python3 math.log(x) / math.log(10).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/decimal_log.h"

namespace ft {
namespace {

struct LgCase {
    double x;
    double lg;
};

class DecimalLogTest : public ::testing::TestWithParam<LgCase> {};

TEST_P(DecimalLogTest, IsNaturalLogOverNaturalLogOfTen) {
    const LgCase& c = GetParam();
    EXPECT_EQ(lg(c.x), c.lg) << "x " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalLogTest, ::testing::Values(
    LgCase{10, 1.0}, LgCase{100, 2.0},
    LgCase{1000, 2.9999999999999996},  // std::log10 gives exactly 3
    LgCase{2, 0.30102999566398114}, LgCase{5, 0.6989700043360187}, LgCase{2000, 3.301029995663981},
    LgCase{0.5, -0.30102999566398114}));

}  // namespace
}  // namespace ft
