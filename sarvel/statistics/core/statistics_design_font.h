#pragma once
// The font the statistics windows are laid out for: as narrow as the programs' old
// dialog font, so that the designed places hold their texts.
#include "platform/core/control_design.h"

namespace ft {

inline constexpr FontDesign kStatisticsFont{7.5, false, false, "Arial"};

}  // namespace ft
