#pragma once
// frmLenOptions, "LENGTH OPTIONS": the class width of the track-length histogram
// (1 um: 20 classes, 0.5 um: 40 classes over 0 to 20 um) and the length data's comment.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmLenOptionsDesign();

namespace frmLenOptions {

// What a fresh window shows: the comment and which width button is chosen (-1: none,
// when the stored number of classes is neither 20 nor 40).
struct View {
    std::string comment;
    int chosen = -1;
};
View Form_Load(const Adatok1& d);

// OK: 40 classes when "0.5 um" is chosen, 20 otherwise; the length plot is redrawn.
void cmdOK_Click(Adatok1& d, MainWindowPort& main, bool halfMicron);

}  // namespace frmLenOptions
}  // namespace ft
