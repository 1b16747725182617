#pragma once
// The font the calculator windows are laid out for.
#include "platform/core/control_design.h"

namespace ft {

inline constexpr FontDesign kCalculatorFont{8.25, false, false, "Arial"};

}  // namespace ft
