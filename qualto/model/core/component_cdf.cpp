/*
 * Evaluates one component's cumulative probability at an age. A zero spread is replaced first;
 * then the Laplace formula or the normal approximation is chosen.
 */
#include "qualto/model/core/component_cdf.h"

#include <cmath>

namespace ft::qto {

namespace {

// The approximation's constants as the program has always used them; 6.283186 stands
// for 2 pi.
constexpr double kP = 0.33267;
constexpr double kA1 = 0.4361836;
constexpr double kA2 = -0.1201676;
constexpr double kA3 = 0.937298;
constexpr double kTwoPi = 6.283186;

}  // namespace

double usableSpread(double spread) { return spread == 0 ? kZeroSpreadStandIn : spread; }

double normalCdf(double x, double mean, double spread) {
    const double z = (x - mean) / spread;
    const double t = 1.0 / (1.0 + kP * std::fabs(z));
    const double phi = std::exp(-z * z / 2.0) / std::sqrt(kTwoPi);
    const double q = phi * (kA1 * t + kA2 * t * t + kA3 * t * t * t);
    // Q approximates the tail area beyond |z|. By symmetry it is the lower tail at or below the
    // mean, and its complement is taken above.
    return x > mean ? 1.0 - q : q;
}

double laplaceCdf(double x, double mean, double spread) {
    const double d = x - mean;
    const double sign = d > 0 ? 1.0 : (d < 0 ? -1.0 : 0.0);
    return 0.5 * (1.0 + sign * (1.0 - std::exp(-std::fabs(d) / spread)));
}

double componentCdf(double x, double mean, double spread, short distrType) {
    const double s = usableSpread(spread);
    // Any distrType other than kLaplace gets the normal curve, not only kNormal.
    return distrType == kLaplace ? laplaceCdf(x, mean, s) : normalCdf(x, mean, s);
}

}  // namespace ft::qto
