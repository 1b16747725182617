#pragma once
// The chi-square age window as designed: the explanation, three frames with a box and a
// button each (plot, reject the young group, keep the first), Close, Copy and Restore,
// and the table.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmChiSqDesign();

}  // namespace ft
