#pragma once
// The buttons beside the fit's results: the user's parameters kept before a click into
// the rhomb, and "Ps --> Pu", which takes the current fit over as the user's parameters.
#include "decomposition/core/qto_data.h"
#include "decomposition/core/qto_window_port.h"

namespace ft::qto {

// Saves the two-component boxes (leading numbers, 0 for anything else) as the previous
// parameters and enables "Previous Parameters".
void Fix_Previous_Values(QtoData& d, QtoWindowPort& port);

// The boxes take the current column's captions as they are shown. With two components
// both axis maxima must be above 0, else nothing is written; one component does nothing.
// Returns whether the boxes were written.
bool cmdPs_Pu_Click(QtoData& d, QtoWindowPort& port);

}  // namespace ft::qto
