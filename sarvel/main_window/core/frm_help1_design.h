#pragma once
// The help window frmHelp1 as a design table: title and text labels, the text box of
// the FAQ and references, the equation tabs, the file-format panel with its buttons and
// picture, and the buttons for the web page, the acknowledgements, the known problems
// and closing. At design every part lies where the Help menu shows it; the menu shows
// one page's parts at a time (help_menu.h).
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmHelp1Design();

}  // namespace ft
