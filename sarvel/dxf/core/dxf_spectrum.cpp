// The age spectrum in the drawing: box and age axis shared with the histogram, the
// sample's curves with the fixed reference spectrum, the second sample's and the
// chi-square group's curves. Columns and logarithmic grid positions come from the
// screen spectrum's geometry.
#include <cmath>

#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/dxf/core/screen_values.h"
#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_geometry.h"

namespace ft {

namespace {

using dxf::DxfError;
using dxf::Vertex;

constexpr double kLabelsPerTwip = 1.0 / 55;
constexpr double kColumnsPerUnit = 3;  // 400 plot columns over the box width
constexpr int kColumns = 400;

struct SpectrumBox {
    double x0 = 0, w = 0, y0 = 0, h = 0;
    int oldSide = 0;
    // Column k (0..400 and beyond) of the plot.
    double x(double k) const { return oldSide == 1 ? x0 + w - k / kColumnsPerUnit : x0 + k / kColumnsPerUnit; }
    bool hasColumns() const { return oldSide == 0 || oldSide == 1; }
};

SpectrumBox boxOf(const DxfExport& e) {
    const DXF_Layout& l = e.layout;
    return {double(l.DXF_Spe_X0), l.DXF_Spe_W, l.DXF_Spe_Y0, l.DXF_Bar_H, e.a.settings.Spe_Old_Side};
}

void startMark(DxfExport& e) { e.w.line({"0", "100"}, {"0.0001", "100"}); }

// A running sum's scale: its total reaches 220; a zero total cannot be drawn.
CurveY cumulativeScale(const SpectrumCurve& cum) {
    const auto y = cumulativeY(cum);
    if (!y) throw DxfError("a cumulative curve has no total");
    return *y;
}

// One curve of 400 vertices; an old side other than 0 and 1 gives no vertices.
template <class VertexOf>
void curve(DxfExport& e, const SpectrumBox& b, int colour, VertexOf vertexOf) {
    std::vector<Vertex> v;
    if (b.hasColumns())
        for (int k = 1; k <= kColumns; ++k) v.push_back(vertexOf(k));
    e.w.polyline(colour, v);
}

// The curves of one sample, on the axis of the main window's spectrum.
void curves(DxfExport& e, const SpectrumCurve& density, const SpectrumCurve& cum, int colour, bool withFixed) {
    Adatok1& a = e.a;
    const SpectrumBox b = boxOf(e);
    const int mode = a.settings.Spe_Mode;
    const bool dens = mode == 0 || mode == 2, cumul = mode == 1 || mode == 2;
    if (a.settings.Spe_Log == 0) {
        const double m = dxf::spectrumAxisMaximum(e.port);
        if (withFixed) {
            // The tick at the age of equal densities hangs 4 units from the top edge.
            const auto tick = unitRatioTick(a.stats.Unit_Ratio_Age, m);
            if (!tick) throw DxfError("the spectrum has no axis maximum");
            const double xm = b.x(tick->x1), top = b.y0 + 200 / 2.6;
            e.w.polyline(dxf::kUnitRatioTick, {{xm, top}, {xm, b.y0 + b.h - 4}, {xm, top}});
        }
        const Fixed_Spectrum& f = a.fixedSpectrum;
        const bool fixed = withFixed && f.Fix_N > 0;
        // The fixed curve is stretched from its own axis maximum to the current one.
        const double r = f.Fix_Scale_Max / m;
        const auto fixedX = [&](int k) { return b.oldSide == 1 ? b.x0 + b.w - k * r / 3 : b.x0 + k * r / 3; };
        if (dens) curve(e, b, colour, [&](int k) { return Vertex{b.x(k), b.y0 + density[k] / 3}; });
        if (dens && fixed)
            curve(e, b, dxf::kFixedSpectrum, [&](int k) { return Vertex{fixedX(k), b.y0 + f.Fix_Curve[k] / 3}; });
        if (cumul) {
            const CurveY y = cumulativeScale(cum);
            curve(e, b, colour, [&](int k) { return Vertex{b.x(k), b.y0 + y(cum[k]) / 3}; });
        }
        if (cumul && fixed) {
            const CurveY y = cumulativeScale(f.Fix_Cum);
            curve(e, b, dxf::kFixedSpectrum, [&](int k) { return Vertex{fixedX(k), b.y0 + y(f.Fix_Cum[k]) / 3}; });
        }
    } else if (a.settings.Spe_Log == 1) {
        SpectrumAxisView view;
        view.axisMax = dxf::spectrumAxisMaximum(e.port);
        view.curveMax = a.spectrum.Spe_Scale_Max;
        view.logMin = a.speOptions.Spe_Log_Min;
        view.boxWidth = dxf::scaleWidth(e.port, "pictSPE", a);
        // Column k reads the grid at the nearest position (halves to the even one).
        const std::vector<LogColumn> cols = logColumns(view);
        if (cols.size() < std::size_t(kColumns)) throw DxfError("the logarithmic axis has no extent");
        const auto g = [&](int k) { return cols[std::size_t(k - 1)].p2; };
        if (dens) curve(e, b, colour, [&](int k) { return Vertex{b.x(k), b.y0 + density[g(k)] / 3}; });
        if (cumul) {
            const CurveY y = cumulativeScale(cum);
            curve(e, b, colour, [&](int k) { return Vertex{b.x(k), b.y0 + y(cum[g(k)]) / 3}; });
        }
    }
}

}  // namespace

namespace DXF_export {

void DXF_SP_scale(DxfExport& e) {
    const Adatok1& a = e.a;
    const SpectrumBox b = boxOf(e);
    const double t = e.layout.DXF_Text_H;
    startMark(e);
    const double top = b.y0 + 200 / 2.6;
    e.w.polyline(dxf::kPlain, {{b.x0, b.y0}, {b.x0, top}, {b.x0 + b.w, top}, {b.x0 + b.w, b.y0}, {b.x0, b.y0}});

    const auto label = [&](const char* name, double axisEnd) {
        const double w = dxf::widthTwips(e.port, name);
        e.w.text(dxf::kPlain, {axisEnd - w * kLabelsPerTwip, -8.0}, t, e.port.caption(name));
    };
    if (b.oldSide == 0) {
        label("lblSpe1", b.x0);
        label("lblSpe3", b.x0 + b.w);
    } else if (b.oldSide == 1) {
        label("lblSpe3", b.x0);
        label("lblSpe1", b.x0 + b.w);
    }
    if (a.settings.Spe_Log == 0) label("lblSpe10", b.x0 + b.w / 2);

    if (a.settings.Spe_Log == 0) {
        // Linear ticks are symmetric: not mirrored.
        for (double y : {b.y0, 0.0})
            for (int k = 0; k <= 10; ++k) {
                const double x = b.x0 + b.w * k / 10;
                e.w.line({x, y}, {x, y - 2});
            }
    } else if (a.settings.Spe_Log == 1 && b.hasColumns()) {
        const double m = dxf::spectrumAxisMaximum(e.port);
        const double logMin = a.speOptions.Spe_Log_Min;
        if (!(logMin > 0) || logMin == m) throw DxfError("the logarithmic axis has no extent");
        // The strip spans 401 columns with old ages on the right, 400 when mirrored.
        const double s = dxf::scaleWidth(e.port, "pictSPscale", a);
        for (const LogTick& tick : logAxisTicks(logMin, m, s)) {
            const double x = b.oldSide == 1 ? b.x0 + b.w - b.w * tick.x / 400 : b.x0 + b.w * tick.x / 400;
            e.w.line({x, b.y0}, {x, b.y0 - 1.5}, dxf::kPlain);
            e.w.line({x, 0.0}, {x, -1.5}, dxf::kPlain);
            if (!tick.decade) continue;
            const double len = tick.age == 10 ? 2 : 3;
            e.w.line({x, b.y0}, {x, b.y0 - len}, dxf::kPlain);
            e.w.line({x, 0.0}, {x, -len}, dxf::kPlain);
        }
    }
}

void DXF_SP_plot(DxfExport& e) {
    startMark(e);
    const Spectrum_Model& s = e.a.spectrum;
    curves(e, s.Spe_Curve, s.Spe_Cum, dxf::kPlain, true);
}

void DXF_SP_SECOND(DxfExport& e) {
    const Spectrum_Model& s = e.a.spectrum;
    curves(e, s.Spe_Curve_2, s.Spe_Cum_2, dxf::kSecondFile, false);
}

void DXF_SP_CHIpass(DxfExport& e) {
    const SpectrumBox b = boxOf(e);
    // The size of the group whose curves are drawn, as the spectrum's legend shows it.
    e.w.text(dxf::kChiSquare, {b.x0 + 2, b.y0 + b.h - 6}, double(e.layout.DXF_Text_H), e.port.caption("lblSP(3)"));
    const Spectrum_Model& s = e.a.spectrum;
    curves(e, s.Chi_Curve, s.Chi_Cum, dxf::kChiSquare, false);
}

}  // namespace DXF_export

}  // namespace ft
