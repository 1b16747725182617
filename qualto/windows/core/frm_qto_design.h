#pragma once
// Qualto's main window as designed: the sample information, the rhomb (two
// components) and the triangle (three components) with their bars, the user's
// parameters, the misfits of the user model, the simplex results with their history,
// the cumulative diagram and the age spectrum, the random search, the mapping
// progress and the hidden bar panel. The menu bar comes from the menu tree.
#include "platform/core/control_design.h"

namespace ft::qto {

// The four misfit columns of the results (RMS, W1, W2, K-S: the user model's and the
// simplex fits' rows), twips: each wide enough for a bold "99999.999", right of the
// widest parameter frame. The options dialog moves the highlight and the arrows to them.
inline constexpr int kMisfitColumnLeft = 7440;
inline constexpr int kMisfitColumnPitch = 1200;
inline constexpr int kMisfitColumnWidth = 1140;
// The trend arrows' lefts in their column.
inline constexpr int kUpArrowOffset = 86;
inline constexpr int kDownArrowOffset = 242;
// The cumulative diagram, the spectrum below it and the random search below that stand
// right of the misfit columns.
inline constexpr int kQtoDiagramLeft = 12420;
inline constexpr int kQtoDiagramWidth = 4572;

// The client area, twips; the enlarged height shows the controls below the first one.
inline constexpr int kQtoClientWidth = kQtoDiagramLeft + kQtoDiagramWidth + 360;
inline constexpr int kQtoClientHeight = 7104;
inline constexpr int kQtoEnlargedHeight = 8900;

const WindowDesign& frmQtoDesign();

}  // namespace ft::qto
