#pragma once
// The grain picked in the cumulative diagram, shown in the check window of the mode:
// "Crystal check" (frmXYCheck) with counts, area, uranium, age and the optional
// parameters, or in the general mode "Data check" (frmXYCheckGENERAL) with the datum's
// comment, value and error.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

namespace frmQTO {

// Fills the value labels of the window of the mode for grain k (file order) and shows
// it; an open window is overwritten.
void Show_Crystal_Check(const QtoData& d, QtoWindowPort& port, int k);

}  // namespace frmQTO

}  // namespace ft::qto
