#pragma once
// The invariants every window's design table keeps, checked without a window: names
// are unique, every container exists and comes before what it holds, every control
// lies inside its container (or the window, in one of its sizes), and no two shown
// controls of one container cover each other unless a row says they may.
#include <string>
#include <vector>

#include "platform/core/control_design.h"

namespace ft {

// One text per fault, naming the window and the controls; empty for a sound table.
std::vector<std::string> designFaults(const WindowDesign& window);

}  // namespace ft
