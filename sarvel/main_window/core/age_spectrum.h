#pragma once
// The age spectrum of the loaded sample: one normal curve per accepted grain, summed on
// the spectrum grid, scaled to a highest visible value of 200, with its running sum,
// peaks and the count of grains outside the axis.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// Grains 1..N_Plot_Grains form the sample: the first file's grains when a second file
// is appended, else all.
int plotGrainCount(const Adatok1& d);
// Sums the curves of the accepted grains 1..N_Plot_Grains into Spe_Curve (unscaled)
// after clearing the curves, peaks and maxima; then finds Spe_Max and the peaks over
// positions 1..400.
void computeSampleCurve(Adatok1& d, double axisMax);
// Scales the sample's curve with the common maximum Spe_Max (keeping the raw copy) and
// builds its running sum.
void scaleSampleCurve(Adatok1& d);

// Grains outside the axis: every slot 1..N_Crystals at or above M, and on a
// logarithmic axis below the minimum shown in lblSpe1.
int outsideCount(const Adatok1& d, double axisMax, double shownMin);
// lblSP(2): the count and " data outside!", with "  % false!" when the percentages are
// known to be wrong.
std::string outsideCaption(int count, bool pctFalse);
// lblSP(1): the first eight peaks, "0.0" each, every one followed by a carriage return.
std::string peakListCaption(const Adatok1& d);

namespace frmMain {
// Redraws the spectrum (axis, curves, tick, fixed spectrum, outside count, peak list,
// bar histogram) and recomputes the curves first when Spe_Recalc is set.
void SPcalculatePlot(Adatok1& d, MainWindowPort& port);
}  // namespace frmMain

}  // namespace ft
