// The main window's procedures of the mixture model, its misfits and its diagrams:
// each runs its core procedure on the program-wide state, the diagrams' own state and
// this window.
#include "qualto/data/core/calc_differences.h"
#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/diagrams/core/cumulative_plot.h"
#include "qualto/diagrams/core/bar_plot.h"
#include "qualto/diagrams/core/spectrum_plot.h"
#include "qualto/windows/ui/frm_qto.h"
#include "platform/ui/desktop_services.h"

namespace ft::qto {

void FrmQto::InitComponentPlot() { Qto_DATA::InitComponentPlot(state(), diagrams_, *this); }

void FrmQto::Calc_Differences() { frmQTO::Calc_Differences(state(), *this); }

void FrmQto::Plot_Cumm() { frmQTO::Plot_Cumm(state(), *this); }

void FrmQto::Plot_Spe() {
    if (state().diagram.Show_Spectrum != 1) return;
    WaitCursor hourglass(ctx_.services.waitCursor);
    frmQTO::Plot_Spe(state(), diagrams_, *this);
}

void FrmQto::Plot_Bar() { frmQTO::Plot_Bar(state(), diagrams_, *this); }

void FrmQto::SP_calc_SIMPLEX() { frmQTO::SP_calc_SIMPLEX(state(), diagrams_, *this); }

void FrmQto::SP_calc_USER() { frmQTO::SP_calc_USER(state(), diagrams_, *this); }

// The measured spectrum of this procedure is read by nothing.
void FrmQto::SP_calc_DATA() {}

void FrmQto::Rhomb_Plot() { frmQTO::Rhomb_Plot(state(), *this); }

void FrmQto::Redraw_Rhomb() { frmQTO::Redraw_Rhomb(state(), diagrams_, *this); }

void FrmQto::Redraw_Rhomb_PREVIOUS() { frmQTO::Redraw_Rhomb_PREVIOUS(state(), diagrams_, *this); }

void FrmQto::Redraw_Tri() { frmQTO::Redraw_Tri(state(), diagrams_, *this); }

}  // namespace ft::qto
