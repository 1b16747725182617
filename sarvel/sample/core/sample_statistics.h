#pragma once
// Whole-sample statistics over the accepted grains and the end of the recalculation
// chain (redraw of the spectrum, the X-Y plot with the result labels, the radial plot).
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr const char* kStatValuesError =
    "An error occurred during the calculation the stat. values, try it with other settings, please.";

namespace ADATOK1 {
// Writes the rejection note; for composite data (Data_State above 5) only redraws.
// Otherwise computes Sample_Stats and Age_Statistics, the chi-square, and (unless a
// table run is going on) the goodness, then redraws: SPcalculatePlot, XYplot,
// RADIALplot. An arithmetic failure shows kStatValuesError and skips the redraw.
void CalcStatistics(Adatok1& d, MainWindowPort& port);
}  // namespace ADATOK1

// The rejection note: five blanks, the number of rejected grains, " crystals
// rejected:", then two blanks and the number of each rejected grain; "" when none is.
std::string rejectionNote(const Grain_Record& g);

}  // namespace ft
