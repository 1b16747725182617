#pragma once
// The accumulation plot window as designed: the note, the plot and its three labels,
// the legends of the symbols and bands, and Close.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmAccuDesign();

// The plot's place in the window (twips), which the labels are placed by.
inline constexpr ControlBounds kAccuPicture{180, 720, 5655, 3735};

}  // namespace ft
