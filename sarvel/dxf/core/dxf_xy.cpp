// The X-Y plot in the drawing's square box and the legend of the distinction of grains.
// Which grains are drawn and as what comes from the screen plot's model; sizes and
// colours are the drawing's own.
#include <cmath>

#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/dxf/core/screen_values.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

using dxf::DxfError;

constexpr double kLabelsPerTwip = 1.0 / 55;
constexpr double kArmShare = 0.7;     // error arms and markers: 0.7 of the screen's sizes
constexpr double kSecondShare = 0.3;  // second-sample rectangles: 0.3 of the error arms
constexpr int kRegressionSteps = 500;

struct XYBox {
    double x0 = 0, y0 = 0, s = 0;
    double w = 0, v = 0;  // axis maxima
};

// The value of an axis as the skip rule reads it: a text by its leading number.
double axisValue(const Value& v) { return v.toNumber(); }

void errorCross(DxfExport& e, int colour, double x, double y, double ex, double ey) {
    e.w.line({x - ex, y}, {x + ex, y}, colour);
    e.w.line({x, y - ey}, {x, y + ey}, colour);
}

void marker(DxfExport& e, int colour, double x, double y, double mw, double mh) {
    e.w.solid(colour, {x - mw, y + mh}, {x + mw, y + mh}, {x - mw, y - mh}, {x + mw, y - mh});
}

void grainSymbol(DxfExport& e, int i, const XY_Point_Scratch& p) {
    Adatok1& a = e.a;
    const double x = p.XY_Pt_X, y = p.XY_Pt_Y, ex = p.XY_Pt_Err_X, ey = p.XY_Pt_Err_Y;
    const double mw = p.XY_Mark_W, mh = p.XY_Mark_H;
    const float reject = a.grains.Reject_Flag[i];
    if (reject != 0 && reject != 1) return;
    switch (classifyXYGrain(a, i)) {
    case XYGrainClass::Deselected:
        e.w.line({x - mw, y - mh}, {x + mw, y + mh}, dxf::kDeselected);
        e.w.line({x - mw, y + mh}, {x + mw, y - mh}, dxf::kDeselected);
        return;
    case XYGrainClass::SecondFile: {
        const double q = kSecondShare * ex, r = kSecondShare * ey;
        e.w.polyline(dxf::kSecondFile, {{x - q, y - r}, {x - q, y + r}, {x + q, y + r}, {x + q, y - r}, {x - q, y - r}});
        return;
    }
    case XYGrainClass::Plain: return errorCross(e, dxf::kPlain, x, y, ex, ey);
    case XYGrainClass::BelowCut: return errorCross(e, dxf::kBelowCut, x, y, ex, ey);
    case XYGrainClass::AtOrAboveCut: return marker(e, dxf::kFromCut, x, y, mw, mh);
    case XYGrainClass::Population: return marker(e, dxf::kPopulation, x, y, mw, mh);
    case XYGrainClass::Rest: return errorCross(e, dxf::kRest, x, y, ex, ey);
    case XYGrainClass::NotDrawn: return;
    }
}

void originLine(DxfExport& e, const XYBox& b) {
    const auto ratio = xyOriginSlope(e.a.xyData.XY_Sum_X, e.a.xyData.XY_Sum_Y);
    if (!ratio) throw DxfError("the origin line has no slope");
    const double k = (b.w / b.v) * *ratio;
    if (k < 1) {
        e.w.line({b.x0, b.y0}, {b.x0 + b.s, b.y0 + b.s * k}, dxf::kXYLines);
        return;
    }
    e.xy.XY_Line_End_X = b.x0 + b.s / k;
    e.w.line({b.x0, b.y0}, {e.xy.XY_Line_End_X, b.y0 + b.s}, dxf::kXYLines);
}

// The regression line cut at the box in steps of S/500: from where it first lies above
// the bottom to where it first passes the top (or to the right side).
void regressionLine(DxfExport& e, const XYBox& b) {
    const double wT = textToNumber(e.port.caption("lblX"));
    const double vT = textToNumber(e.port.caption("lblY"));
    if (!(vT != 0) || !std::isfinite(wT) || !std::isfinite(vT)) throw DxfError("the X-Y axes have no maximum");
    const XY_Plot_Data& d = e.a.xyData;
    const auto r = [&](double x) { return d.XY_Regr_B * x * wT / vT + b.s * d.XY_Regr_A / vT; };
    std::optional<double> xs, xe;
    for (int j = 0; j <= kRegressionSteps && (!xs || !xe); ++j) {
        const double x = b.s * j / kRegressionSteps;
        if (!xs && r(x) > 0) xs = x;
        if (!xe && r(x) > b.s) xe = x;
    }
    // A line that never rises above the bottom cannot be drawn inside the box.
    if (!xs) return;
    if (!xe) xe = b.s;
    e.w.line({b.x0 + *xs, b.y0 + r(*xs)}, {b.x0 + *xe, b.y0 + r(*xe)}, dxf::kXYLines);
}

}  // namespace

namespace DXF_export {

void DXF_XY_plot(DxfExport& e) {
    Adatok1& a = e.a;
    const DXF_Layout& l = e.layout;
    const double h = l.DXF_Text_H;
    XYBox b{double(l.DXF_XY_X0), double(l.DXF_XY_Y0), double(l.DXF_XY_Size), 0, 0};
    const auto width = [&](const char* label) { return dxf::widthTwips(e.port, label); };
    const auto leftOfBox = [&](const char* label) {
        return dxf::Num::single(-2.0f * static_cast<float>(width(label)) / 55.0f - 4.0f);
    };
    e.w.text(dxf::kPlain, {leftOfBox("lblYrizsa"), b.y0 + b.s / 2 - 2}, h, e.port.caption("lblYrizsa"));
    e.w.text(dxf::kPlain, {b.x0 + b.s / 2 - width("lblXrizsa") * kLabelsPerTwip, b.y0 - 8}, h,
             e.port.caption("lblXrizsa"));
    e.w.text(dxf::kPlain, {leftOfBox("lblY"), b.y0 + b.s - 2}, h, e.port.caption("lblY"));
    e.w.text(dxf::kPlain, {b.x0 + b.s - width("lblX") * kLabelsPerTwip, b.y0 - 8}, h, e.port.caption("lblX"));

    e.w.polyline(dxf::kPlain, {{b.x0, b.y0}, {b.x0, b.y0 + b.s}, {b.x0 + b.s, b.y0 + b.s}, {b.x0 + b.s, b.y0}, {b.x0, b.y0}});
    for (int k = 0; k <= 10; ++k) {
        const double t = b.s * k / 10;
        e.w.line({b.x0 - 2, b.y0 + t}, {b.x0, b.y0 + t});
        e.w.line({b.x0 + t, b.y0 - 2}, {b.x0 + t, b.y0});
    }

    // The axis maxima are the scale of the screen's plot box.
    if (const Surface* s = e.port.surface("pictXY")) {
        b.w = std::abs(s->scale().width);
        b.v = std::abs(s->scale().height);
    }
    if (!(b.w > 0) || !(b.v > 0)) throw DxfError("the X-Y axes have no maximum");
    const XY_Plot_Data& d = a.xyData;
    XY_Point_Scratch& p = e.xy;
    for (int i = 1; i <= a.grains.N_Crystals && i <= kMaxGrains; ++i) {
        const double vx = axisValue(d.XY_Val_X[i]), vy = axisValue(d.XY_Val_Y[i]);
        if (isAbsent(d.XY_Val_X[i]) || isAbsent(d.XY_Val_Y[i]) || vx == 0 || vy == 0) continue;
        if (vx > b.w || vy > b.v) continue;
        p.XY_Pt_X = b.x0 + b.s * vx / b.w;
        p.XY_Pt_Y = b.y0 + b.s * vy / b.v;
        p.XY_Pt_Err_X = kArmShare * b.s * d.XY_Err_X[i] / b.w;
        p.XY_Pt_Err_Y = kArmShare * b.s * d.XY_Err_Y[i] / b.v;
        p.XY_Mark_W = kArmShare * b.s * d.XY_Unit_X / b.w;
        p.XY_Mark_H = kArmShare * b.s * d.XY_Unit_Y / b.v;
        e.xyPlaced = true;
        grainSymbol(e, i, p);
    }
    if (a.xyOptions.XY_Origin_Line == 1) originLine(e, b);
    if (a.xyOptions.XY_Regr_Line == 1) regressionLine(e, b);
}

void DXF_DISTINCTION_legend(DxfExport& e) {
    const XY_Distinction_Rule& rule = e.a.xyRule;
    const DXF_Layout& l = e.layout;
    const double y0 = l.DXF_XY_Y0, s = l.DXF_XY_Size, h = l.DXF_Text_H;
    const double yc = y0 - 2.8 * s / 10;
    // Sizes of the last grain of this export's X-Y plot; without one, those the plot
    // gives a grain with the screen's symbol sizes (arms 1/40, markers 1/80 of an axis).
    XY_Point_Scratch p = e.xy;
    if (!e.xyPlaced) {
        p.XY_Pt_Err_X = p.XY_Pt_Err_Y = kArmShare * s / 40;
        p.XY_Mark_W = p.XY_Mark_H = kArmShare * s / 80;
    }
    const double ex = p.XY_Pt_Err_X, ey = p.XY_Pt_Err_Y, mw = p.XY_Mark_W, mh = p.XY_Mark_H;
    if (rule.XY_Distinction == 1) {
        e.w.text(dxf::kPlain, {0.0, y0 - 2 * s / 10}, h, "Distinction according to value: " + rule.XY_Distinct_Par);
        e.w.text(dxf::kPlain, {0.5 * s / 10, y0 - 3 * s / 10}, h,
                 "    < " + generalNumber(rule.XY_Cut_Value) + " < ");
        e.w.line({-ex, yc}, {ex, yc}, dxf::kBelowCut);
        e.w.line({0.0, yc - ey}, {0.0, yc + ey}, dxf::kBelowCut);
        const double xm = 2.8 * s / 10;
        marker(e, dxf::kFromCut, xm, yc, mw, mh);
    } else if (rule.XY_Distinction == 2) {
        e.w.text(dxf::kPlain, {0.0, y0 - 2 * s / 10}, h, "Distinction according to property: " + rule.XY_Distinct_Prop);
        e.w.text(dxf::kPlain, {0.5 * s / 10, y0 - 3 * s / 10}, h, "    = " + rule.XY_Distinct_Value);
        marker(e, dxf::kPopulation, 0.0, yc, mw, mh);
    }
}

}  // namespace DXF_export

}  // namespace ft
