#include "grain_tools/core/chi_square_probability.h"

#include <algorithm>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <numbers>

namespace ft {

namespace {

namespace bm = boost::math;

// Failures come back as a NaN or an infinity that the callers test; nothing throws.
using GammaPolicy = bm::policies::policy<bm::policies::domain_error<bm::policies::errno_on_error>,
                                         bm::policies::pole_error<bm::policies::errno_on_error>,
                                         bm::policies::overflow_error<bm::policies::errno_on_error>,
                                         bm::policies::evaluation_error<bm::policies::errno_on_error>>;

constexpr double kSeriesPi = 3.1415927;    // the value the series has always used
constexpr double kLastTerm = 1E-05;        // the series stops at the first smaller term
constexpr double kDirectTerms = 64;        // sums this short are added up term by term
const double kLnLargest = std::log(std::numeric_limits<double>::max());

// Regularized lower and upper incomplete gamma functions; shape 0 (no degree of
// freedom) is the distribution that lies all at 0.
double lowerGamma(double a, double x) { return a == 0 ? 1.0 : bm::gamma_p(a, x, GammaPolicy()); }
double upperGamma(double a, double x) { return a == 0 ? 0.0 : bm::gamma_q(a, x, GammaPolicy()); }

// ln of the series term n, c^n / ((nu + 2)(nu + 4) ... (nu + 2n)) = x^n G(a + 1) / G(a + n + 1)
// with a = nu / 2 and x = c / 2.
double lnTerm(double n, double a, double x) { return n * std::log(x) - (std::lgamma(a + n + 1) - std::lgamma(a + 1)); }

// The terms rise while a + n <= x and fall after; from the first, 1, up to the top none
// is small. The top: the last index whose term still rose.
double topTerm(double a, double x) { return std::max(0.0, std::floor(x - a)); }

// The index of the first term below kLastTerm, found after the top by doubling and halving
// the step: its cost grows with the logarithm of c only.
double firstSmallTerm(double a, double x) {
    const double lnLast = std::log(kLastTerm);
    double lo = topTerm(a, x);  // a term not below kLastTerm
    double step = 1;
    double hi = lo + step;
    for (int doubling = 0; doubling < 64 && !(lnTerm(hi, a, x) < lnLast); ++doubling) {
        lo = hi;
        step *= 2;
        hi = lo + step;
    }
    while (hi - lo > 1) {
        const double mid = std::floor((lo + hi) / 2);
        (lnTerm(mid, a, x) < lnLast ? hi : lo) = mid;
    }
    return hi;
}

// The sum L of the terms before the first small one, in logarithms. A short sum is added
// up as the series does; a long one comes from the incomplete gamma functions, which hold
// the whole lower tail: K J L = P(a, x) - P(a + n, x) (with the exact pi).
double lnSeriesSum(double a, double x, double c, int nu, double n, double lowerTail) {
    if (n <= kDirectTerms) {
        double sum = 1, term = 1;
        int index = nu;
        for (int i = 1; i < static_cast<int>(n); ++i) {
            index += 2;
            term = term * c / index;
            sum += term;
        }
        return std::log(sum);
    }
    return std::log(lowerTail) - (a * std::log(x) - x - std::lgamma(a + 1));
}

// The upper tail in percent; nullopt for a chi-square or degrees of freedom that have
// none. The work values are filled as the series would leave them.
std::optional<double> upperTailPercent(Chi_Square_Work& w, double c, int nu) {
    w.Chi_Nu = nu;
    w.Chi_Nu0 = nu;
    if (c == 0.0) return 100.0;  // nothing exceeds a chi-square of 0
    if (!(c > 0.0) || !std::isfinite(c) || nu < 0) return std::nullopt;

    const double a = nu / 2.0;
    const double x = c / 2.0;
    const bool odd = nu % 2 != 0;
    const double lnC = std::log(c);

    // Double factorial nu * (nu - 2) * ... down to 2 or 3.
    w.Chi_Ln_R = 0.0;
    for (int j = nu; j >= 2; j -= 2) w.Chi_Ln_R += std::log(static_cast<double>(j));
    w.Chi_R = std::exp(w.Chi_Ln_R);
    const double k = std::floor((nu + 1) / 2.0);
    w.Chi_Ln_K = k * lnC - x - w.Chi_Ln_R;
    w.Chi_K = std::exp(w.Chi_Ln_K);
    w.Chi_J = odd ? std::sqrt(2.0 / c / kSeriesPi) : 1.0;
    w.Chi_Ln_L = w.Chi_Ln_M = 0.0;  // L = M = 1 until the series is summed
    w.Chi_L = w.Chi_M = 1.0;

    // The series' own result wherever its plain arithmetic stays within the double range:
    // R, c^k, 2 / c and every term and partial sum. Beyond, the exact tail Q(a, x).
    bool seriesFinite = w.Chi_Ln_R <= kLnLargest && k * lnC <= kLnLargest && std::isfinite(2.0 / c) &&
                        lnTerm(topTerm(a, x), a, x) <= kLnLargest;
    double percent = 0;
    if (seriesFinite) {
        const double n = firstSmallTerm(a, x);
        const double tail = lowerGamma(a + n, x);  // the terms from the first small one on
        const double lowerTail = lowerGamma(a, x) - tail;
        w.Chi_Ln_L = lnSeriesSum(a, x, c, nu, n, lowerTail);
        seriesFinite = w.Chi_Ln_L <= kLnLargest;
        if (seriesFinite) {
            w.Chi_Nu = nu + 2 * static_cast<int>(n);
            w.Chi_Ln_M = lnTerm(n, a, x);
            w.Chi_L = std::exp(w.Chi_Ln_L);
            w.Chi_M = std::exp(w.Chi_Ln_M);
            // 100 (1 - f (P(a, x) - P(a + n, x))), f = 1 or sqrt(pi / 3.1415927) for odd nu,
            // written so that no difference of nearly equal numbers is taken.
            const double f = odd ? std::sqrt(std::numbers::pi / kSeriesPi) : 1.0;
            const double oneLessF = odd ? (kSeriesPi - std::numbers::pi) / kSeriesPi / (1.0 + f) : 0.0;
            percent = 100.0 * (oneLessF + f * (upperGamma(a, x) + tail));
        } else {
            w.Chi_Ln_L = 0.0;
        }
    }
    if (!seriesFinite) percent = 100.0 * upperGamma(a, x);
    if (!std::isfinite(percent)) return std::nullopt;
    return std::clamp(percent, 0.0, 100.0);
}

}  // namespace

std::optional<double> chiSquareProbability(Chi_Square_Work& work, double c, int nu) {
    return upperTailPercent(work, c, nu);
}

}  // namespace ft
