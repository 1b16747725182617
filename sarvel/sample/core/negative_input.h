#pragma once
// Counts, areas and calibration values are never negative: a negative one would give
// ages of either sign without a word. The basic values stop on one; the readers and
// imports refuse a file that holds one, so that it never reaches the sample.
#include <algorithm>
#include <initializer_list>

namespace ft {

inline bool isNegativeInput(double x) { return x < 0; }

inline bool anyNegativeInput(std::initializer_list<double> values) {
    return std::any_of(values.begin(), values.end(), isNegativeInput);
}

}  // namespace ft
