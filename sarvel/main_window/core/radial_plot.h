#pragma once
// The main window's radial plot: computes the radial model and draws the whole plot on
// pictRAD anew, with its scale, age and grain-number labels.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/main_window/core/radial_model.h"

namespace ft {

inline constexpr const char* kRadialBox = "pictRAD";

// frmMain.RADIALplot. Grains without coordinates get neither symbol nor number; a
// point outside the frame shows "Points outside!". Grain-number labels lblRL(3).. made
// by the previous pass are dropped before the new ones are made. Ends by showing the
// main window.
void RADIALplot(Adatok1& a, MainWindowPort& port);

// pictRAD_MouseDown: the right button opens the radial options while a sample is open.
void pictRAD_MouseDown(MainWindowPort& port, int button);

// One grain symbol; the foreground colour and line width are back to black and 1
// afterwards.
void drawRadialSymbol(Surface& s, const RadialSymbol& symbol, Point at);

}  // namespace ft
