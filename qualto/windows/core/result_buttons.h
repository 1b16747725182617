#pragma once
// "Ps --> Pu" beside the fit's results: takes the current fit over as the user's
// parameters and, with two components, rebuilds the rhomb's points from them.
#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// The boxes take the current column's captions as they are shown. With two components
// the rhomb's mean points, s.d. marks and share mark are placed for those values (the
// applied-flags set, so the boxes' next focus loss applies nothing again) and the rhomb
// is redrawn; both axis maxima must be above 0, else nothing is written. One component
// does nothing. Returns whether the boxes were written.
bool cmdPs_Pu_Click(QtoData& d, FrmQtoState& w, QtoWindowPort& port);

}  // namespace ft::qto
