#pragma once
// The design tables of the X-Y plot options dialog and of the outlier report window.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmXYOptionsDesign();
const WindowDesign& frmOutlierReportDesign();

// The window's height in twips, set at every load.
inline constexpr int kXYOptionsHeight = 5904;

}  // namespace ft
