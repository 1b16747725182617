#pragma once
// Qualto's start window as designed: Sarvel's two settings buttons in their sentence,
// and a third button for the general mode, which reads no settings.
#include "platform/core/control_design.h"

namespace ft::qto {

const WindowDesign& frmStartDesign();

// Blanks of the first sentence in which "default" sits.
inline constexpr int kDefaultGap = 22;

}  // namespace ft::qto
