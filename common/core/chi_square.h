#pragma once
// Chi-square test of a common track ratio over the accepted grains, and the
// probability series of the chi-square distribution that the statistics windows share.
#include <optional>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"

namespace ft {

namespace ADATOK1 {
// Chi_Square and Chi_Prob (percent) of the accepted grains from Sum_Ns and Sum_Ni;
// both become "---" when the arithmetic fails. Never shows a message.
void Khi_Square(Adatok1& d, MainWindowPort& port);
}  // namespace ADATOK1

// Probability in percent that a chi-square of at least c arises with nu degrees of
// freedom, by the power series of the lower tail summed in logarithms (so no sample
// size can overflow it); a chi-square of 0 gives 100. Fills the work values. nullopt
// when the arithmetic fails (negative or non-finite c, c of 1E+09 or more).
std::optional<double> chiSquareProbability(Chi_Square_Work& work, double c, int nu);

}  // namespace ft
