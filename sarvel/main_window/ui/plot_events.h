#pragma once
// The mouse and key events of the X-Y, radial and length plots, and the comparison
// form of the second-file window.
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/core/file_menu.h"

namespace ft {

class FrmMainWindow;

// Connects the clicks on pictXY (grain pick, X-Y options), pictRAD and pictLen (their
// options), on lblX and lblY (axis entry) and Enter in txtXMaxInp and txtYMaxInp.
void connectPlotEvents(FrmMainWindow& w, SarvelContext& ctx);

// File > Combine Files, with the second-file window in its comparison form.
void compareItemClicked(SarvelContext& ctx, MenuContext& c, int index);

}  // namespace ft
