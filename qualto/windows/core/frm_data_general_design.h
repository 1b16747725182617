#pragma once
// Qualto's general data editor as designed: at its design size the file name, three
// header boxes, the grid of comment, value and error, and Cancel; OK, deleting by
// number, Undo and the sums lie beyond it and appear when the window is enlarged.
#include "platform/core/control_design.h"

namespace ft::qto {

inline constexpr int kGeneralClientWidth = 5388, kGeneralClientHeight = 4416;
// Enlarged by the user far enough to show every control.
inline constexpr int kGeneralEnlargedWidth = 8640, kGeneralEnlargedHeight = 6360;
// Grid column widths (twips): row number, "Comm.", "M", "S.d.".
inline constexpr int kGeneralGridWidths[4] = {400, 900, 500, 500};
// The widest value and error the "M" and "S.d." columns show whole: five whole digits,
// three decimals and a sign (the comma-separated reader takes negative values as they
// are). The comment column keeps its width.
inline constexpr const char* kGeneralGridWidestTexts[3] = {"", "-99999.999", "-99999.999"};
// The grid may grow to the right up to this edge of the design-size client area.
inline constexpr int kGeneralGridRightEdge = kGeneralClientWidth - 120;

const WindowDesign& frmDataGeneralDesign();

}  // namespace ft::qto
