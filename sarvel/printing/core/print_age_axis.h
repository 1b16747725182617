#pragma once
// The age axis shared by the printed spectrum box and the bar box under it: plot units
// 0 (young end) to 400 (axis maximum) across the box, mirrored when the old ages are on
// the left, and the spectrum's heights.
#include "sarvel/main_window/core/spectrum_geometry.h"
#include "sarvel/printing/core/print_work.h"

namespace ft {

struct PrintedAgeAxis {
    double left = 0, width = 0;
    int oldSide = 0;
    // Only old side 0 (right) and 1 (left) place anything.
    bool placed() const { return oldSide == 0 || oldSide == 1; }
    // Page x of plot unit u; no clipping.
    double x(double u) const { return oldSide == 1 ? left + width - u * width / 400 : left + u * width / 400; }
};
PrintedAgeAxis printedAgeAxis(const PrintWork& w);

// The spectrum box: a density value v at bottom - H * v / 220; a running-sum value c at
// bottom - H * c / total.
struct PrintedSpectrumBox {
    double top = 0, height = 0;
    double bottom() const { return top + height; }
    double density(double v) const { return bottom() - height * v / 220; }
    double cumulative(double c, double total) const { return bottom() - height * c / total; }
};
PrintedSpectrumBox printedSpectrumBox(const PrintWork& w);

// The logarithmic axis as the spectrum arrays are read on it; the grid positions of the
// 400 columns (halves to the even neighbour, at most 600). A lower limit or maximum not
// above 0, or arrays computed for no maximum, cannot be printed.
std::vector<LogColumn> printedLogColumns(PrintWork& w);

// The curves of one sample's arrays in the spectrum box, as the options ask (density,
// running sum or both) on the linear or logarithmic axis, with the pen in force.
void printSampleCurves(PrintWork& w, const SpectrumCurve& density, const SpectrumCurve& cum);

}  // namespace ft
