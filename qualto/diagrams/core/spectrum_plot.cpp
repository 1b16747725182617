/*
 * Draws the age spectrum in pictSPE. It computes the user model's curves and, while a fit is shown
 * and its lines are on, the fitted curves, then scales them all to one common height. It draws the
 * measured bars first and the curves over them as strokes. The curves live in FrmQtoState::spectra
 * between calls, and Plot_Spe recomputes them from the window's entries on every call.
 */
#include "qualto/diagrams/core/spectrum_plot.h"

#include "qualto/diagrams/core/bar_plot.h"
#include "qualto/data/core/calc_differences.h"
#include "qualto/diagrams/core/qto_palette.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr int kLastDrawnCell = 401;  // the last segment runs just past the right edge

// The scale maximum is read from the lblMax caption's text, so the curves follow whatever that
// label shows at the time.
SpectrumInputs inputsOf(const QtoData& d, const QtoWindowPort& port) {
    return {d.mixture.Comp_Number, d.fit.Distr_Type, textToNumber(port.caption("lblMax")), d.ages.N_Crystals};
}

// One segment from cell k-1 to cell k, so k must be at least 1.
Stroke segment(const SpeCurve& c, int k, Pen pen) {
    const size_t i = static_cast<size_t>(k);
    return Stroke{{{static_cast<double>(k - 1), c[i - 1]}, {static_cast<double>(k), c[i]}}, pen};
}

// Curve 1 goes out as one polyline, and with fewer than two components nothing more is added.
// Otherwise each cell gets its component 2 segment, its component 3 segment when there are three
// components, and its sum segment, so these strokes interleave cell by cell. The sum always adds
// all three curves.
void addModel(std::vector<Stroke>& out, const SpeCurve& c1, const SpeCurve& c2, const SpeCurve& c3, short compNumber,
              Pen first, Pen component, Pen total) {
    Stroke curve1{{}, first};
    for (int k = 0; k <= kLastDrawnCell; ++k) curve1.points.push_back({static_cast<double>(k), c1[static_cast<size_t>(k)]});
    out.push_back(std::move(curve1));
    if (compNumber < 2) return;
    SpeCurve sum{};
    for (size_t i = 0; i < sum.size(); ++i) sum[i] = c1[i] + c2[i] + c3[i];
    for (int k = 1; k <= kLastDrawnCell; ++k) {
        out.push_back(segment(c2, k, component));
        if (compNumber == 3) out.push_back(segment(c3, k, component));
        out.push_back(segment(sum, k, total));
    }
}

}  // namespace

std::vector<Stroke> spectrumCurves(const Model_Spectra& s, short compNumber, bool userLines, bool fittedLines) {
    std::vector<Stroke> out;
    const Pen grey{kUserComponents, 1};
    const Pen fore{std::nullopt, 1};
    if (userLines)
        addModel(out, s.Spe_Pu_Curve_1, s.Spe_Pu_Curve_2, s.Spe_Pu_Curve_3, compNumber, compNumber < 2 ? fore : grey,
                 grey, fore);
    if (fittedLines) {
        const Pen cyan{kSimplexComponents, 1};
        addModel(out, s.Spe_Ps_Curve_1, s.Spe_Ps_Curve_2, s.Spe_Ps_Curve_3, compNumber, cyan, cyan,
                 Pen{kSimplexSum, 2});
    }
    return out;
}

void frmQTO::SP_calc_USER(const QtoData& d, FrmQtoState& w, const QtoWindowPort& port) {
    if (d.diagram.Show_Spectrum == 0) return;
    computeUserCurves(w.spectra, inputsOf(d, port), readUserParameters(port));
}

void frmQTO::SP_calc_SIMPLEX(const QtoData& d, FrmQtoState& w, const QtoWindowPort& port) {
    computeSimplexCurves(w.spectra, inputsOf(d, port), readFittedParameters(port));
}

void frmQTO::Plot_Spe(const QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    // Only the value 1 draws anything, while SP_calc_USER skips its work only at 0.
    if (d.diagram.Show_Spectrum != 1) return;
    Surface* spe = port.surface("pictSPE");
    if (spe) spe->cls();
    if (Surface* strip = port.surface("pictVertBar")) strip->cls();

    SP_calc_USER(d, w, port);
    const bool fitShown = port.isVisible("cmdClear");
    // Without a shown fit or its lines, the fitted curves are cleared before the common scaling.
    if (fitShown && d.diagram.Spe_Ps_Lines == 1)
        SP_calc_SIMPLEX(d, w, port);
    else
        clearSimplexCurves(w.spectra);
    // Without a height to scale to (no grains, every share 0) no curve is drawn.
    const bool scaled = scaleToCommonHeight(w.spectra);

    // The bars are drawn even when pictSPE is missing or nothing could be scaled, and always
    // before the curves.
    if (d.diagram.Spe_Data_Bars == 1) Plot_Bar(d, w, port);
    if (!spe || !scaled) return;
    for (const Stroke& st : spectrumCurves(w.spectra, d.mixture.Comp_Number, d.diagram.Spe_Pu_Lines == 1,
                                           d.diagram.Spe_Ps_Lines == 1 && fitShown))
        drawStroke(*spe, st);
}

}  // namespace ft::qto
