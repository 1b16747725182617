#pragma once
// The export and table windows as data: each control's kind, name, place and size in
// twips and caption, and the rules their handlers follow, so that both run without a
// window.
#include <string>
#include <vector>

#include "common/core/adatok1.h"

namespace ft {

enum class DialogControlKind { Label, Frame, Option, Button };

struct DialogControl {
    DialogControlKind kind;
    std::string name;    // "optKinPar(1)", "cmdOK"
    std::string parent;  // "" the window, else a frame's name
    int left, top, width, height;
    std::string caption;
    bool visible = true;
};

struct DialogDesign {
    std::string name;
    std::string caption;
    int width, height;
    std::vector<DialogControl> controls;
};

DialogDesign aftSolveOptiDesign();
DialogDesign aftInvOptiDesign();
DialogDesign heftyOptiDesign();
DialogDesign tableDesign();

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
inline constexpr const char* kHeftyFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";

}  // namespace ft
