#pragma once
// Registers the statistics windows (frmCHI_SQ, frmAccu, frmPearson) with the program's
// window registry, so that the main window's menus open them by name.
#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

void registerStatisticsWindows(SarvelContext& ctx);

}  // namespace ft
