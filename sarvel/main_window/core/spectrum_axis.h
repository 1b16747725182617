#pragma once
// The age axis shared by the spectrum and the bar histogram: the horizontal scales of
// the four boxes, the ticks of the two strips and the axis labels.
#include <optional>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/main_window/core/spectrum_geometry.h"

namespace ft {

// Horizontal scales (left, width) of the spectrum, its strip, the histogram and its strip.
struct AxisScales {
    double speLeft = 0, speWidth = 0;
    double speStripLeft = 0, speStripWidth = 0;
    double barLeft = 0, barWidth = 0;
    double barStripLeft = 0, barStripWidth = 0;
};
// nullopt for an old side other than 0 and 1 (the scales stay as they are).
std::optional<AxisScales> axisScales(int speLog, int oldSide);

// |ScaleWidth| of one of the axis's picture boxes ("pictSPE", "pictSPscale", "pictBAR")
// as the window has it; where the window has no such box (or no scale yet), the width it
// gives that box for the axis (400, or 401 for a strip).
double pictureScaleWidth(MainWindowPort& port, const std::string& box, int speLog, int oldSide);

// The linear axis ticks of a strip: every 40 units 50 long, and the middle one again 90
// long, in drawing order.
std::vector<Segment> linearAxisTicks();

// Whether an age's text earns a tick on the logarithmic axis: one character, or one digit
// followed by "0", "00" or "000".
bool isLogTickText(const std::string& text);
// The ticks of a logarithmic axis stepped from min to max in whole years: the ages whose
// text passes isLogTickText, with x = (lg t - lg min) / (lg max - lg min) * stripWidth.
struct LogTick {
    double age = 0;
    double x = 0;
    bool decade = false;  // 10, 100 or 1000: drawn 90 long and labelled
};
std::vector<LogTick> logAxisTicks(double logMin, double axisMax, double stripWidth);

namespace frmMain {
// Sets the axis scales, draws the strips' ticks and writes and places the axis labels
// and the two entry boxes.
void SPdrawScale(Adatok1& d, MainWindowPort& port);
}  // namespace frmMain

}  // namespace ft
