#pragma once
// frmXYCheck, "XY point check": the values of the grain picked in the X-Y plot, shown
// in the grain-check window both programs share, made from its design table. The main
// window fills its value labels lblXYcheck(0..14) and shows it; its Close button
// unloads it, and the next pick builds it afresh.
#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

// Registers the window under "frmXYCheck".
void registerXYCheckWindow(SarvelContext& ctx);

}  // namespace ft
