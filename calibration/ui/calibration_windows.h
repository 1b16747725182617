#pragma once
// Registers the calculators (frmAge, frmAge_Acti) with the program's window registry,
// so that the main window's Calculation menu opens them by name.
#include "common/ui/sarvel_context.h"

namespace ft {

void registerCalibrationWindows(SarvelContext& ctx);

}  // namespace ft
