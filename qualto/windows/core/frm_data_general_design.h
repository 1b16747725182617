#pragma once
// Qualto's general data editor as designed: the file name, three header boxes, the grid
// of comment, value and error, and Cancel in the design size; OK, deleting by number,
// Undo and the sums in the size it opens with. The grid grows with the window and the
// controls right of it keep to the window's right edge.
#include "platform/core/control_design.h"

namespace ft::qto {

inline constexpr int kGeneralClientWidth = 5388, kGeneralClientHeight = 4416;
// The size it opens with (twips): the header boxes, the grid with its three columns
// whole, and right of the grid the sums, Undo and the delete controls; below, OK.
inline constexpr int kGeneralOpenWidth = 11880, kGeneralOpenHeight = 6360;
// Grid column widths (twips): row number, "Comm.", "M", "S.d.".
inline constexpr int kGeneralGridWidths[4] = {400, 900, 500, 500};
// The widest texts the "Comm.", "M" and "S.d." columns show whole: a comment of a few
// words, and a value and error of five whole digits, three decimals and a sign (the
// comma-separated reader takes negative values as they are). The comment column takes
// what the grid has beyond them.
inline constexpr const char* kGeneralGridWidestTexts[3] = {"comment, with a comma", "-99999.999", "-99999.999"};
const WindowDesign& frmDataGeneralDesign();

}  // namespace ft::qto
