/*
 * Computes the second sample's and the chi-square group's curves and draws them on the spectrum.
 * Each compute function clears its curves, builds kernel settings from the sample's spectrum
 * options and adds one grain curve per accepted grain or table row. The frmMain handlers take the
 * axis maximum from the lblSpe3 caption, choose the scaling maximum, scale, record Spe_Scale_Max,
 * copy the edges and draw. Both handlers overwrite the shared Spe_Factor with the factor of the
 * curve they scale.
 */
#include "sarvel/main_window/core/spectrum_groups.h"

#include <algorithm>
#include <cmath>

#include "sarvel/sample/core/palette.h"
#include "sarvel/main_window/core/spectrum_drawing.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

constexpr double kListedAgeFloor = 0.01;  // Ma; a listed age of "0.0" has no curve

// Position 0 is left as is, since copyCurveEdges overwrites it in the curve and it seeds
// scaleCurve's running sum.
void zeroFromOne(SpectrumCurve& c) { std::fill(c.begin() + 1, c.end(), 0.0); }

KernelSettings kernelSettings(const Adatok1& d, double axisMax) {
    // Only a Spe_Weighted of exactly 1 weights each grain by Gr_Ratio_W.
    return {d.speOptions.Spe_StDev, d.speOptions.Spe_Weighted == 1, axisMax};
}

}  // namespace

void computeSecondCurve(Adatok1& d, double axisMax) {
    Spectrum_Model& sp = d.spectrum;
    zeroFromOne(sp.Spe_Curve_2);
    zeroFromOne(sp.Spe_Cum_2);
    const KernelSettings k = kernelSettings(d, axisMax);
    const int last = std::min(d.grains.N_Crystals, kMaxGrains);
    // The second sample's grains follow the first sample's N_Crystals_First; the loop starts at 1
    // at least and stops at kMaxGrains.
    for (int i = std::max(d.second.N_Crystals_First + 1, 1); i <= last; ++i) {
        // A flag below 1 means accepted, and a NaN flag fails the test and is skipped too.
        if (!(d.grains.Reject_Flag[i] < 1)) continue;
        addGrainCurve(sp.Spe_Curve_2, {sp.Stat_Age[i], sp.Stat_Age_Err[i], d.grains.Gr_Ratio_W[i]}, k);
    }
    // The maximum only grows, so a previous larger Spe_Max_2 stays.
    sp.Spe_Max_2 = std::max(sp.Spe_Max_2, curveMaximum(sp.Spe_Curve_2));
}

void computeChiCurve(Adatok1& d, double axisMax, int groupSize) {
    Spectrum_Model& sp = d.spectrum;
    zeroFromOne(sp.Chi_Curve);
    zeroFromOne(sp.Chi_Cum);
    const KernelSettings k = kernelSettings(d, axisMax);
    const auto& table = d.chiTable.Chi_Table;
    const int rows = std::clamp(groupSize, 0, kMaxGrains);
    for (int r = 1; r <= rows; ++r) {
        // Column 1 holds the grain's slot, column 6 the listed age and column 7 its error; a
        // fractional slot within range is truncated to a grain number.
        const double slot = table[1][r].toNumber();
        if (!(slot >= 1 && slot <= kMaxGrains)) continue;
        const int g = static_cast<int>(slot);
        const double age = table[6][r].toNumber();
        if (!(d.grains.Reject_Flag[g] < 1) || !(age > kListedAgeFloor)) continue;
        addGrainCurve(sp.Chi_Curve, {age, table[7][r].toNumber(), d.grains.Gr_Ratio_W[g]}, k);
    }
}

namespace frmMain {

void SPcalculateSECOND(Adatok1& d, MainWindowPort& port) {
    Spectrum_Model& sp = d.spectrum;
    const double axisMax = axisMaximumFromCaption(port.caption("lblSpe3"));
    computeSecondCurve(d, axisMax);
    // Raising Spe_Max first gives both samples one factor, so their heights stay comparable.
    sp.Spe_Max = std::max(sp.Spe_Max, sp.Spe_Max_2);
    sp.Spe_Factor = scalingFactor(sp.Spe_Max);
    scaleCurve(sp.Spe_Curve_2, sp.Spe_Cum_2, sp.Spe_Factor);
    sp.Spe_Scale_Max = axisMax;
    // Scaling and edges are done even when nothing can be drawn, so the stored curve is complete.
    copyCurveEdges(sp.Spe_Curve_2);

    Surface* spe = port.surface("pictSPE");
    if (!spe || !(axisMax > 0)) return;
    spe->setForeColor(palette::kSecondFile);
    drawCurvePair(*spe, sp.Spe_Curve_2, sp.Spe_Cum_2, d, spectrumAxisView(d, axisMax, spe));
    // Restores the ink colour for the drawing that follows.
    spe->setForeColor(kInk);
}

void SPcalculateCHIpass(Adatok1& d, MainWindowPort& port) {
    Spectrum_Model& sp = d.spectrum;
    port.setVisible("lblSP(3)", true);
    port.setCaption("lblSP(3)", d.chiTable.Chi_Pass_N);
    const double axisMax = axisMaximumFromCaption(port.caption("lblSpe3"));
    const double n = textToNumber(d.chiTable.Chi_Pass_N);
    // A non-finite Chi_Pass_N gives a group of 0 rows, and larger counts are clamped to
    // kMaxGrains.
    computeChiCurve(d, axisMax, std::isfinite(n) ? static_cast<int>(std::clamp(n, 0.0, double(kMaxGrains))) : 0);

    // Without a second sample the group keeps the sample's own scale.
    sp.Chi_Max = sp.Spe_Max;
    // With a second sample the group is brought down to 200 when it would stand higher.
    if (d.second.N_Crystals_First > 0) sp.Chi_Max = std::max(sp.Chi_Max, curveMaximum(sp.Chi_Curve));
    sp.Spe_Factor = scalingFactor(sp.Chi_Max);
    scaleCurve(sp.Chi_Curve, sp.Chi_Cum, sp.Spe_Factor);
    sp.Spe_Scale_Max = axisMax;
    copyCurveEdges(sp.Chi_Curve);

    Surface* spe = port.surface("pictSPE");
    if (!spe || !(axisMax > 0)) return;
    drawCurvePair(*spe, sp.Chi_Curve, sp.Chi_Cum, d, spectrumAxisView(d, axisMax, spe), palette::kChiCurve);
}

}  // namespace frmMain

}  // namespace ft
