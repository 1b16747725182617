// The downhill simplex on functions whose minima and runs are known: counts and results
// from tests/tools/qto_fit_reference.py (an independent implementation of the same
// bookkeeping) and from hand-worked runs of a constant function.
#include "qualto/fit/core/simplex_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace ft::qto {
namespace {

using Fn = std::function<double(std::span<const double>)>;

double bowl(std::span<const double> p) { return (p[0] - 3) * (p[0] - 3) + 2 * (p[1] - 5) * (p[1] - 5); }
double banana(std::span<const double> p) {
    return 100 * (p[1] - p[0] * p[0]) * (p[1] - p[0] * p[0]) + (1 - p[0]) * (1 - p[0]);
}
double flat(std::span<const double>) { return 7.0; }

struct RunCase {
    const char* name;
    Fn f;
    std::vector<double> start;
    SimplexSetup setup;
    int iterations, evaluations;
    bool noConvergence;
    std::vector<double> result;
    double tolerance;
    friend std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.name; }
};

class SimplexRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(SimplexRuns, CountsAndResultOfTheReferenceRun) {
    const RunCase& c = GetParam();
    const SimplexOutcome out = downhillSimplex(c.start, c.setup, c.f);
    EXPECT_EQ(out.iterations, c.iterations);
    EXPECT_EQ(out.evaluations, c.evaluations);
    EXPECT_EQ(out.noConvergence, c.noConvergence);
    ASSERT_EQ(out.nParam, static_cast<int>(c.result.size()));
    for (int j = 0; j < out.nParam; ++j) EXPECT_NEAR(out.param[j], c.result[j], c.tolerance) << j;
}

INSTANTIATE_TEST_SUITE_P(
    Known, SimplexRuns,
    ::testing::Values(
        RunCase{"Bowl", bowl, {0.5, 1.0}, {0.5, 300}, 126, 252, false, {3, 5}, 1e-9},
        RunCase{"Banana", banana, {1.5, 2.0}, {0.5, 300}, 138, 282, false, {1, 1}, 1e-6},
        // The limit is NP times the setting: 2 x 10 iterations.
        RunCase{"BananaToTheLimit", banana, {1.5, 2.0}, {0.5, 10}, 20, 40, true, {1.10662841796875, 1.221832275390625},
                1e-12},
        // Worked by hand: every value equal, so each iteration reflects, contracts and
        // shrinks (4 evaluations after the 3 of the start); the spreads stay 0, the third
        // iteration sets the stall flag and the fourth decides with sigma 0 < tol.
        RunCase{"FlatConvergesAtTheFourthIteration", flat, {1, 2}, {0, 300}, 4, 19, false, {1, 2}, 0},
        // The same run with a limit of 2 x 2 ends on that very iteration unconverged.
        RunCase{"LimitIsTestedBeforeConvergence", flat, {1, 2}, {0, 2}, 4, 19, true, {1, 2}, 0},
        // A fractional setting stops at the first whole iteration beyond it (2 x 1.5 = 3).
        RunCase{"FractionalSettingStops", flat, {1, 2}, {0, 1.5}, 3, 15, true, {1, 2}, 0}),
    [](const auto& run) { return std::string(run.param.name); });

// The start simplex: vertex 1 is the start, vertex i >= 2 adds the step to parameter
// i - 1 (an absolute step), a step of 0 counts as 1.
TEST(SimplexStart, AbsoluteStepOnEachParameterAndZeroAsOne) {
    for (double step : {0.0, 0.25}) {
        std::vector<std::vector<double>> seen;
        auto record = [&](std::span<const double> p) {
            seen.emplace_back(p.begin(), p.end());
            return bowl(p);
        };
        downhillSimplex(std::vector<double>{10, 200}, SimplexSetup{step, 300}, record);
        const double s = step == 0 ? 1 : step;
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen[0], (std::vector<double>{10, 200}));
        EXPECT_EQ(seen[1], (std::vector<double>{10 + s, 200}));
        EXPECT_EQ(seen[2], (std::vector<double>{10, 200 + s}));
    }
}

// The reflected point is evaluated with its components made non-negative; an accepted
// reflection keeps its signs, so a result can come out negative. Start near 0 on a
// function falling towards negative x: R = 2C - W crosses zero.
TEST(SimplexReflection, EvaluatedAtAbsoluteValuesButKeptSigned) {
    std::vector<std::vector<double>> seen;
    auto slope = [&](std::span<const double> p) {
        seen.emplace_back(p.begin(), p.end());
        return p[0] + p[1] * p[1];
    };
    const SimplexOutcome out = downhillSimplex(std::vector<double>{0.2, 0.0}, SimplexSetup{0.5, 2}, slope);
    // Vertices (0.2, 0), (0.7, 0), (0.2, 0.5): worst is 2, C = (0.2, 0.25), R = (-0.3, 0.5)
    // is evaluated at (0.3, 0.5) = 0.55; it beats only the worst, replaces it signed, and
    // the contraction K = (W + C)/2 = (-0.05, 0.375) is evaluated as it is.
    ASSERT_GE(seen.size(), 5u);
    EXPECT_DOUBLE_EQ(seen[3][0], 0.3);
    EXPECT_DOUBLE_EQ(seen[3][1], 0.5);
    EXPECT_NEAR(seen[4][0], -0.05, 1e-15);
    EXPECT_DOUBLE_EQ(seen[4][1], 0.375);
    EXPECT_TRUE(out.noConvergence);
}

}  // namespace
}  // namespace ft::qto
