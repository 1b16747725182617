#pragma once
// The two-component rhomb and the three-component triangle as procedures of the main
// window: their set-up when the window loads, the frame, the redraws from the current
// state, the one step back, the start states after a load, and the refresh of the
// misfits and the other two diagrams that ends every redraw.
#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// The rhomb's constants from pictRhomb's size as read back, pictPerc placed inside it,
// pictSPE's user scale (x 0..400, y 0..220 upwards) and the triangle's constants.
void setUpComponentDiagrams(QtoData& d, QtoWindowPort& port);

// Calc_Differences, Plot_Cumm, Plot_Spe: what every change of the user's model ends in.
void refreshModel(QtoData& d, FrmQtoState& w, QtoWindowPort& port);

// The bar's mark at the share of component I, pictPerc cleared first.
void drawPercentMark(const Rhomb_Geometry& g, QtoWindowPort& port, double y);

namespace frmQTO {

void Rhomb_Plot(const QtoData& d, QtoWindowPort& port);
void Redraw_Rhomb(QtoData& d, FrmQtoState& w, QtoWindowPort& port);
void Redraw_Rhomb_PREVIOUS(QtoData& d, FrmQtoState& w, QtoWindowPort& port);
// Keeps the thirteen points and the five values for the step back; enables cmdPrevi.
void Fix_Previous_Values(QtoData& d, QtoWindowPort& port);
void Redraw_Tri(QtoData& d, FrmQtoState& w, QtoWindowPort& port);

}  // namespace frmQTO

namespace Qto_DATA {

// The start state of the component diagram of Comp_Number (2 the rhomb, 3 the
// triangle, 1 nothing), from Round_Max. Draws the rhomb's figure but calls none of the
// other diagrams for two components (the load does); the triangle's ends in Redraw_Tri.
void InitComponentPlot(QtoData& d, FrmQtoState& w, QtoWindowPort& port);

}  // namespace Qto_DATA

}  // namespace ft::qto
