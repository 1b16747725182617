/*
 * Builds the cumulative diagram as a list of strokes from the sorted ages and the user and fitted
 * CDF arrays, indexed from 1 to N_Crystals. cumulativeGeometry only computes. Plot_Cumm clears
 * pictQto, writes the distribution's name, gathers the axis maximum, the box size and whether a
 * fit is shown, and draws the strokes in order.
 */
#include "qualto/diagrams/core/cumulative_plot.h"

#include <cmath>

#include "qualto/model/core/component_cdf.h"
#include "qualto/diagrams/core/qto_palette.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

Stroke line(double x1, double y1, double x2, double y2, Pen pen) { return Stroke{{{x1, y1}, {x2, y2}}, pen}; }

}  // namespace

std::vector<Stroke> cumulativeGeometry(const QtoData& d, const CumulativeInputs& in) {
    std::vector<Stroke> out;
    const int n = d.ages.N_Crystals;
    const double m = in.axisMax, w = in.width, h = in.height;
    // NaN fails the first test and infinity the second; both give an empty list.
    if (!(m > 0) || !std::isfinite(m)) return out;
    const Diagram_Options& o = d.diagram;
    const auto& u = d.stats.CDF_User;
    const auto& s = d.stats.CDF_Simplex;
    // Age over axis maximum, times the width: age 50, maximum 200 and width 4000 give x = 1000.
    auto xOf = [&](int i) { return d.ages.Age_Sorted[static_cast<size_t>(i)] / m * w; };
    // Grain N sits at 0.01 * h, just inside the top edge; with N at 0 the loop never runs, so
    // nothing is divided by it.
    auto yOf = [&](int i) { return h - (static_cast<double>(i) / n) * h * 0.99; };
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double x = xOf(i), y = yOf(i);
        if (o.Show_Diff == 1)
            out.push_back(line(x, h - std::fabs(static_cast<double>(i) / n - u[k]) * h, x, h, {kDifference, 2}));
        if (o.Show_ErrorBars == 1) {
            const double e = w * d.ages.Err_Sorted[k] / m;
            out.push_back(line(x - e, y, x + e, y, {kMeasured, 1}));
        } else {
            out.push_back(line(x, y - 0.01 * h, x, y + 0.01 * h, {kMeasured, 3}));
        }
        // The last grain has no next point, so no line leaves it.
        if (i == n) break;
        const double x2 = xOf(i + 1), y2 = yOf(i + 1);
        if (o.Show_DataLines == 1) out.push_back(line(x, y, x2, y2, {kMeasured, 1}));
        // The user model's pen has no colour of its own, only a width.
        out.push_back(line(x, h - u[k] * h, x2, h - u[k + 1] * h, {std::nullopt, 1}));
        if (in.showFit) out.push_back(line(x, h - s[k] * h, x2, h - s[k + 1] * h, {kSimplexModel, 1}));
    }
    return out;
}

void frmQTO::Plot_Cumm(const QtoData& d, QtoWindowPort& port) {
    Surface* s = port.surface("pictQto");
    if (s) s->cls();
    // The label is written even when the box has no surface to draw on.
    port.setCaption("lbl_Dist", d.fit.Distr_Type == kLaplace ? "Laplace" : "Gaussian");
    if (!s) return;
    CumulativeInputs in;
    in.axisMax = textToNumber(port.caption("lblMax"));
    const ControlBounds b = port.controlBounds("pictQto");
    in.width = b.width, in.height = b.height;
    in.showFit = port.isVisible("lblSIMP2m") && textToNumber(port.caption("lblSIMP2m")) > 0;
    for (const Stroke& st : cumulativeGeometry(d, in)) drawStroke(*s, st);
}

}  // namespace ft::qto
