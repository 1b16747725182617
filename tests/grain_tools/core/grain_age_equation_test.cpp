// The grain-age equation; expected values worked out by hand and checked with python3
// (math.log), not taken from the code under test.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "grain_tools/core/grain_age_equation.h"

namespace ft {
namespace {

constexpr double kLambdaD = 1.55125e-10;  // 238U total decay constant, 1/year

// Relative agreement to a few units in the last place.
void expectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-14) << "expected " << expected;
}

struct AgeCase {
    const char* name;
    double geometry, factor, ratio, lambdaD;
    double years;
};

void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }

class GrainAgeYearsTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(GrainAgeYearsTest, FromGeometryFactorAndRatio) {
    const AgeCase& c = GetParam();
    expectClose(grainAgeYears(c.geometry, c.factor, c.ratio, c.lambdaD), c.years);
    expectClose(grainAgeYearsOfProduct(c.geometry * c.factor * c.ratio, c.lambdaD), c.years);
}

INSTANTIATE_TEST_SUITE_P(Cases, GrainAgeYearsTest, ::testing::Values(
    // No spontaneous tracks: ln 1 = 0.
    AgeCase{"zero ratio", 0.5, 0.0065152, 0.0, kLambdaD, 0.0},
    // 1 + g F R = e, so t = 1 / Lambda_D.
    AgeCase{"e", 1.0, 1.718281828459045, 1.0, kLambdaD, 6446414182.111201},
    // Apatite, zeta 350, Rho_D 1.2e5, Ns/Ni = 1/2: about 10.49 Ma.
    AgeCase{"apatite", 0.5, 0.00651525, 0.5, kLambdaD, 10491458.008651359},
    // Zircon, zeta 120, Rho_D 5e5, Ns/Ni = 1.5: about 44.84 Ma.
    AgeCase{"zircon", 0.5, 0.0093075, 1.5, kLambdaD, 44843663.068830594}));

TEST(GrainAgeFactor, ZetaMethodHoldsRhoDIn1e5TracksPerCm2) {
    // 1.55125e-10 * 350 * 1.2 * 1e5 = 6.51525e-3.
    expectClose(zetaAgeFactor(kLambdaD, 350, 1.2), 0.00651525);
    // 1.55125e-10 * 120 * 5 * 1e5 = 9.3075e-3.
    expectClose(zetaAgeFactor(kLambdaD, 120, 5.0), 0.0093075);
}

TEST(GrainAgeFactor, ActivationMethodTakesFluenceIn1e16AndLambdaFIn1e_16) {
    // 1.55125e-10 * 7.2527e-3 * 580.2e-24 * 1e16 / 8.46e-16 = 7.71594e-3.
    expectClose(activationAgeFactor(kLambdaD, 7.2527e-3, 580.2e-24, 1.0, 8.46), 0.007715940493705673);
    // With g = 0.5 and Ns/Ni = 2: about 49.55 Ma.
    expectClose(grainAgeYears(0.5, activationAgeFactor(kLambdaD, 7.2527e-3, 580.2e-24, 1.0, 8.46), 2.0, kLambdaD),
                49549233.64319001);
}

struct FailCase {
    const char* name;
    double product, lambdaD;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class GrainAgeFailureTest : public ::testing::TestWithParam<FailCase> {};

// The callers turn a non-finite age into their own failure.
TEST_P(GrainAgeFailureTest, IsNotFinite) {
    const FailCase& c = GetParam();
    EXPECT_FALSE(std::isfinite(grainAgeYearsOfProduct(c.product, c.lambdaD)));
}

INSTANTIATE_TEST_SUITE_P(Cases, GrainAgeFailureTest, ::testing::Values(
    FailCase{"logarithm of zero", -1.0, kLambdaD},
    FailCase{"logarithm of a negative value", -2.0, kLambdaD},
    FailCase{"no decay constant", 0.001, 0.0},
    FailCase{"no decay constant and no tracks", 0.0, 0.0},
    FailCase{"overflowed product", HUGE_VAL, kLambdaD}));

}  // namespace
}  // namespace ft
