#pragma once
// The X-Y plot of two grain parameters in pictXY, its warnings and axis captions, and
// then the whole result panel: the numbers come from xy_plot_model, the shapes from
// xy_geometry; this draws them and sets the window's labels.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/main_window/core/result_panel.h"
#include "sarvel/main_window/core/xy_plot_model.h"

namespace ft {

inline constexpr const char* kXYPlotError =
    "An error occurred during the calculation of the XY-plot, try it with other maximum values or with "
    "other data selection method, please!";

namespace ADATOK1 {

// Recomputes and redraws the X-Y plot, then writes the result panel with today's date.
//
// The axis maxima are chosen from the data while XY_Plot_Count is 0 and kept (the scale
// of pictXY, a typed one included) afterwards. When the axes cannot be chosen (no
// positive value) no point is drawn; when the regression or the origin line cannot be
// computed (fewer than two grains, all x or all y equal, sum of x 0) no line is drawn
// and the regression labels stay empty. Either way kXYPlotError is shown once, and the
// warnings, axis captions and result panel are still written for the current data.
void XYplot(Adatok1& d, MainWindowPort& port);
// The same with a given date for the date label.
void XYplot(Adatok1& d, MainWindowPort& port, const CalendarDate& today);

}  // namespace ADATOK1

}  // namespace ft
