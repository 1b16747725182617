// The printed grain-accumulation plot: the pooled age of grains 1..k for every k in file
// order with its Poisson and standard-deviation bands and the chi-square marks, from
// the same series as the accumulation window, in the accumulation box.
#include <string>

#include "platform/core/number_format.h"
#include "sarvel/printing/core/print_procedures.h"
#include "sarvel/statistics/core/accumulation_series.h"
#include "sarvel/statistics/core/frm_accu_design.h"

namespace ft::frmPrint {

namespace {

// The width of the accumulation window's grain-count label, which centres N under
// its step.
double grainCountLabelWidth() {
    // When the design has no such label, the width is 0, so N starts exactly at its step's x.
    const ControlDesign* label = frmAccuDesign().find("lblAccu1");
    return label ? label->width : 0;
}

}  // namespace

void H_Print_ACCU(PrintWork& w) {
    Adatok1& a = w.a;
    const Print_Layout& p = w.L();
    // Page y grows downward, so B is the box's bottom edge and a height h is drawn at B - h.
    const double L = p.Prn_ACCU_Left, T = p.Prn_ACCU_Top, W = p.Prn_ACCU_Width, H = p.Prn_ACCU_Height;
    const double B = T + H, ux = p.Prn_Unit_X, uy = p.Prn_Unit_Y;
    const double scale = a.accu.Accu_Scale;

    w.s.lineFore(L, T, L + W, B, BoxKind::Box);
    const AccuSeries series = accumulationSeries(a, a.chi);
    // The pooled age divides every height, so without it nothing on this plot can be scaled.
    if (!series.hasPooledAge) throw PrintFault("the sample has no pooled age");
    const double P = series.pooledAge;
    // A value v rises H*v/(scale*P) above the bottom, so the pooled age itself sits at H/scale and
    // the box top stands for scale*P. For example, with H=3000, scale=2 and P=10, age 10 is drawn
    // 1500 up and the top is age 20.
    const auto h = [&](double v) { return H * v / (scale * P); };

    // Ticks go on the right edge at every whole unit from 1 to scale*P. The short 40 ticks appear
    // only while P<50, with longer ones at tens and hundreds.
    for (int j = 1; j <= scale * P; ++j) {
        const double y = B - h(j);
        if (P < 50) w.s.lineFore(L + W, y, L + W - 40, y, BoxKind::Line);
        if (j % 10 == 0) w.s.lineFore(L + W, y, L + W - 70, y, BoxKind::Line);
        if (j % 100 == 0) w.s.lineFore(L + W, y, L + W - 90, y, BoxKind::Line);
    }

    const int n = static_cast<int>(series.steps.size());
    const double d = 0.3 * ux;
    // The n steps share n+1 equal intervals, so a margin is left at both ends. For example, with
    // n=9, step 3 sits at L+0.3W.
    const auto x = [&](int k) { return L + W * k / (n + 1); };
    double pA = 0, pP = 0, pS = 0;
    for (const AccuStep& st : series.steps) {
        const int k = st.k;
        // One undefined step stops the plot with PrintFault at that step.
        if (!st.defined) throw PrintFault("grains without induced tracks");
        const double hA = h(st.age), hP = h(st.poissonError), hS = h(st.stdDev);
        const double xk = x(k), yk = B - hA;
        // A marker is drawn only when its point lies below the box top. Untested steps get a
        // cross, passing ones a filled square and failing ones an outline. A zero-track grain's
        // marker is twice as tall and drawn in its own colour.
        if (yk > T) {
            if (st.pass == kAccuNotTested) {
                w.s.lineFore(xk - d, yk + d, xk + d, yk - d, BoxKind::Line);
                w.s.lineFore(xk - d, yk - d, xk + d, yk + d, BoxKind::Line);
            } else {
                const BoxKind kind = st.pass == kAccuPasses ? BoxKind::FilledBox : BoxKind::Box;
                const double half = st.zeroTrack ? 2 * d : d;
                if (st.zeroTrack) foreColor(w, palette::kZeroTrackGrain);
                w.s.lineFore(xk - d, yk - half, xk + d, yk + half, kind);
            }
        }
        // Returns to ink after a zero-track marker may have changed the colour.
        foreColor(w, kInk);
        // inside only checks that neither end rises above the top. The lower band lines also need
        // insideBelow, because a band wider than the age reaches below the bottom.
        const auto inside = [&](double y1, double y2) { return !(y1 < T) && !(y2 < T); };
        const auto insideBelow = [&](double y1, double y2) { return inside(y1, y2) && !(y1 > B) && !(y2 > B); };
        // Each segment joins the previous step to this one. The Poisson band starts at the first
        // segment (1 to 2), the standard-deviation band one segment later.
        if (k > 1) {
            const double x0 = x(k - 1);
            if (inside(B - pA, B - hA)) w.s.lineFore(x0, B - pA, xk, B - hA, BoxKind::Line);
            foreColor(w, palette::kPoissonError);
            if (inside(B - pA - pP, B - hA - hP)) w.s.lineFore(x0, B - pA - pP, xk, B - hA - hP, BoxKind::Line);
            if (insideBelow(B - pA + pP, B - hA + hP)) w.s.lineFore(x0, B - pA + pP, xk, B - hA + hP, BoxKind::Line);
            foreColor(w, kInk);
        }
        if (k > 2) {
            const double x0 = x(k - 1);
            foreColor(w, palette::kStdDevBand);
            w.s.setDrawWidth(2);
            if (inside(B - pA - pS, B - hA - hS)) w.s.lineFore(x0, B - pA - pS, xk, B - hA - hS, BoxKind::Line);
            if (insideBelow(B - pA + pS, B - hA + hS)) w.s.lineFore(x0, B - pA + pS, xk, B - hA + hS, BoxKind::Line);
            foreColor(w, kInk);
        }
        // This step's heights become the start of the next step's segments.
        pA = hA;
        pP = hP;
        pS = hS;
        // Every step gets a 40 tick on the bottom edge, and every tenth step a 70 tick as well.
        w.s.lineFore(xk, B, xk, B - 40, BoxKind::Line);
        if (k % 10 == 0) w.s.lineFore(xk, B, xk, B - 70, BoxKind::Line);
    }

    foreColor(w, kInk);
    setFontSize(w, 8, false, false);
    textAt(w, x(1) - 0.2 * ux, B + uy, "1");
    numberAt(w, x(n) - 0.2 * grainCountLabelWidth(), B + uy, n);
    // The pooled age is written beside its own height, B - H/scale, where the 150-long mark drawn
    // below it also sits.
    textAt(w, L + W + ux, B - H / scale - 0.5 * uy, formatPattern(P, "0.##"));
    textAt(w, L + W / 4 + 3 * ux, T + 0.2 * uy, "Grain accumulation");
    w.s.lineFore(L + W, B - H / scale, L + W - 150, B - H / scale, BoxKind::Line);

    // The legend below the box: a Poisson swatch and a standard-deviation swatch on the left, and
    // the zero-track and pass/fail squares from 20 units across.
    foreColor(w, palette::kPoissonError);
    w.s.lineFore(L + 4 * ux, B + 2.5 * uy, L + 5 * ux, B + 3.5 * uy, BoxKind::Line);
    foreColor(w, palette::kStdDevBand);
    w.s.setDrawWidth(2);
    w.s.lineFore(L + 4 * ux, B + 4 * uy, L + 5 * ux, B + 5 * uy, BoxKind::Line);
    foreColor(w, palette::kZeroTrackGrain);
    w.s.lineFore(L + 20 * ux, B + 2.4 * uy, L + 20.7 * ux, B + 2.4 * uy + 1.3 * ux, BoxKind::FilledBox);
    foreColor(w, kInk);
    w.s.lineFore(L + 20 * ux, B + 4.2 * uy, L + 20.7 * ux, B + 4.2 * uy + 0.7 * ux, BoxKind::FilledBox);
    w.s.lineFore(L + 22 * ux, B + 4.2 * uy, L + 22.7 * ux, B + 4.2 * uy + 0.7 * ux, BoxKind::Box);
    setFontSize(w, 7, false, false);
    textAt(w, L + 6 * ux, B + 2.5 * uy, "Poisson (1x)");
    textAt(w, L + 6 * ux, B + 4 * uy, "St. dev. (1x)");
    textAt(w, L + 22 * ux, B + 2.5 * uy, "Zero tracks");
    textAt(w, L + 24 * ux, B + 4 * uy, "Chi pass/fail (5%)");
}

}  // namespace ft::frmPrint
