#pragma once
// The export option windows and the table window as designed, and the layout rules
// their handlers follow, so that both are checked without a window.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmAFTSolveOptiDesign();
const WindowDesign& frmAFTInvOptiDesign();
const WindowDesign& frmHeFTyOptiDesign();
const WindowDesign& frmTableDesign();

// The AFTInv dialog's size by the completeness flag: a missing parameter shows the
// warning and moves the buttons below it.
struct AftInvLayout {
    int height;
    int buttonTop;
    bool warningVisible;
};
AftInvLayout aftInvLayout(bool complete);

// The HeFTy dialog: a missing parameter grows the window over its warning and
// disables OK.
struct HeftyLayout {
    int height;
    bool okEnabled;
};
HeftyLayout heftyLayout(bool complete);

inline constexpr const char* kAftInvFilterL1 = "All Files (*.*)|*.*|AFTInv Files (*.L1)|*.L1";
inline constexpr const char* kAftInvFilterL2 = "All Files (*.*)|*.*|AFTInv Files (*.L2)|*.L2";

}  // namespace ft
