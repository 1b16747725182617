#pragma once
// What the drawing reads of the main window's current plots through the port: the
// spectrum's axis maximum from its caption, label widths and the magnitudes of the
// picture boxes' user scales.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::dxf {

// M: the number in the caption of lblSpe3; a caption that gives no positive number
// ends the export.
double spectrumAxisMaximum(MainWindowPort& port);
// A label's width in twips as the main window shows it.
double widthTwips(const MainWindowPort& port, const std::string& label);
// |ScaleWidth| of a picture box; where the window has no such box (or no scale yet),
// the width the main window gives it for the current axis (400, or 401 for a strip).
double scaleWidth(MainWindowPort& port, const std::string& box, const Adatok1& a);

}  // namespace ft::dxf
