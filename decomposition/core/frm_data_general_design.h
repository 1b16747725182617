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

const WindowDesign& frmDataGeneralDesign();

}  // namespace ft::qto
