#pragma once
// Two further spectra drawn beside the sample's: the appended second sample's and the
// chi-square group's (the n youngest accepted grains of the chi-square table). Both use
// the sample's kernel and are scaled against the sample's spectrum.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// The second sample's curve (grains N_Crystals_First + 1 .. N_Crystals), unscaled, and
// its raw maximum over positions 1..400.
void computeSecondCurve(Adatok1& d, double axisMax);
// The chi-square group's curve from the first n rows of Chi_Table (listed ages and
// errors), unscaled; a row whose grain is deselected or whose age is not above 0.01 is
// skipped.
void computeChiCurve(Adatok1& d, double axisMax, int groupSize);

namespace frmMain {
// Computes, scales (raising the common maximum Spe_Max) and draws the second sample's
// curve in light magenta.
void SPcalculateSECOND(Adatok1& d, MainWindowPort& port);
// Shows the group size in lblSP(3), computes, scales and draws the chi-square group's
// curve in light green over the current plot.
void SPcalculateCHIpass(Adatok1& d, MainWindowPort& port);
}  // namespace frmMain

}  // namespace ft
