#pragma once
// The zeta-method age calculator as designed: zeta, its error and Nd with the
// irradiation code; the mineral and glass choices; the counts, ratio and RhoD beside
// the three results; the geometry-factor note and the four buttons.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmAgeDesign();

}  // namespace ft
