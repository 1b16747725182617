// The printed age spectrum: the age axis under the spectrum and bar boxes, the sample's
// curves with the fixed reference spectrum, the age tick and the texts above the box,
// the second sample's and the chi-square group's curves, and the cursor lines.
#include <cmath>
#include <functional>

#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "sarvel/printing/core/print_age_axis.h"
#include "platform/core/number_format.h"
#include "sarvel/printing/core/print_procedures.h"

namespace ft::frmPrint {

namespace {

// Every age tick runs 50 twips below its box. On the logarithmic axis a decade mark is drawn a
// second time at 90 twips, so it reaches further than the short tick drawn under it.
constexpr double kShortTick = 50;  // twips
constexpr double kDecadeTick = 90;

// The tick pair at x under the spectrum box and the bar box.
void axisTicks(PrintWork& w, double x, double length) {
    const Print_Layout& p = w.L();
    // Both ticks start at the bottom edge of their box and run downward by length, so the bar box
    // gets the same age marks as the spectrum box.
    const double sp = p.Prn_SP_Top + p.Prn_SP_Height, bar = p.Prn_BAR_Top + p.Prn_BAR_Height;
    w.s.lineFore(x, sp, x, sp + length, BoxKind::Line);
    w.s.lineFore(x, bar, x, bar + length, BoxKind::Line);
}

// The fixed spectrum's curve, stretched from the maximum it was made with to the
// current one, up to the old end of the box.
void fixedCurve(PrintWork& w, const SpectrumCurve& values, const std::function<double(double)>& height, double m) {
    // Nothing is drawn when the axis is not placed.
    const PrintedAgeAxis ax = printedAgeAxis(w);
    if (!ax.placed()) return;
    w.s.setForeColor(palette::kFixedSpectrum);
    w.s.setDrawWidth(4);
    // f rescales grid positions from the fixed spectrum's own maximum to the current one. For
    // example, a fixed spectrum made with a maximum of 200, printed with m = 400, gives f = 0.5,
    // so grid point i lands at axis position 0.5·i and the curve fills the left half.
    const double f = w.a.fixedSpectrum.Fix_Scale_Max / m;
    for (int i = 1; i <= kGridAxisEnd; ++i) {
        w.s.lineFore(ax.x(f * (i - 1)), height(values[i - 1]), ax.x(f * i), height(values[i]), BoxKind::Line);
        // With oldSide 0 the segment whose end passes the right edge is still drawn, and then the
        // loop stops. With oldSide 1 the loop stops after segment i once the next point, i+1,
        // would lie left of the box, so that next segment is never drawn.
        if (ax.oldSide == 0 && ax.x(f * i) > ax.left + ax.width) break;
        if (ax.oldSide == 1 && ax.x(f * (i + 1)) < ax.left) break;
    }
}

// Restores ink and width 2 after a coloured or thicker stroke, so the strokes that follow use the
// default pen.
void inkWidth2(PrintWork& w) {
    foreColor(w, kInk);
    w.s.setDrawWidth(2);
}

}  // namespace

void D0_print_SP_scale(PrintWork& w) {
    const Print_Layout& p = w.L();
    const Adatok1& a = w.a;
    setFont(w, "Arial", 10, false, false);
    foreColor(w, kInk);
    // The labels stand half a unit below the bar box, which lies under the spectrum box.
    const double y = p.Prn_BAR_Top + p.Prn_BAR_Height + 0.5 * p.Prn_Unit_Y;
    const int side = a.settings.Spe_Old_Side;
    const double right = p.Prn_SP_Left + p.Prn_SP_Width;
    // Side 0 centres lblSpe1 under the bar box's left edge and lblSpe3 under the right edge. Side
    // 1 swaps the two captions and sets each two units left of its edge instead of centring it.
    // Any other side value prints no end labels.
    if (side == 0) {
        textAt(w, p.Prn_BAR_Left - labelWidthTwips(w, "lblSpe1") / 2, y, w.port.caption("lblSpe1"));
        textAt(w, right - labelWidthTwips(w, "lblSpe3") / 2, y, w.port.caption("lblSpe3"));
    } else if (side == 1) {
        textAt(w, p.Prn_SP_Left - 2 * p.Prn_Unit_X, y, w.port.caption("lblSpe3"));
        textAt(w, right - 2 * p.Prn_Unit_X, y, w.port.caption("lblSpe1"));
    }
    if (a.settings.Spe_Log == 0) {
        textAt(w, p.Prn_BAR_Left + p.Prn_SP_Width / 2 - labelWidthTwips(w, "lblSpe10") / 2, y,
               w.port.caption("lblSpe10"));
        // Eleven ticks, i = 0 to 10, at tenths of the width. For example, a width of 5000 puts one
        // every 500 twips from the left edge to the right edge.
        for (int i = 0; i <= 10; ++i) axisTicks(w, p.Prn_SP_Left + i * p.Prn_SP_Width / 10, kShortTick);
    } else if (a.settings.Spe_Log == 1 && (side == 0 || side == 1)) {
        const double m = a.speOptions.Spe_Log_Min;
        const double maxAge = printedAxisMaximum(w);
        // A logarithmic axis needs a positive minimum that differs from the maximum, otherwise its
        // ticks have no extent.
        if (!(m > 0) || m == maxAge) throw PrintFault("the logarithmic axis has no extent");
        const double strip = pictureScaleWidth(w.port, "pictSPscale", a.settings.Spe_Log, side);
        const PrintedAgeAxis ax = printedAgeAxis(w);
        for (const LogTick& t : logAxisTicks(m, maxAge, strip)) {
            axisTicks(w, ax.x(t.x), kShortTick);
            if (t.decade) axisTicks(w, ax.x(t.x), kDecadeTick);
        }
    }
}

// Texts above the box come first, in warning red and then ink. After them the curves are drawn:
// the logarithmic axis hands both curves to printSampleCurves, and the linear axis draws them
// here.
void D1_Print_SP(PrintWork& w) {
    const Adatok1& a = w.a;
    const Print_Layout& p = w.L();
    const double L = p.Prn_SP_Left, T = p.Prn_SP_Top, W = p.Prn_SP_Width;
    const double ux = p.Prn_Unit_X, uy = p.Prn_Unit_Y;

    foreColor(w, kWarningRed);
    if (a.speOptions.Spe_StDev != 1) {
        setFont(w, "Arial", 8, false, false);
        // The lblSP(4) caption is printed whenever Spe_StDev is anything other than 1.
        textAt(w, L + W - 11 * ux, T - 1.3 * uy, w.port.caption("lblSP(4)"));
    }
    // The weighting the curves were computed with.
    if (a.speOptions.Spe_Weighted == 1) {
        setBold(w, true);
        textAt(w, L + W - 13 * ux, T - 1.3 * uy, "W");
    }
    // The count of data outside is printed in the same red at the box's left. The bold from "W" is
    // switched off first.
    if (a.spectrum.Spe_N_Outside > 0) {
        setBold(w, false);
        textAt(w, L, T - 1.3 * uy, std::to_string(a.spectrum.Spe_N_Outside) + " data outside!");
    }
    foreColor(w, kInk);
    if (w.port.isVisible("lblInfo(0)")) {
        setFontSize(w, 8, false, false);
        textAt(w, L + 2 * ux, T - 2.5 * uy,
               "Fixed spectrum:  " + w.port.caption("lblInfo(1)") + "    " + w.port.caption("lblInfo(2)") + "    " +
                   w.port.caption("lblInfo(3)"));
        w.s.setForeColor(palette::kFixedSpectrum);
        w.s.setDrawWidth(4);
        // A short diagonal stroke in the fixed spectrum's colour and width, left of the info line,
        // serves as its legend sample.
        w.s.lineFore(L, T - 2.3 * uy, L + ux, T - 1.5 * uy, BoxKind::Line);
        inkWidth2(w);
    }

    const Spectrum_Model& sp = a.spectrum;
    if (a.settings.Spe_Log == 1) return printSampleCurves(w, sp.Spe_Curve, sp.Spe_Cum);
    // A Spe_Log value other than 0 or 1 draws no curves at all.
    if (a.settings.Spe_Log != 0) return;

    const double m = printedAxisMaximum(w);
    const PrintedAgeAxis ax = printedAgeAxis(w);
    const PrintedSpectrumBox box = printedSpectrumBox(w);
    if (a.stats.Unit_Ratio_Age > 0 && ax.placed()) {
        w.s.setForeColor(palette::kPrintedUnitRatioTick);
        w.s.setDrawWidth(10);
        // Grid positions run from 0 to 400 across the axis maximum. For example, Unit_Ratio_Age 50
        // with m = 200 gives position 100, a quarter of the way along. The tick covers the top 5 %
        // of the box, drawn 10 wide.
        const double x = ax.x(400 * a.stats.Unit_Ratio_Age / m);
        w.s.lineFore(x, T, x, T + 0.05 * p.Prn_SP_Height, BoxKind::Line);
        inkWidth2(w);
    }
    w.s.setDrawWidth(2);
    const int mode = a.settings.Spe_Mode;
    const bool fixed = a.fixedSpectrum.Fix_N > 0;
    const auto chain = [&](const SpectrumCurve& v, const std::function<double(double)>& h) {
        if (!ax.placed()) return;
        // Draws kGridAxisEnd segments between consecutive grid values. Unlike fixedCurve, these
        // are not rescaled and not clipped.
        for (int i = 1; i <= kGridAxisEnd; ++i) w.s.lineFore(ax.x(i - 1), h(v[i - 1]), ax.x(i), h(v[i]), BoxKind::Line);
    };
    const auto density = [&](double v) { return box.density(v); };
    // Spe_Mode 0 draws the density curve, 1 the cumulative curve and 2 both. The fixed spectrum
    // follows each sample curve only when it holds data.
    if (mode == 0 || mode == 2) {
        chain(sp.Spe_Curve, density);
        w.s.setDrawWidth(2);
        if (fixed) {
            fixedCurve(w, a.fixedSpectrum.Fix_Curve, density, m);
            inkWidth2(w);
        }
    }
    if (mode == 1 || mode == 2) {
        w.s.setDrawWidth(2);
        // Each cumulative curve is scaled by its own last grid value, so the sample curve and the
        // fixed curve each end at their full height.
        const double total = sp.Spe_Cum[kGridLast];
        chain(sp.Spe_Cum, [&](double c) { return box.cumulative(c, total); });
        w.s.setDrawWidth(2);
        if (fixed) {
            const double fixTotal = a.fixedSpectrum.Fix_Cum[kGridLast];
            fixedCurve(w, a.fixedSpectrum.Fix_Cum, [&](double c) { return box.cumulative(c, fixTotal); }, m);
            inkWidth2(w);
        }
    }
}

void D2_Print_SP_SECOND(PrintWork& w) {
    foreColor(w, palette::kSecondFile);
    printSampleCurves(w, w.a.spectrum.Spe_Curve_2, w.a.spectrum.Spe_Cum_2);
    foreColor(w, kInk);
}

void D3_Print_SP_CHI_SQUARE(PrintWork& w) {
    const Print_Layout& p = w.L();
    setFont(w, "Arial", 8, false, true);
    foreColor(w, palette::kChiCurve);
    textAt(w, p.Prn_SP_Left + 0.3 * p.Prn_Unit_X, p.Prn_SP_Top + 0.1 * p.Prn_Unit_Y,
           w.port.caption("lblSP(3)") + " cryst.");
    setFontSize(w, 10, false, false);
    printSampleCurves(w, w.a.spectrum.Chi_Curve, w.a.spectrum.Chi_Cum);
    foreColor(w, kInk);
}

void PrintSpectrumPeaks(PrintWork& w) {
    // Without an open sample nothing is drawn and the style is left as it was.
    if (!w.port.sampleIsOpen()) return;
    const Adatok1& a = w.a;
    const Print_Layout& p = w.L();
    w.s.setDrawStyle(LineStyle::Dotted);
    foreColor(w, palette::kPrintedCursor);
    setFont(w, "Arial", 8, false, false);
    // The dotted lines run from the box's bottom up to 2.5 units below its top. This leaves room
    // for the age and percentage texts above them.
    const double yB = p.Prn_SP_Top + p.Prn_SP_Height, yT = p.Prn_SP_Top + 2.5 * p.Prn_Unit_Y;
    const int log = a.settings.Spe_Log;
    const PrintedAgeAxis ax = printedAgeAxis(w);
    if ((log == 0 || log == 1) && ax.placed()) {
        const Spectrum_Cursors& c = a.cursors;
        for (int k = 1; k <= 2; ++k) {
            // Slot 1 always draws. Slot 2 draws only when its position is nonzero; printPlan adds
            // this step only when slot 1 is nonzero.
            if (k == 2 && c.Spe_Cut_X[2] == 0) break;
            const double x = ax.x(c.Spe_Cut_X[std::size_t(k)]);
            w.s.lineFore(x, yB, x, yT, BoxKind::Line);
            // Both axes label the line at the box top.
            const double yA = p.Prn_SP_Top, yP = yA + p.Prn_Unit_Y;
            double age = 0;
            int j = 0;
            if (log == 0) {
                // On the linear axis the age is the floored share of the 400-point grid. For
                // example, position 100 with a maximum of 400 gives 100 Ma.
                age = std::floor(c.Spe_Cut_X[std::size_t(k)] * printedAxisMaximum(w) / 400);
                j = k == 1 ? c.Spe_Cut_Idx : c.Spe_Cut_Idx_Prev;
            } else {
                const double pos = k == 1 ? c.Spe_Cut_Log_Idx : c.Spe_Cut_Log_Idx_Prev;
                // On the logarithmic axis the stored index gives the age through Spe_Scale_Max and
                // also, rounded, the grid index.
                age = nearestEven(pos * a.spectrum.Spe_Scale_Max / 400);
                j = nearestEven(pos);
            }
            textAt(w, x, yA, generalNumber(finiteOr(age, "cursor age")) + "Ma");
            // The index is checked before Spe_Cum is read, because both axes derive it from cursor
            // fields.
            if (j < 0 || j > kGridLast) throw PrintFault("a cursor beyond the spectrum grid");
            const double total = a.spectrum.Spe_Cum[kGridLast];
            // Floored percent of the total at the cursor. For example, 30 of a total of 80 gives
            // 37.5, printed as 37%.
            const double pct = std::floor(a.spectrum.Spe_Cum[std::size_t(j)] / (total / 100));
            textAt(w, x, yP, generalNumber(finiteOr(pct, "cumulative percentage")) + "%");
        }
    }
    // Resets the dotted style and the colour, so later steps draw solid lines in ink.
    w.s.setDrawStyle(LineStyle::Solid);
    foreColor(w, kInk);
}

}  // namespace ft::frmPrint
