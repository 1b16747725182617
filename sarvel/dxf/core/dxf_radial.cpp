// The radial plot in the drawing: frame and arc, captions, the standardised and
// relative-error scales, grain symbols and numbers, and the age labels on the arc. The
// places come from the screen plot's radial geometry; the symbols and colours are the
// drawing's own.
#include <algorithm>
#include <cmath>
#include <string>

#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/main_window/core/radial_geometry.h"
#include "sarvel/main_window/core/radial_model.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

using dxf::DxfError;
using dxf::Num;
using dxf::Vertex;

// The arc is written with this angle factor, so its ends miss the frame corners by
// less than two ten-thousandths of a unit.
constexpr double kDegree = 3.14159 / 180;
constexpr double kLabelGap = 6;         // units at least between two relative-error labels
constexpr double kErrorLabelShare = 2.5;  // label widths left of a grain's point

void requireScales(const Radial_Model& m) {
    if (!(m.RAD_X_Max > 0) || !(m.RAD_Y_Range > 0)) throw DxfError("the radial plot has no scale");
}

void cross(DxfExport& e, int colour, double x, double y, double p) {
    RadialSymbol s;
    s.kind = RadialSymbolKind::Cross;
    s.half = p;
    for (const Segment& g : symbolSegments(s, {x, y})) e.w.line({g.x1, g.y1}, {g.x2, g.y2}, colour);
}

void diagonalCross(DxfExport& e, int colour, double x, double y, double p) {
    RadialSymbol s;
    s.kind = RadialSymbolKind::DiagonalCross;
    s.half = p;
    for (const Segment& g : symbolSegments(s, {x, y})) e.w.line({g.x1, g.y1}, {g.x2, g.y2}, colour);
}

void squareOutline(DxfExport& e, int colour, double x, double y, double q) {
    e.w.polyline(colour, {{x - q, y + q}, {x + q, y + q}, {x + q, y - q}, {x - q, y - q}, {x - q, y + q}});
}

void filledSquare(DxfExport& e, int colour, double x, double y, double h) {
    e.w.solid(colour, {x - h, y + h}, {x + h, y + h}, {x - h, y - h}, {x + h, y - h});
}

// The symbol of grain i at (x, y): rejected grains first, then the two samples, then the
// distinction of grains.
void grainSymbol(DxfExport& e, int i, double x, double y) {
    Adatok1& a = e.a;
    const double p = a.radOptions.RAD_Point_Size;
    const int first = a.second.N_Crystals_First;
    XY_Distinction_Rule& rule = a.xyRule;
    if (a.grains.Reject_Flag[i] == 1) return filledSquare(e, dxf::kDeselected, x, y, p / 2);
    if (first >= 1 && i <= first) return cross(e, dxf::kPlain, x, y, p);
    if (first >= 1) return squareOutline(e, dxf::kSecondFile, x, y, 0.7 * p);
    switch (rule.XY_Distinction) {
    case 0:
        switch (a.radOptions.RAD_Symbol) {
        case 0: return cross(e, dxf::kPlain, x, y, p);
        case 1: return diagonalCross(e, dxf::kPlain, x, y, p);
        case 2: return squareOutline(e, dxf::kPlain, x, y, p);
        default: return;
        }
    case 1: {
        const Value& v = rule.XY_Distinct_Data[i];
        if (isAbsent(v)) return;
        if (v.toNumber() < rule.XY_Cut_Value) return cross(e, dxf::kBelowCut, x, y, p);
        return filledSquare(e, dxf::kFromCut, x, y, p / 2);
    }
    case 2:
        rule.XY_Distinct_Tmp = grainProperty(a.grains, rule.XY_Distinct_Prop, i).value_or(Value{});
        if (rule.XY_Distinct_Tmp.toText() == rule.XY_Distinct_Value) return filledSquare(e, dxf::kPopulation, x, y, p / 2);
        return cross(e, dxf::kRest, x, y, p);
    default: return;
    }
}

// Label and mark of an age on the arc, after the screen's ray geometry.
void ageLabel(DxfExport& e, const radial::AgeLabel& l, const Num& text) {
    const double h = e.layout.DXF_Text_H;
    e.w.text(dxf::kPlain, {l.label.x + 3, l.label.y - h / 2}, h, text.line());
    const auto mark = radial::ageMark(l, e.a.settings.RAD_Age_Line);
    if (!mark) return;
    switch (mark->kind) {
    case radial::AgeMarkKind::Tick: e.w.line({l.arc.x, l.arc.y}, {l.label.x, l.label.y}, dxf::kPlain); break;
    case radial::AgeMarkKind::DottedRay: e.w.line({l.label.x, l.label.y}, {"0", "50"}, dxf::kAgeRay); break;
    case radial::AgeMarkKind::SolidRay: e.w.line({l.label.x, l.label.y}, {"0", "50"}, dxf::kPlain); break;
    }
}

}  // namespace

namespace DXF_export {

void DXF_RADIAL_frame(DxfExport& e) {
    e.w.line({"0", "0"}, {"0", "100"}, dxf::kPlain, true);
    e.w.line({"0", "0"}, {"86.60254", "0"});
    e.w.line({"0", "100"}, {"86.60254", "100"});
    e.w.line({"0", "100"}, {"0.0001", "100"});
    std::vector<Vertex> arc;
    for (int k = 60; k <= 120; ++k)
        arc.push_back({radial::kArcRadius * std::sin(k * kDegree), radial::kOriginY + radial::kArcRadius * std::cos(k * kDegree)});
    e.w.polyline(dxf::kPlain, arc);
}

void DXF_RADIAL_captions(DxfExport& e) {
    e.w.text(dxf::kPlain, {"25", "-15"}, "3.5", "Rel. error [%]");
    if (e.port.isVisible("lblRADout")) e.w.text(dxf::kWarning, {"70", "-15"}, "4.2", "Points outside!");
    e.w.text(dxf::kPlain, {"0", "105"}, "3.5",
             "Central value: " + formatPattern(e.a.radial.RAD_Central, "#.0") + " Ma");
}

void DXF_RADIAL_vertScale(DxfExport& e) {
    const Radial_Model& m = e.a.radial;
    requireScales(m);
    const double h = e.layout.DXF_Text_H;
    const double step = 45 / m.RAD_Y_Range;  // units per standardised unit
    for (const radial::YTick& t : radial::yTicks(m.RAD_Y_Range)) {
        if (!(t.y > 0 && t.y < radial::kFrameTop)) continue;
        e.w.line({"-1", t.y}, {"0", t.y});
        // A label closer than 8 units to the label 0 is left out.
        const int k = std::abs(t.value);
        if (k * step < 8 && k > 0) continue;
        e.w.text(dxf::kPlain, {t.value < 0 ? "-8" : "-6", t.y - h / 2}, h, dxf::numberLine(t.value));
    }
}

void DXF_RADIAL_points(DxfExport& e) {
    Adatok1& a = e.a;
    Radial_Model& m = a.radial;
    requireScales(m);
    const double hl = e.layout.DXF_RAD_Label_H;
    for (int i = 1; i <= a.grains.N_Crystals && i <= kMaxGrains; ++i) {
        const Point p = radial::position(m.RAD_X[i], m.RAD_Y[i], m.RAD_X_Max, m.RAD_Y_Range);
        m.RAD_Pt_X = p.x;
        m.RAD_Pt_Y = p.y;
        const double ns = a.grains.Gr_Ns[i];
        if (ns >= 1 && !radial::isOutside(p)) grainSymbol(e, i, p.x, p.y);
        // Every plotted position gets its number, a rejected grain's too.
        if (a.settings.RAD_Labels == 1 && ns > 0.5 && p.y > 0 && p.y < radial::kFrameTop && p.x < radial::kFrameTop) {
            const double w = e.port.labelSizeInBox("lblRL(" + std::to_string(i) + ")", "pictRAD").width;
            e.w.text(dxf::kGrainNumber, {p.x - w / kErrorLabelShare, p.y + 0.7 * hl}, hl, dxf::numberLine(i));
        }
    }
}

void DXF_RADIAL_horScale(DxfExport& e) {
    Radial_Model& m = e.a.radial;
    requireScales(m);
    const double h = e.layout.DXF_Text_H;
    const std::vector<radial::ErrorTick> ticks = radial::errorTicks(m.RAD_X_Max);
    // A label more than 6 units and its own drawn width left of the previous one (of x 90
    // at first), at most ten; each centred under its tick by the width of the number as
    // drawn (the screen's label of the same index may be hidden and empty).
    const auto drawnWidth = [h](int percent) { return dxf::arialWidth(dxf::numberLine(percent), h); };
    const auto labels = radial::placeErrorLabels(ticks, [&](int, const std::string& text) {
        return std::max(kLabelGap, drawnWidth(std::stoi(text))) / 2;
    });
    m.RAD_Err_Label_Count = 0;
    m.RAD_Last_Err_Label_X = radial::kPrecisionX;
    for (const radial::ErrorTick& t : ticks) {
        if (!t.drawn) continue;
        e.w.line({t.x, "0"}, {t.x, "-3"}, dxf::kPlain);
        for (const radial::ErrorLabel& l : labels) {
            if (l.percent != t.percent) continue;
            e.w.text(dxf::kPlain, {t.x - drawnWidth(t.percent) / 2, -(h + 4)}, h, dxf::numberLine(t.percent));
            m.RAD_Last_Err_Label_X = t.x;
            m.RAD_Err_Label_Count = l.index + 1;
        }
    }
}

void DXF_RADIAL_ageScale(DxfExport& e) {
    Adatok1& a = e.a;
    Radial_Model& m = a.radial;
    requireScales(m);
    if (!(m.RAD_Central > 0)) throw DxfError("the radial plot has no reference age");
    const double h = e.layout.DXF_Text_H;
    if (a.radOptions.RAD_Age_Label_Mode == 0) {
        // The screen's placing (1.2 label heights apart) with a label height of two text
        // heights: 2.4 text heights between two labels.
        const double spacing = 2 * h;
        m.RAD_Age_Label_Count = 0;
        m.RAD_Last_Age_Label_Y = 0;
        for (const radial::AgeLabel& l : radial::placeAutoAgeLabels(
                 m.RAD_Central, m.RAD_X_Max, m.RAD_Y_Range, [&](int, const std::string&) { return spacing; })) {
            ageLabel(e, l, Num(l.age));
            m.RAD_Last_Age_Label_Y = l.label.y;
            ++m.RAD_Age_Label_Count;
        }
    } else if (a.radOptions.RAD_Age_Label_Mode == 1) {
        // Typed labels keep their text.
        for (const radial::AgeLabel& l : radial::placeManualAgeLabels(a.radOptions.RAD_Age_Labels, m.RAD_Central,
                                                                       m.RAD_X_Max, m.RAD_Y_Range,
                                                                       [&](int, const std::string&) { return h; }))
            ageLabel(e, l, l.text.c_str());
    }
}

}  // namespace DXF_export

}  // namespace ft
