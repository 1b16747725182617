#pragma once
// The skewness-kurtosis window's rules: where the whole sample stands, and the
// leave-out test that recomputes skewness and kurtosis without the last m accepted
// crystals (m = 1..5), with the Test button's caption and enabled state.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"

namespace ft {

inline constexpr int kPearsonMaxLeaveOut = 5;
inline constexpr int kPearsonFewestKept = 4;  // the divisors k - 1, k - 2, k - 3 stay above 0
inline constexpr const char* kPearsonFirstTest = "Test the distribution type by n-1 data";

// Pearson's coordinates: beta1 = G1^2 across, beta2 = G2 + 3 down; the sign of G1 is
// kept apart, since beta1 hides it.
struct PearsonPoint {
    double beta1 = 0, beta2 = 0;
    bool negativeSkew = false;
};

// The whole sample from the statistics' Skewness and Kurtosis; nothing while they are
// not defined (three grains or fewer).
std::optional<PearsonPoint> wholeSamplePoint(const Age_Statistics& a);

struct LeaveOutTest {
    int kept = 0;                       // k = N_Accepted - m
    std::optional<PearsonPoint> point;  // nothing: no mark, for the reason below
    std::string reason;
};

// Skewness and excess kurtosis of the accepted crystals without the last m accepted
// ones (file order), about the age of their mean ratio, with the sample standard
// deviation. No point for fewer than four kept grains, for kept ages without spread, or
// where the age equation fails.
LeaveOutTest leaveOutTest(const Adatok1& d, int m);

// The Test button after loading and after the test with m: enabled, and its caption
// (after a test without mark, the reason and, on a second line, the next test).
struct TestButton {
    bool enabled = false;
    std::string caption;
};
TestButton testButtonOnLoad(const Grain_Record& g);
TestButton testButtonAfter(const Grain_Record& g, int m, const LeaveOutTest& done);

}  // namespace ft
