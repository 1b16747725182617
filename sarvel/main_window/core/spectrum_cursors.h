#pragma once
// Click cursors on the age spectrum: a dotted line at the clicked age, its age and the
// percentage of the spectrum below it in a pair of labels at the top of the plot, and
// the ray of that age in the radial plot. The last two clicks stay; each click erases
// the line and ray of the click before the previous one.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// Linear axis: the clicked age Int(M / 400 * X) and "Ma"; a click at or left of the young
// end shows "0Ma".
std::string linearCursorAgeCaption(double axisMax, double x);
// Linear axis: the grid position Int(X * M / S), at most 600 and at least 0.
int linearCursorIndex(double x, double axisMax, double curveMax);
// Logarithmic axis: the grid position of the clicked column (with its fraction), at
// most 600; 0 when the axis has no logarithm.
double logCursorPosition(double x, double boxWidth, double logMin, double axisMax, double curveMax);

namespace frmMain {
// Button 1 left, 2 right, 4 middle; x in the spectrum's axis units. Nothing happens while
// no sample is open; the right button opens the spectrum options.
void pictSPE_MouseDown(Adatok1& d, MainWindowPort& port, int button, int shift, double x, double y);
// The histogram answers only the right button, with the spectrum options.
void pictBAR_MouseDown(Adatok1& d, MainWindowPort& port, int button, int shift, double x, double y);
}  // namespace frmMain

}  // namespace ft
