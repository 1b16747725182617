#pragma once
// The user's direct work on the X-Y plot: typing a new axis maximum, picking a grain
// to see its values in the grain-check window, the right click for the options, and
// the choice of optional parameters the options dialog offers.
#include <array>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr const char* kNotPositive = "The entered value is not a positive number!";
inline constexpr const char* kXMaxTooLarge = "The entered value is more than 30000. Enter a smaller number, please.";
inline constexpr const char* kYMaxTooLarge = "The entered value is more than 30000. Set a smaller number, please.";
inline constexpr double kXYAxisLimit = 30000;

enum class XYAxis { Horizontal, Vertical };

// A click on lblX / lblY while a sample is open: the plots and the other axis labels
// refuse clicks, the axis label gives way to its entry box (holding the label's
// caption, focused) and the hint "Give new value and ENTER", which takes the place of
// the geometry factor's caption and value until the entry ends.
void startXYAxisEntry(MainWindowPort& port, XYAxis axis);

// Enter in txtXMaxInp / txtYMaxInp with the typed text (leading-number rule). A value
// of 0 or less, or above 30000, is refused with its message (empty title); the box is
// emptied and keeps the focus. Otherwise the entry ends, the value becomes the scale
// width (top) of pictXY and the X-Y plot is drawn again. Returns whether accepted.
bool finishXYAxisEntry(MainWindowPort& port, XYAxis axis, const std::string& text);

// The first grain (lowest index) whose X-Y point has both values and lies strictly
// within 3 % of the axis maxima (scale width, scale top) of (x, y); 0 when none.
int pickXYGrain(const Adatok1& a, double x, double y, double scaleWidth, double scaleTop);

// pictXY_MouseDown: the right button opens the X-Y options while a sample is open;
// the left button picks a grain and shows it in frmXYCheck. Returns the picked grain
// (0: none).
int pictXY_MouseDown(Adatok1& a, MainWindowPort& port, int button, double x, double y);

// The fifteen values of the grain-check window for grain i, lblXYcheck(0..14).
std::array<std::string, 15> crystalCheckTexts(const Adatok1& a, int i);

// Fills frmXYCheck's value labels for grain i and shows the window.
void Show_Crystal_Check(const Adatok1& a, MainWindowPort& port, int i);

namespace ADATOK1 {

// The optional numeric parameters (chlorine, fluorine, Dpar, length) held by fewer
// than two grains cannot be chosen on either axis of the X-Y options; a chosen one
// turns the axes back to RhoS against RhoI (and the next plot chooses its maxima). A
// parameter held by two grains shows its data indicator lblVan_e(0..3); any shape code
// shows lblVan_e(4). Indicators are never hidden here.
void SetXYParamChoices(Adatok1& a, MainWindowPort& port);

}  // namespace ADATOK1

}  // namespace ft
