#pragma once
// The start window as designed; its two buttons sit each in the run of blanks of its
// sentence (buttonInBlanks).
#include "platform/core/button_in_blanks.h"
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmStartDesign();

// Blanks of the two sentences in which "default" and "user defined" sit.
inline constexpr int kDefaultGap = 20;
inline constexpr int kSpecialGap = 32;

}  // namespace ft
