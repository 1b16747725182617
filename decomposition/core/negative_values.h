#pragma once
// Track counts, areas and calibration values are never negative: a reader refuses a
// file that holds one as it refuses a malformed file, and loads nothing.
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace ft::qto {

inline bool anyNegative(std::initializer_list<double> values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
}

// Grains of any reader's content: Ns, Ni and Area.
template <class Grain>
bool anyNegativeCount(const std::vector<Grain>& grains) {
    return std::any_of(grains.begin(), grains.end(),
                       [](const Grain& g) { return anyNegative({g.Ns, g.Ni, static_cast<double>(g.Area)}); });
}

}  // namespace ft::qto
