#pragma once
// Qualto's main window as designed, so far: the window and the misfit block of the
// user model (headings and values), which the start-up makes bold for the RMS criterion.
// The menu bar comes from the menu tree.
#include "platform/core/control_design.h"

namespace ft::qto {

const WindowDesign& frmQtoDesign();

}  // namespace ft::qto
