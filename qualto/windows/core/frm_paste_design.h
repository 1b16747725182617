#pragma once
// Qualto's paste window as designed: the instructions and their illustration on the
// left, a dividing line, and on the right the paste button, the count, the grid of the
// pasted pairs, OK and Close.
#include "platform/core/control_design.h"

namespace ft::qto {

inline constexpr int kPasteClientWidth = 8544, kPasteClientHeight = 6264;
// Grid column widths (twips): the row numbers, "Data", "Error".
inline constexpr int kPasteGridWidths[3] = {400, 800, 800};
// The widest value and error the columns show whole: five whole digits and three
// decimals, as in the general data editor (the paste takes no negative value).
inline constexpr const char* kPasteGridWidestTexts[2] = {"99999.999", "99999.999"};

const WindowDesign& frmPasteDesign();

}  // namespace ft::qto
