#pragma once
// The base-10 logarithm the log-scaled axes and plots place things with.
#include <cmath>

namespace ft {

// ln x / ln 10 rather than std::log10: the two can differ in the last bit, and the
// drawings' positions are computed this way.
inline double lg(double x) { return std::log(x) / std::log(10.0); }

}  // namespace ft
