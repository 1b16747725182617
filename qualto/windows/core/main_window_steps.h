#pragma once
// The main window's own steps: the load step (once, when the window is created), the
// activation step (each time it becomes the active window) and the layout for one,
// two or three components.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Places the percentage bar in the rhomb, sets the rhomb and triangle constants and
// the spectrum's scale, and switches the File menu to its start.
void loadMainWindow(QtoData& d, QtoWindowPort& port);

// Check marks of the Calculations menu, the MacTrack import off in the general mode,
// the layout, and the tick marks under the cumulative diagram and around the spectrum.
void activateMainWindow(QtoData& d, QtoWindowPort& port);

// The tick marks' x positions (twips): eleven over a diagram's width; 10.02 parts
// rather than 10, so that the last one falls just inside the right edge.
double tickX(double left, double width, int i);

namespace frmQTO {

// The layout for Comp_Number; a count outside 1..3 leaves it as it is. Ends with the
// spectrum while it is shown.
void Re_Order_TextBox(QtoData& d, QtoWindowPort& port);

}  // namespace frmQTO

}  // namespace ft::qto
