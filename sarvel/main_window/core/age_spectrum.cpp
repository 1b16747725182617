/*
 * Computes and draws the age spectrum. SPcalculatePlot draws the scale and clears the picture.
 * When Spe_Recalc is set, it rebuilds the sample's kernel curve from every grain with a reject
 * flag below 1. It then lets the second-sample and chi curves compute, scales the sample curve and
 * records the axis maximum. Next it draws the linear or log form, updates the outside-data and
 * peak captions, clears Spe_Recalc and draws the bar histogram. Grain, curve and peak arrays are
 * used from index 1.
 */
#include "sarvel/main_window/core/age_spectrum.h"

#include <algorithm>

#include "sarvel/main_window/core/bar_histogram.h"
#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/sample/core/palette.h"
#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_drawing.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "sarvel/main_window/core/spectrum_groups.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

// The caption lists at most eight peaks, even when more were found.
constexpr int kListedPeaks = 8;
// The list label's height is this times the peak count, so three peaks give 69 units.
constexpr double kPeakLineHeight = 23;   // spectrum units per listed peak
constexpr double kFixedWidth = 2;        // pixels

void hideCursorLabels(MainWindowPort& port) {
    for (const char* c : {"lblSPCut(0)", "lblSPCut(1)", "lblSPProc(0)", "lblSPProc(1)"}) port.setVisible(c, false);
}

void widthLabel(const Adatok1& d, MainWindowPort& port) {
    const double f = d.speOptions.Spe_StDev;
    // A width of exactly 1 hides the label; 1.5 shows "St. dev.: 1.5".
    if (f == 1) {
        port.setVisible("lblSP(4)", false);
        return;
    }
    port.setVisible("lblSP(4)", true);
    port.setCaption("lblSP(4)", "St. dev.: " + formatPattern(f, "#0.0"));
}

void drawLinear(Adatok1& d, Surface& s, const SpectrumAxisView& view) {
    const Spectrum_Model& sp = d.spectrum;
    const Fixed_Spectrum& fix = d.fixedSpectrum;
    const int mode = d.settings.Spe_Mode;

    // The tick is drawn only when unitRatioTick yields one. Colour and width are restored
    // afterwards, so the curves draw in ink at width 1.
    if (const auto t = unitRatioTick(d.stats.Unit_Ratio_Age, view.axisMax)) {
        s.setForeColor(palette::kUnitRatioTick);
        s.setDrawWidth(kUnitRatioTickWidth);
        s.lineFore(t->x1, t->y1, t->x2, t->y2, BoxKind::Line);
        s.setForeColor(kInk);
        s.setDrawWidth(1);
    }
    const double xp = linearXPerPosition(view);
    // The fixed spectrum uses its own scale maximum for horizontal spacing.
    const double fixXp = fixedXPerPosition(fix.Fix_Scale_Max, view);
    // The mode chooses density, cumulative or both; the fixed spectrum is overlaid only when it
    // holds grains.
    if (drawsDensity(mode)) {
        drawSegments(s, linearChain(sp.Spe_Curve, xp));
        if (fix.Fix_N > 0) {
            s.setForeColor(palette::kFixedSpectrum);
            s.setDrawWidth(static_cast<int>(kFixedWidth));
            drawSegments(s, linearChain(fix.Fix_Curve, fixXp));
            s.setForeColor(kInk);
            s.setDrawWidth(1);
        }
    }
    if (drawsCumulative(mode)) {
        // A cumulative curve is drawn only when cumulativeY yields a scale.
        if (const auto y = cumulativeY(sp.Spe_Cum)) drawSegments(s, linearChain(sp.Spe_Cum, xp, *y));
        if (fix.Fix_N > 0) {
            s.setForeColor(palette::kFixedSpectrum);
            s.setDrawWidth(static_cast<int>(kFixedWidth));
            if (const auto y = cumulativeY(fix.Fix_Cum)) drawSegments(s, linearChain(fix.Fix_Cum, fixXp, *y));
            s.setForeColor(kInk);
            s.setDrawWidth(1);
        }
    }
}

void showOutside(Adatok1& d, MainWindowPort& port, double axisMax) {
    Spectrum_Model& sp = d.spectrum;
    // The count is reset and the label hidden first, so a zero result leaves the label hidden.
    sp.Spe_N_Outside = 0;
    port.setVisible("lblSP(2)", false);
    // The lower limit comes from lblSpe1's caption and counts only in log mode.
    sp.Spe_N_Outside = outsideCount(d, axisMax, axisMaximumFromCaption(port.caption("lblSpe1")));
    if (sp.Spe_N_Outside > 0) {
        port.setVisible("lblSP(2)", true);
        port.setCaption("lblSP(2)", outsideCaption(sp.Spe_N_Outside, sp.Spe_Pct_False));
    }
}

void showPeaks(Adatok1& d, MainWindowPort& port, const Surface* spe) {
    const int n = d.spectrum.Spe_Peak_Count;
    port.setCaption("lblSP(0)", n == 1 ? "Peak:" : "Peaks:");
    port.setCaption("lblSP(1)", "");
    port.setCaption("lblSP(1)", peakListCaption(d));
    // The list keeps its designed place in the box; its height follows the number of peaks.
    const ControlBounds box = port.controlBounds("pictSPE");
    const ControlDesign* list = findDesign("lblSP(1)");
    // Placement is skipped without a surface, a design entry or a box of nonzero size; the size
    // check also avoids division by zero.
    if (spe && list && box.width > 0 && box.height > 0) {
        const ScaleRect sc = spe->scale();
        // The designed position is taken as a fraction of the box and mapped onto the surface
        // scale. A left of 300 in a 3000-wide box lands 10% across.
        const double left = sc.left + list->left / box.width * sc.width;
        const double top = sc.top + list->top / box.height * sc.height;
        // The magnitude is used so the label width stays positive even when the scale width is
        // negative.
        const double width = port.controlBounds("lblSP(1)").width / box.width * std::abs(sc.width);
        port.placeInBox("lblSP(1)", "pictSPE", left, top, width, kPeakLineHeight * n);
    }
}

}  // namespace

int plotGrainCount(const Adatok1& d) {
    // When the second sample's first count is positive, it sets the plotted count. With
    // N_Crystals_First 12 and N_Crystals 20, 12 grains are plotted.
    return d.second.N_Crystals_First > 0 ? d.second.N_Crystals_First : d.grains.N_Crystals;
}

void computeSampleCurve(Adatok1& d, double axisMax) {
    Spectrum_Model& sp = d.spectrum;
    sp.Spe_Curve.fill(0);
    // Raw and cumulative curves are cleared from index 1; element 0 is left as it was.
    std::fill(sp.Spe_Curve_Raw.begin() + 1, sp.Spe_Curve_Raw.end(), 0.0);
    std::fill(sp.Spe_Cum.begin() + 1, sp.Spe_Cum.end(), 0.0);
    sp.Spe_Peaks.fill(0);
    sp.Spe_Peak_Count = 0;
    sp.Spe_Max = 0;
    sp.Spe_Max_2 = 0;
    // The count is clamped to 0..kMaxGrains, so the loop below stays inside the arrays.
    sp.N_Plot_Grains = std::clamp(plotGrainCount(d), 0, kMaxGrains);

    const KernelSettings k{d.speOptions.Spe_StDev, d.speOptions.Spe_Weighted == 1, axisMax};
    for (int i = 1; i <= sp.N_Plot_Grains; ++i) {
        // The negated test also skips a NaN flag; only flags below 1 contribute.
        if (!(d.grains.Reject_Flag[i] < 1)) continue;
        addGrainCurve(sp.Spe_Curve, {sp.Stat_Age[i], sp.Stat_Age_Err[i], d.grains.Gr_Ratio_W[i]}, k);
    }
    sp.Spe_Max = curveMaximum(sp.Spe_Curve);
    const std::vector<double> peaks = findPeaks(sp.Spe_Curve, axisMax);
    sp.Spe_Peak_Count = static_cast<int>(peaks.size());
    // Peaks are stored from index 1, matching peakListCaption's loop.
    std::copy(peaks.begin(), peaks.end(), sp.Spe_Peaks.begin() + 1);
}

void scaleSampleCurve(Adatok1& d) {
    Spectrum_Model& sp = d.spectrum;
    sp.Spe_Factor = scalingFactor(sp.Spe_Max);
    // Spe_Curve_Raw is passed so scaleCurve can fill it alongside the scaled curves.
    scaleCurve(sp.Spe_Curve, sp.Spe_Cum, sp.Spe_Factor, &sp.Spe_Curve_Raw);
}

int outsideCount(const Adatok1& d, double axisMax, double shownMin) {
    int n = 0;
    const int last = std::clamp(d.grains.N_Crystals, 0, kMaxGrains);
    // Every grain up to N_Crystals is counted, rejected ones included, unlike the curve. In log
    // mode with a lower limit of 1 and an axis maximum of 200, ages 0.5, 10 and 300 give 2.
    for (int i = 1; i <= last; ++i) {
        const double age = d.spectrum.Stat_Age[i];
        if (d.settings.Spe_Log == 1 && age < shownMin) ++n;
        if (age >= axisMax) ++n;
    }
    return n;
}

std::string outsideCaption(int count, bool pctFalse) {
    // A count of 3 with pctFalse gives "3 data outside!  % false!".
    std::string s = std::to_string(count) + " data outside!";
    if (pctFalse) s += "  % false!";
    return s;
}

std::string peakListCaption(const Adatok1& d) {
    std::string s;
    const int n = std::min(d.spectrum.Spe_Peak_Count, kListedPeaks);
    // Each peak is written with one decimal and followed by "\r", one per line.
    for (int k = 1; k <= n; ++k) s += formatPattern(d.spectrum.Spe_Peaks[k], "0.0") + "\r";
    return s;
}

namespace frmMain {

void SPcalculatePlot(Adatok1& d, MainWindowPort& port) {
    SPdrawScale(d, port);
    Surface* spe = port.surface("pictSPE");
    if (spe) spe->cls();
    hideCursorLabels(port);
    widthLabel(d, port);

    const double axisMax = axisMaximumFromCaption(port.caption("lblSpe3"));
    Spectrum_Model& sp = d.spectrum;
    if (d.flags.Spe_Recalc) {
        computeSampleCurve(d, axisMax);
        // The other curves go under the sample's, which is drawn last.
        if (d.second.N_Crystals_First > 0) SPcalculateSECOND(d, port);
        if (port.isVisible("lblSP(3)")) SPcalculateCHIpass(d, port);
        scaleSampleCurve(d);
        sp.Spe_Scale_Max = axisMax;
    }
    // This runs on every call, whether or not the curve was recomputed.
    copyCurveEdges(sp.Spe_Curve);

    // Nothing is drawn without a surface or with an axis maximum of 0 or less, but the captions
    // below still update. A Spe_Log other than 0 or 1 draws no curve.
    if (spe && axisMax > 0) {
        const SpectrumAxisView view = spectrumAxisView(d, axisMax, spe);
        if (d.settings.Spe_Log == 0) drawLinear(d, *spe, view);
        else if (d.settings.Spe_Log == 1) drawCurvePair(*spe, sp.Spe_Curve, sp.Spe_Cum, d, view);
    }
    showOutside(d, port, axisMax);
    showPeaks(d, port, spe);

    // Cleared after drawing, so later calls reuse the stored curve until Spe_Recalc is set again.
    d.flags.Spe_Recalc = false;
    BARplot(d, port);
}

}  // namespace frmMain

}  // namespace ft
