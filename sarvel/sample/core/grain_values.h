#pragma once
// Per-grain values: track densities, age and error, uranium content, the ages the
// spectrum plots and its axis limits; then the whole-sample statistics.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr const char* kBasicValuesError =
    "An error occurred during the calculation the basic values, try it with other settings, please.";

namespace ADATOK1 {
// The first step of every recalculation. Computes grains 1..N_Crystals (only the
// sample's own grains 1..N_Crystals_First when a grain-age file or a composite is
// appended, states 5 and 8), then calls CalcStatistics. On an arithmetic failure, or a
// negative count, area or calibration value of the age method in use, it shows
// kBasicValuesError and stops: grains done so far keep their new values.
void CalcBasicValues(Adatok1& d, MainWindowPort& port);
}  // namespace ADATOK1

}  // namespace ft
