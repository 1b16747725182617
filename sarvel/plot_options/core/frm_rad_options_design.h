#pragma once
// The design table of frmRADOptions, "RADIAL PLOT OPTIONS": the vertical and
// horizontal scales, the central value, the data points, the age lines and labels,
// the grain-number labels with their font size and the big-plot switch.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmRADOptionsDesign();

}  // namespace ft
