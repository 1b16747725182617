// The main window's procedures of the mixture model, its misfits and its diagrams;
// each draws nothing until built.
#include "decomposition/ui/frm_qto.h"

namespace ft::qto {

void FrmQto::InitComponentPlot() {}

void FrmQto::Calc_Differences() {}

void FrmQto::Plot_Cumm() {}

void FrmQto::Plot_Spe() {}

void FrmQto::Plot_Bar() {}

void FrmQto::SP_calc_SIMPLEX() {}

void FrmQto::SP_calc_USER() {}

void FrmQto::SP_calc_DATA() {}

void FrmQto::Rhomb_Plot() {}

void FrmQto::Redraw_Rhomb() {}

void FrmQto::Redraw_Rhomb_PREVIOUS() {}

void FrmQto::Redraw_Tri() {}

}  // namespace ft::qto
