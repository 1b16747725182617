#pragma once
// The zeta calibration window as designed: the age standards with the Other row, Nd
// with the irradiation code, the counts, ratio and RhoD, the three results, the
// geometry-factor note and the five buttons.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmZetaDesign();

}  // namespace ft
