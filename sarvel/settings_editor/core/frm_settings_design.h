#pragma once
// The settings editor as designed: six tabs (working folder, zeta table, uranium
// constants, graphical defaults, lambda F and geometry factor, irradiation list) and,
// outside them, the zeta source, the grid-square area, the comment, the file in use
// and the two buttons.
#include <array>

#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmSettingsDesign();

// Tabs of SSTab1, in order.
inline constexpr int kSettingsTabs = 6;

// The glasses' row labels of the Zeta and Uranium tabs, glass 1 to 6; the fourth row,
// the special glass, shows the glass's own name.
inline constexpr std::array<const char*, 6> kSettingsGlassRows{"CN 1", "CN 2", "CN 5", "", "NBS962", "NBS963"};

}  // namespace ft
