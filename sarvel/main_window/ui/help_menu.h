#pragma once
// The main window's Help menu: each item shows the help window and arranges one page
// of it. Items: 0 "&Main Points", 1 "FA&Q", 2 "&File Formats", 3 "&Equations",
// 4 "&References", 5 "&Online Help", 6 separator, 7 "&Description and Citation",
// 8 "&About".
#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

class FrmHelp1;

void mnuHelpItem_Click(SarvelContext& ctx, int Index);

// The help window, loaded hidden on its first use (registering it when needed).
FrmHelp1& helpWindow(SarvelContext& ctx);

}  // namespace ft
