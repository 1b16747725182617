#pragma once
// Qualto's help window as designed: the text labels, the heading, the references box,
// the file-format picture, the colour legend, the four tabs of usage tips and Close.
// Each Help item shows its part and hides the others.
#include "platform/core/control_design.h"

namespace ft::qto {

const WindowDesign& frmHelpQtoDesign();

}  // namespace ft::qto
