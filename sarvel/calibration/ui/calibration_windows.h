#pragma once
// Registers the calculators (frmAge, frmAge_Acti) and the zeta calibration (frmZeta)
// with the program's window registry: the Calculation menu opens them by name, and the
// procedures that enable "Take Values from the Actual File" reach frmZeta's button.
#include "sarvel/sample/ui/sarvel_context.h"

namespace ft {

void registerCalibrationWindows(SarvelContext& ctx);

}  // namespace ft
