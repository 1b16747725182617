/*
 * Takes the printed spectrum's axis and box geometry from the print layout and the program state,
 * and draws one sample's curves through them. The axis and box are plain values built afresh on
 * each call. printSampleCurves asks for the log columns only on the logarithmic axis. There, plot
 * unit i reads the arrays at its column's grid positions instead of at index i.
 */
#include "sarvel/printing/core/print_age_axis.h"

#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_grid.h"

namespace ft {

PrintedAgeAxis printedAgeAxis(const PrintWork& w) {
    return {w.L().Prn_SP_Left, w.L().Prn_SP_Width, w.a.settings.Spe_Old_Side};
}

PrintedSpectrumBox printedSpectrumBox(const PrintWork& w) { return {w.L().Prn_SP_Top, w.L().Prn_SP_Height}; }

std::vector<LogColumn> printedLogColumns(PrintWork& w) {
    SpectrumAxisView v;
    v.axisMax = printedAxisMaximum(w);
    v.curveMax = w.a.spectrum.Spe_Scale_Max;
    v.logMin = w.a.speOptions.Spe_Log_Min;
    v.boxWidth = pictureScaleWidth(w.port, "pictSPE", w.a.settings.Spe_Log, w.a.settings.Spe_Old_Side);
    std::vector<LogColumn> cols = logColumns(v);
    // printSampleCurves reads one column per plot unit up to kGridAxisEnd, so a shorter list is
    // refused here rather than read past its end.
    if (cols.size() < 400) throw PrintFault("the logarithmic axis cannot be read");
    return cols;
}

void printSampleCurves(PrintWork& w, const SpectrumCurve& density, const SpectrumCurve& cum) {
    const int mode = w.a.settings.Spe_Mode;
    // Mode 0 draws the density, 1 the running sum and 2 both; any other mode draws no curve.
    const bool dens = mode == 0 || mode == 2, cumul = mode == 1 || mode == 2;
    const PrintedAgeAxis ax = printedAgeAxis(w);
    const PrintedSpectrumBox box = printedSpectrumBox(w);
    // The running sum's last value is the divisor, so the cumulative curve ends at the box top.
    const double total = cum[kGridLast];
    const auto segment = [&](double u1, double y1, double u2, double y2) {
        if (ax.placed()) w.s.lineFore(ax.x(u1), y1, ax.x(u2), y2, BoxKind::Line);
    };
    // On the linear axis, unit i-1 to i reads the arrays at those same indexes. A Spe_Log other
    // than 0 or 1 draws nothing.
    if (w.a.settings.Spe_Log == 0) {
        if (dens)
            for (int i = 1; i <= kGridAxisEnd; ++i)
                segment(i - 1, box.density(density[i - 1]), i, box.density(density[i]));
        if (cumul)
            for (int i = 1; i <= kGridAxisEnd; ++i)
                segment(i - 1, box.cumulative(cum[i - 1], total), i, box.cumulative(cum[i], total));
    } else if (w.a.settings.Spe_Log == 1) {
        const std::vector<LogColumn> cols = printedLogColumns(w);
        for (int i = 1; i <= kGridAxisEnd; ++i) {
            const LogColumn& c = cols[std::size_t(i - 1)];
            if (dens) segment(i - 1, box.density(density[c.p1]), i, box.density(density[c.p2]));
            if (cumul) segment(i - 1, box.cumulative(cum[c.p1], total), i, box.cumulative(cum[c.p2], total));
        }
    }
}

}  // namespace ft
