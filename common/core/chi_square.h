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
// freedom: the upper tail Q(nu/2, c/2) of the chi-square distribution. Where the power
// series of the lower tail that the statistics windows have always used stays within the
// double range, its result is kept (its pi of 3.1415927 and its stop at the first term
// below 1E-05 included); beyond, the exact tail is given. Never below 0 or above 100; a
// chi-square of 0 gives 100. The cost does not grow with c. Fills the work values as the
// series leaves them (beyond its range the sum and term stay 1 and the index at nu).
// nullopt for a negative or non-finite c or negative degrees of freedom.
std::optional<double> chiSquareProbability(Chi_Square_Work& work, double c, int nu);

}  // namespace ft
