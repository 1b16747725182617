#pragma once
// The printed parts of the report page, each drawing from the program-wide state and the
// main window's captions on the open document. They throw PrintFault where a part
// cannot be drawn; the print job (print_steps.h) shows the part's message and goes on.
#include "sarvel/printing/core/print_work.h"

namespace ft::frmPrint {

void A0_Print_Heading(PrintWork& w);
void A1_Print_Heading_SEC(PrintWork& w);
void B0_Print_STATdata(PrintWork& w);
void B1_Print_STAT_age_file(PrintWork& w);
void C_Print_XY(PrintWork& w);
void D0_print_SP_scale(PrintWork& w);
void D1_Print_SP(PrintWork& w);
void D2_Print_SP_SECOND(PrintWork& w);
void D3_Print_SP_CHI_SQUARE(PrintWork& w);
void PrintSpectrumPeaks(PrintWork& w);
void E_print_BAR(PrintWork& w);
void F_Print_RADIAL(PrintWork& w);
void G_Print_LEN(PrintWork& w);
void H_Print_ACCU(PrintWork& w);
void I_Print_DISTINCTION_LEGEND(PrintWork& w);

// The radial plot's inputs are usable (scales set, a reference age, grain slots in
// range); checked before anything of the plot is drawn.
bool radialInputsUsable(const Adatok1& a);

}  // namespace ft::frmPrint
