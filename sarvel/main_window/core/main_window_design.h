#pragma once
// The main window as designed: every control with its name, kind, container, place
// (twips, relative to its container), design caption, visibility, font, colours and
// mouse pointer. The window is built from this table, the load routine moves some of
// the controls, and tests check the layout without a window.
#include <string>
#include <vector>

#include "platform/core/control_design.h"

namespace ft {

// Window size in twips: the outer size, and the client area below the menu bar that
// holds the controls. The client area reaches 60 twips lower than the outer size
// leaves room for, so that the spectrum's axis prompt under the histogram (two lines)
// stays clear of the bottom edge.
inline constexpr int kMainWindowWidth = 11400;
inline constexpr int kMainWindowHeight = 8800;
inline constexpr int kMainClientWidth = 11280;
inline constexpr int kMainClientHeight = 8160;

// The window with every control, containers before what they hold, in stacking order
// (later ones lie above earlier ones of the same container).
const WindowDesign& frmMainDesign();
const std::vector<ControlDesign>& mainWindowDesign();
const ControlDesign* findDesign(const std::string& name);

}  // namespace ft
