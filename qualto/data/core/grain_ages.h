#pragma once
// Grain ages from the counts of a fission-track sample: track densities, age and its
// error, uranium, by the zeta or the activation method as the dosimeter glass says;
// the plot copies, the age axis of the accepted grains and the chi-square test of the
// counts. Pasted value-error pairs only get their plot copies and the axis.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Everything CalcBasicValues computes, without the window. False when a grain's values
// cannot be computed (an Ni, area, zeta, RhoD, fluence, lambda F or Nd of 0, the
// logarithm of a negative value, an overflow): nothing is changed then.
[[nodiscard]] bool computeBasicValues(QtoData& d);

// The probability and the sums of the counts under the information panel:
// lblData(15) "P (%):" and lblData(24) "Ns,  Ni:".
void showChiSquare(const QtoData& d, QtoWindowPort& port);

namespace Qto_DATA {

// computeBasicValues, then showChiSquare. Returns computeBasicValues' result (the
// labels are left alone when it fails).
bool CalcBasicValues(QtoData& d, QtoWindowPort& port);

// Pearson's chi-square of the accepted grains' Ns and Ni against their pooled ratio
// and its upper-tail probability in percent; both are "---" when the test cannot be
// computed (fewer than two accepted grains, no counts as after a paste, a division by
// zero).
void Khi_Square(QtoData& d);

}  // namespace Qto_DATA

}  // namespace ft::qto
