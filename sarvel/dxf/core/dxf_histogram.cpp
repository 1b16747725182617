// The bar histogram under the drawing's age spectrum: box, count axis, the sample's
// bars and the second sample's outlines, on the main window's age axis.
#include <cmath>

#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/dxf/core/screen_values.h"
#include "sarvel/main_window/core/bar_histogram.h"

namespace ft {

namespace {

using dxf::DxfError;
using dxf::Vertex;

constexpr double kShortTick = 1.5;
constexpr double kLongTick = 3;
constexpr double kLabelsPerTwip = 1.0 / 55;  // label widths, twips to drawing units

// Old ages on the left mirror every bar edge in the box.
struct BarAxis {
    double x0 = 0, w = 0;
    bool mirrored = false;
    double place(double x) const { return mirrored ? x0 + w - (x - x0) : x; }
};

void bar(DxfExport& e, const BarAxis& axis, double xl, double xr, double h) {
    xl = axis.place(xl);
    xr = axis.place(xr);
    e.w.solid(e.layout.DXF_Bar_Colour, {xl, h}, {xr, h}, {xl, 0.0}, {xr, 0.0});
}

}  // namespace

namespace DXF_export {

void DXF_BAR_frame(DxfExport& e) {
    const DXF_Layout& l = e.layout;
    const double x0 = l.DXF_Spe_X0, h = 200 / 2.6;
    e.w.polyline(dxf::kPlain, {{x0, 0.0}, {x0, h}, {x0 + l.DXF_Spe_W, h}, {x0 + l.DXF_Spe_W, 0.0}, {x0, 0.0}});
}

void DXF_BAR_plot(DxfExport& e) {
    Adatok1& a = e.a;
    DXF_Layout& l = e.layout;
    Bar_Histogram& b = a.bars;
    l.DXF_Bar_Colour = a.calibration.Mineral_Name == "Zircon" ? dxf::kZirconBars : dxf::kBars;

    // The counts are scaled to the largest one: an empty histogram has no scale.
    const int largest = b.Bar_Max_Count;
    if (largest <= 0) throw DxfError("the histogram has no bars");
    const double x0 = l.DXF_Spe_X0, boxH = l.DXF_Bar_H, textH = l.DXF_Text_H;
    const double labelShift = dxf::widthTwips(e.port, "lblBARside") * kLabelsPerTwip;
    for (const CountTick& t : countScale(largest, boxH)) {
        e.w.line({x0, t.y}, {x0 - kShortTick, t.y}, dxf::kPlain);
        if (t.count > 0 && t.full) {
            e.w.line({x0, t.y}, {x0 - kLongTick, t.y}, dxf::kPlain);
            e.w.text(dxf::kPlain, {x0 - labelShift - 8, t.y - 2}, textH, dxf::numberLine(t.count));
        }
    }
    if (largest < 10)
        e.w.text(dxf::kPlain, {x0 - labelShift - 4, 0.9 * boxH - 2}, textH, dxf::numberLine(largest));

    const int oldSide = a.settings.Spe_Old_Side;
    const BarAxis axis{x0, l.DXF_Spe_W, oldSide == 1};
    const double m = dxf::spectrumAxisMaximum(e.port);
    const double classWidth = a.settings.Bar_Width;
    if (!(classWidth > 0)) throw DxfError("the histogram has no class width");
    if (a.settings.Spe_Log == 0) {
        // The main window's bar edges lie at age / M * SW; the drawing takes a third.
        const double sw = dxf::scaleWidth(e.port, "pictBAR", a);
        const auto sample = linearBars(b.Bar_Counts, largest, classWidth, m, sw, boxH);
        for (const BarBox& s : sample) bar(e, axis, x0 + s.box.x1 / 3, x0 + s.box.x2 / 3, s.box.y2);
        for (const BarBox& s : linearBars(b.Bar_Counts_2, largest, classWidth, m, sw, boxH)) {
            if (s.count <= 0) continue;
            const double xl = axis.place(x0 + s.box.x1 / 3), xr = axis.place(x0 + s.box.x2 / 3);
            e.w.polyline(dxf::kSecondFile, {{xl, 0.0}, {xl, s.box.y2}, {xr, s.box.y2}, {xr, 0.0}, {xl, 0.0}});
        }
    } else if (a.settings.Spe_Log == 1) {
        const double logMin = a.speOptions.Spe_Log_Min;
        if (!(logMin > 0) || logMin == m) throw DxfError("the logarithmic axis has no extent");
        // Bar edges in the tick strip's units (0..SW), a 400th of W each.
        const double sw = dxf::scaleWidth(e.port, "pictSPscale", a);
        a.spectrum.Tick_X = 0;
        b.Tick_X_Prev = 0;
        for (const BarBox& s : logBars(b.Bar_Counts, largest, classWidth, logMin, m, sw, boxH)) {
            bar(e, axis, x0 + s.box.x1 * l.DXF_Spe_W / 400, x0 + s.box.x2 * l.DXF_Spe_W / 400, s.box.y2);
            a.spectrum.Tick_X = s.box.x2;
            b.Tick_X_Prev = s.box.x2;
        }
    }
}

}  // namespace DXF_export

}  // namespace ft
