#pragma once
// The activation-method age calculator as designed: lambda F and the fluence with their
// errors, the counts and ratio beside the three results, the geometry-factor note and
// the four buttons.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmAgeActiDesign();

}  // namespace ft
