#pragma once
// The chi-square probability and the scale rounding that both programs share.
#include <optional>
#include <vector>

namespace ft::qto {

// Probability in percent that a chi-square of at least c arises with nu degrees of
// freedom; nullopt when it cannot be computed.
std::optional<double> chiSquareProbability(double c, int nu);

// The steps of Qualto's age axis: 1, 2, 3, 4, 5, 8, 10 times a power of ten.
extern const std::vector<int> kDecompositionAxisSteps;
double roundScaleUp(double max, const std::vector<int>& steps);
double roundScaleDown(double min);

}  // namespace ft::qto
