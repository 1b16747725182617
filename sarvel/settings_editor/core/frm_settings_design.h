#pragma once
// The settings editor as designed: six tabs (working folder, zeta table, uranium
// constants, graphical defaults, lambda F and geometry factor, irradiation list) and,
// outside them, the zeta source, the grid-square area, the comment, the file in use
// and the two buttons.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmSettingsDesign();

// Tabs of SSTab1, in order.
inline constexpr int kSettingsTabs = 6;

}  // namespace ft
