#include "grain_tools/core/nd_from_relative_error.h"

#include <cmath>

namespace ft {

namespace {
constexpr double kLargestNd = 9.0e18;  // below the 64-bit limit
}

std::optional<std::int64_t> ndFromRelativeError(double r) {
    if (!(r > 0)) return std::nullopt;
    const double nd = std::nearbyint((100 / r) * (100 / r));  // the default rounding: halves to even
    if (!(nd <= kLargestNd)) return std::nullopt;
    return static_cast<std::int64_t>(nd);
}

}  // namespace ft
