#pragma once
// The commands that only open another window: Edit > Select Crystals and the
// Calculations, Settings and Plots menus. The window reads what it needs itself.
#include "sarvel/main_window/core/file_menu.h"

namespace ft {

void mnuReject_Click(MenuContext& c);
void mnuCalcItem_Click(MenuContext& c, int index);
void mnuSetItem_Click(MenuContext& c, int index);
void mnuPlotItem_Click(MenuContext& c, int index);

// The window each menu item opens, or nullptr for separators and unknown indexes.
const char* calcItemWindow(int index);
const char* plotItemWindow(int index);

}  // namespace ft
