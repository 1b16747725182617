#pragma once
// The diagrams as input devices: clicks into the rhomb and its percentage bar, the
// triangle and its three bars set the user's parameters as typing does; a left click
// into the cumulative diagram picks the grain under the pointer, a right click there or
// on the spectrum opens the options. Positions in twips of the clicked box; buttons 1
// left, 2 right, 4 middle.
#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

inline constexpr int kLeftButton = 1, kRightButton = 2;

namespace frmQTO {

void pictRhomb_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, int button, double x, double y);
void pictPerc_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, int button, double y);
// component 1, 2 or 3: pict1, pict2, pict3.
void pictBar_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, int component, int button, double x);
void pictTRIO_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, double x, double y);
// Returns the picked grain (file order), 0 when none was picked.
int pictQto_MouseDown(const QtoData& d, FrmQtoState& w, QtoWindowPort& port, int button, double x);
void pictSPE_MouseDown(const QtoData& d, QtoWindowPort& port, int button);

}  // namespace frmQTO

// The first grain in file order whose age lies strictly within +-tolerance of the
// click, mapped by axisMax / width; 0 for none.
int pickGrain(const QtoData& d, double x, double tolerance, double axisMax, double width);

}  // namespace ft::qto
