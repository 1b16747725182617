#pragma once
// Qualto's main window as designed: the sample information, the rhomb (two
// components) and the triangle (three components) with their bars, the user's
// parameters, the misfits of the user model, the simplex results with their history,
// the cumulative diagram and the age spectrum, the random search, the mapping
// progress and the hidden bar panel. The menu bar comes from the menu tree.
#include "platform/core/control_design.h"

namespace ft::qto {

// The client area, twips; the enlarged height shows the controls below the first one.
inline constexpr int kQtoClientWidth = 11892;
inline constexpr int kQtoClientHeight = 7104;
inline constexpr int kQtoEnlargedHeight = 8900;

const WindowDesign& frmQtoDesign();

}  // namespace ft::qto
