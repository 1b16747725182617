#pragma once
// The cumulative probability of one normal component by the polynomial approximation
// the fits use (Abramowitz and Stegun 26.2.16, five-digit coefficients). At x = m it
// gives a little below one half. A spread of 0 counts as 0.1.
#include <cmath>

namespace ft::qto {

inline double normalCdf(double x, double mean, double spread) {
    if (spread == 0) spread = 0.1;
    const double z = (x - mean) / spread;
    const double t = 1 / (1 + 0.33267 * std::fabs(z));
    const double phi = std::exp(-z * z / 2) / std::sqrt(6.283186);
    const double q = phi * (0.4361836 * t - 0.1201676 * t * t + 0.937298 * t * t * t);
    return x > mean ? 1 - q : q;
}

}  // namespace ft::qto
