/*
 * Places the whole sample and leave-out subsets on the Pearson diagram as (G1^2, G2 + 3), and
 * works out the Test button's state. leaveOutTest keeps the first k accepted grains and measures
 * their moments about the age of their mean ratio. Each step that fails leaves a reason instead of
 * a point. testButtonAfter uses that point or reason, with the grain count, to set the button for
 * the next m.
 */
#include "sarvel/statistics/core/pearson_moments.h"

#include <cmath>
#include <vector>

#include "sarvel/sample/core/age_equation.h"
#include "sarvel/statistics/core/group_age.h"

namespace ft {

namespace {

std::string nextCaption(int m) { return "Test the distribution type by n-" + std::to_string(m) + " data"; }

}  // namespace

std::optional<PearsonPoint> wholeSamplePoint(const Age_Statistics& a) {
    if (!a.Skewness.isNumber() || !a.Kurtosis.isNumber()) return std::nullopt;
    const double g1 = a.Skewness.number();
    const double g2 = a.Kurtosis.number();
    if (!std::isfinite(g1) || !std::isfinite(g2)) return std::nullopt;
    return PearsonPoint{g1 * g1, g2 + 3, g1 < 0};
}

LeaveOutTest leaveOutTest(const Adatok1& d, int m) {
    const Grain_Record& g = d.grains;
    LeaveOutTest t;
    std::vector<int> accepted;
    // Grains count from 1 and are capped at kMaxGrains. A Reject_Flag below 1 counts as accepted,
    // and the list keeps file order.
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i)
        if (g.Reject_Flag[i] < 1) accepted.push_back(i);
    const int k = static_cast<int>(accepted.size()) - m;
    t.kept = k;
    if (k < kPearsonFewestKept) {
        t.reason = "under four grains";
        return t;
    }
    // Keeping the first k drops the last m accepted grains. For example, with 10 accepted and m =
    // 2, the first 8 are kept.
    accepted.resize(static_cast<std::size_t>(k));
    // Composite ages come without calibration: there is no age of the mean ratio.
    if (ageMethodFor(d.calibration.Glass_Index) == AgeMethod::None) {
        t.reason = "no age equation";
        return t;
    }

    double ratioSum = 0;
    for (int i : accepted) ratioSum += g.Gr_RhoS[i] / g.Gr_RhoI[i];
    // The centre is the age of the mean of the grain ratios, not the mean of the grain ages.
    const std::optional<double> mean = groupAge(d.calibration, ratioSum / k);
    if (!mean) {
        t.reason = "no mean age";
        return t;
    }
    const double kd = k;
    double sq = 0;
    for (int i : accepted) sq += (g.Gr_Age[i] - *mean) * (g.Gr_Age[i] - *mean);
    // This is the sample standard deviation, divided by k - 1. The negated test also catches NaN.
    const double s = std::sqrt(sq / (kd - 1));
    if (!(s > 0) || !std::isfinite(s)) {
        t.reason = "all ages equal";
        return t;
    }
    double s3 = 0, s4 = 0;
    for (int i : accepted) {
        const double dev = g.Gr_Age[i] - *mean;
        s3 += dev * dev * dev;
        const double z = dev / s;
        s4 += z * z * z * z;
    }
    // These are the adjusted sample skewness G1 and excess kurtosis G2. With k = 4 the divisors k
    // - 1, k - 2 and k - 3 are 3, 2 and 1.
    const double g1 = kd * s3 / ((kd - 1) * (kd - 2) * s * s * s);
    const double g2 = kd * (kd + 1) / ((kd - 1) * (kd - 2) * (kd - 3)) * s4 - 3 * (kd - 1) * (kd - 1) / ((kd - 2) * (kd - 3));
    if (!std::isfinite(g1) || !std::isfinite(g2)) {
        t.reason = "no moments";
        return t;
    }
    // The sign of the whole sample's skewness marks the test points too.
    const bool negative = d.ages.Skewness.isNumber() && d.ages.Skewness.number() < 0;
    t.point = PearsonPoint{g1 * g1, g2 + 3, negative};
    return t;
}

TestButton testButtonOnLoad(const Grain_Record& g) {
    // The first test keeps N_Accepted - 1 grains, so five accepted grains are needed to enable it.
    return {g.N_Accepted - 1 >= kPearsonFewestKept, kPearsonFirstTest};
}

TestButton testButtonAfter(const Grain_Record& g, int m, const LeaveOutTest& done) {
    const int next = m + 1;
    TestButton b;
    // Example: with 9 accepted after m = 4, next is 5 and 9 - 5 = 4 grains are kept, so the button
    // stays enabled. After m = 5, next is 6, which is above 5, so it is disabled.
    b.enabled = !(next > kPearsonMaxLeaveOut || g.N_Accepted - next < kPearsonFewestKept);
    if (!done.point) {
        // Why there is no mark, and on a second line the next test.
        b.caption = "No mark by n-" + std::to_string(m) + " data: " + done.reason;
        if (b.enabled) b.caption += "\n" + nextCaption(next);
    } else {
        // When no further test is possible, the caption still names the test just run.
        b.caption = b.enabled ? nextCaption(next) : nextCaption(m);
    }
    return b;
}

}  // namespace ft
