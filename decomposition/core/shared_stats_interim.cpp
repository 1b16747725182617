// Stand-in for the chi-square probability and scale rounding of the library both
// programs share, until Qualto links it: the upper tail from the regularized
// incomplete gamma function Q(nu/2, c/2), and the rounding to a series of steps.
// Remove this file when decomposition_core links the shared library.
#include <cmath>

#include "decomposition/core/shared_stats.h"

namespace ft::qto {

namespace {

constexpr int kMaxTerms = 100000;
constexpr double kEpsilon = 1E-15;

// P(a, x) by its power series (x < a + 1).
double lowerSeries(double a, double x) {
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (x >= a + 1), Lentz's method.
double upperFraction(double a, double x) {
    const double tiny = 1E-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < kEpsilon) break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

int exponentBelow(double value) {
    for (int k = -10; k <= 10; ++k)
        if (std::pow(10.0, k) > value) return k - 1;
    return -1;
}

}  // namespace

const std::vector<int> kDecompositionAxisSteps = {1, 2, 3, 4, 5, 8, 10};

std::optional<double> chiSquareProbability(double c, int nu) {
    if (!std::isfinite(c) || c < 0) return std::nullopt;
    if (c == 0) return 100.0;
    if (nu < 1) return std::nullopt;
    const double a = nu / 2.0, x = c / 2.0;
    const double q = x < a + 1 ? 1 - lowerSeries(a, x) : upperFraction(a, x);
    if (!std::isfinite(q)) return std::nullopt;
    return 100.0 * q;
}

double roundScaleUp(double max, const std::vector<int>& steps) {
    const int e = exponentBelow(max);
    const double q = max / std::pow(10.0, e);
    int step = 0;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (q < *it) step = *it;
    return std::pow(10.0, e) * step;
}

double roundScaleDown(double min) {
    const double lowered = min * 0.8;
    const int e = exponentBelow(lowered);
    const double q = lowered / std::pow(10.0, e);
    int step = 0;
    for (int s : {1, 2, 5, 10})
        if (q > s) step = s;
    return std::pow(10.0, e) * step;
}

}  // namespace ft::qto
