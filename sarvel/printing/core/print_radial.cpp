// The printed radial plot in its own scale (x -10..120, y -20..110 over the square
// radial box): cursor rays, captions, frame and arc, the standardised-estimate and
// relative-error scales, one symbol per grain and the ages on the arc, placed by the
// screen plot's radial geometry and the main window's label sizes.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "sarvel/main_window/core/radial_geometry.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/element_name.h"
#include "sarvel/printing/core/print_procedures.h"

namespace ft::frmPrint {

namespace {

constexpr const char* kRadialBox = "pictRAD";
constexpr int kLastAgeLabel = 9;  // lblRAD(0..9)
constexpr double kErrorLabelGap = 8;  // units at least between two relative-error labels

// The size of the screen label of that array and index, measured in the radial box's units.
BoxExtent labelSize(const PrintWork& w, const char* array, int k) {
    return w.port.labelSizeInBox(elementName(array, k), kRadialBox);
}

void ray(PrintWork& w, double dx, double dy) {
    // A zero component, or a product that is not a number, draws no ray.
    if (!(std::fabs(dx * dy) > 0)) return;
    const Point end = radial::onRay({dx, dy}, radial::kArcRadius);
    w.s.line(end.x, end.y, radial::kOriginX, radial::kOriginY, BoxKind::Line, palette::kPrintedCursor);
}

// A plus sign of half-size h, in the given colour or, when none is given, in the pen colour in
// force.
void upright(PrintWork& w, double x, double y, double h, std::optional<Rgb> colour) {
    if (colour) {
        w.s.line(x - h, y, x + h, y, BoxKind::Line, *colour);
        w.s.line(x, y - h, x, y + h, BoxKind::Line, *colour);
    } else {
        w.s.lineFore(x - h, y, x + h, y, BoxKind::Line);
        w.s.lineFore(x, y - h, x, y + h, BoxKind::Line);
    }
}

void diagonal(PrintWork& w, double x, double y, double h, std::optional<Rgb> colour) {
    if (colour) {
        w.s.line(x - h, y - h, x + h, y + h, BoxKind::Line, *colour);
        w.s.line(x - h, y + h, x + h, y - h, BoxKind::Line, *colour);
    } else {
        w.s.lineFore(x - h, y - h, x + h, y + h, BoxKind::Line);
        w.s.lineFore(x - h, y + h, x + h, y - h, BoxKind::Line);
    }
}

// Rejected grains first, then the two samples, then the distinction of grains.
void grainSymbol(PrintWork& w, int i, double x, double y) {
    Adatok1& a = w.a;
    const double P = a.radOptions.RAD_Point_Size;
    const int first = a.second.N_Crystals_First;
    XY_Distinction_Rule& rule = a.xyRule;
    const std::size_t k = std::size_t(i);
    // Rejection is checked first, so a rejected grain always gets the half-size diagonal cross,
    // whatever its file or distinction.
    if (a.grains.Reject_Flag[k] == 1) return diagonal(w, x, y, P / 2, palette::kDeselected);
    // With two files joined, grains 1..first belong to the first file and later ones to the
    // second. The distinction rules below apply only when first is below 1.
    if (first >= 1 && i <= first) return upright(w, x, y, P, std::nullopt);
    if (first >= 1) {
        foreColor(w, palette::kSecondFile);
        w.s.lineFore(x - 0.7 * P, y - 0.7 * P, x + 0.7 * P, y + 0.7 * P, BoxKind::Box);
        return foreColor(w, kInk);
    }
    switch (rule.XY_Distinction) {
    case 0:
        switch (a.radOptions.RAD_Symbol) {
        case 0: return upright(w, x, y, P, std::nullopt);
        case 1: return diagonal(w, x, y, P, std::nullopt);
        case 2: return w.s.lineFore(x - P, y - P, x + P, y + P, BoxKind::Box);
        default: return;
        }
    case 1: {
        const Value& v = rule.XY_Distinct_Data[k];
        if (isAbsent(v)) return;
        // An absent value draws nothing. A value below the cut gets a coloured plus; one at or
        // above it gets a filled square of half-side 0.6P.
        if (v.toNumber() < rule.XY_Cut_Value) return upright(w, x, y, P, palette::kBelowCut);
        const double h = 0.6 * P;
        return w.s.line(x - h, y - h, x + h, y + h, BoxKind::FilledBox, palette::kFromCut);
    }
    case 2: {
        // When grainProperty yields nothing, XY_Distinct_Tmp keeps the previous grain's value and
        // this grain is judged by it. The text must match exactly.
        if (auto prop = grainProperty(a.grains, rule.XY_Distinct_Prop, i)) rule.XY_Distinct_Tmp = *prop;
        if (rule.XY_Distinct_Tmp.toText() != rule.XY_Distinct_Value) return upright(w, x, y, P, palette::kRest);
        const double h = 0.6 * P;
        return w.s.line(x - h, y - h, x + h, y + h, BoxKind::FilledBox, palette::kPrintedPopulation);
    }
    default: return;
    }
}

void ageOnArc(PrintWork& w, const radial::AgeLabel& l, const std::string& text) {
    textAt(w, l.left, l.top, text);
    // No mark means the age text stands alone.
    const auto mark = radial::ageMark(l, w.a.settings.RAD_Age_Line);
    if (!mark) return;
    const Segment& s = mark->line;
    switch (mark->kind) {
    case radial::AgeMarkKind::Tick: return w.s.lineFore(s.x1, s.y1, s.x2, s.y2, BoxKind::Line);
    case radial::AgeMarkKind::DottedRay:
        w.s.setDrawStyle(LineStyle::Dotted);
        w.s.line(s.x1, s.y1, s.x2, s.y2, BoxKind::Line, palette::kAgeRay);
        // The solid style is restored so that later lines are not dotted.
        return w.s.setDrawStyle(LineStyle::Solid);
    case radial::AgeMarkKind::SolidRay: return w.s.line(s.x1, s.y1, s.x2, s.y2, BoxKind::Line, palette::kAgeRay);
    }
}

}  // namespace

// The grain arrays are indexed 1..N_Crystals, so N_Crystals must lie within 0..kMaxGrains. The y
// range must be at least 1, and the x maximum and central age must be positive.
bool radialInputsUsable(const Adatok1& a) {
    const Radial_Model& m = a.radial;
    return std::isfinite(m.RAD_X_Max) && m.RAD_X_Max > 0 && std::isfinite(m.RAD_Y_Range) && m.RAD_Y_Range >= 1 &&
           std::isfinite(m.RAD_Central) && m.RAD_Central > 0 && a.grains.N_Crystals >= 0 &&
           a.grains.N_Crystals <= kMaxGrains;
}

void F_Print_RADIAL(PrintWork& w) {
    Adatok1& a = w.a;
    Radial_Model& m = a.radial;
    const Print_Layout& p = w.L();

    // Maps the radial box to x -10..120 and y 110..-20; the negative height makes y grow upward.
    // When the page scale starts at 0, page x = Prn_RAD_Left lands on -10, and Prn_RAD_Left +
    // Prn_RAD_Width lands on 120. Any other RAD_Big keeps the current scale.
    if (a.radOptions.RAD_Big == 0 || a.radOptions.RAD_Big == 1) {
        const ScaleRect page = w.s.scale();
        ScaleRect r;
        r.height = page.height * -130 / p.Prn_RAD_Height;
        r.top = 110 + 130 * p.Prn_RAD_Top / p.Prn_RAD_Height;
        r.width = page.width * 130 / p.Prn_RAD_Width;
        r.left = -10 - 130 * p.Prn_RAD_Left / p.Prn_RAD_Width;
        w.s.setScale(r);
    }
    w.s.setDrawWidth(2);
    const Spectrum_Cursors& c = a.cursors;
    // Both the current and the previous cursor rays are drawn, in width 2.
    ray(w, c.RAD_Cut_X, c.RAD_Cut_Y);
    ray(w, c.RAD_Cut_X_Prev, c.RAD_Cut_Y_Prev);

    setFont(w, "Arial", 7, false, false);
    foreColor(w, kInk);
    textAt(w, 2, 98, "Horizontal value: " + w.port.caption("lblRADcentVal") + "  Ma");
    for (const Segment& s : radial::frameLines()) w.s.lineFore(s.x1, s.y1, s.x2, s.y2, BoxKind::Line);
    w.s.arc(radial::kOriginX, radial::kOriginY, radial::kArcRadius, radial::kArcStart, radial::kArcEnd);

    const double R = m.RAD_Y_Range;
    // The ±1 and ±2 marks stand 90/(2R) per unit from the centre line at 50. For example, with
    // R=2, s1=22.5 and s2=45.
    const double s1 = 90 / (2 * R), s2 = 180 / (2 * R);
    const double H = labelSize(w, "lblRY", 1).height;
    // Each label's right edge is placed just left of the axis using the width of the screen's
    // label of that index.
    textAt(w, -2 - labelSize(w, "lblRY", 2).width, 50 + H / 2 - 1, "0");
    // The pair is printed only when it clears the 0 label (more than 8 units) and stays within the
    // box's half-height.
    if (s1 + H / 2 - 1.5 < 50 && s1 > 8) {
        textAt(w, -1 - labelSize(w, "lblRY", 1).width, 50 - s1 + H / 2 - 1.5, "-1");
        textAt(w, -1 - labelSize(w, "lblRY", 3).width, 50 + s1 + H / 2 - 1.5, "1");
    }
    if (s2 + H / 2 - 1.5 < 50 && s2 > 8) {
        textAt(w, -1 - labelSize(w, "lblRY", 0).width, 50 - s2 + H / 2 - 1.5, "-2");
        textAt(w, -1 - labelSize(w, "lblRY", 4).width, 50 + s2 + H / 2 - 1.5, "2");
    }
    // Ticks at -2..2 are drawn only where they fall within 50 of the centre line.
    for (int j = -2; j <= 2; ++j) {
        const double y = 50 + 90.0 * j / (2 * R);
        if (std::fabs(90.0 * j / (2 * R)) < 50) w.s.lineFore(-1, y, 0, y, BoxKind::Line);
    }

    setFont(w, "Arial", 8, false, false);
    foreColor(w, kWarningRed);
    // The warning is printed only when the screen plot showed it.
    if (w.port.isVisible("lblRADout")) textAt(w, 68, -11, "Points outside !");

    for (int i = 1; i <= a.grains.N_Crystals; ++i) {
        const std::size_t k = std::size_t(i);
        // RAD_Pt_X and RAD_Pt_Y keep the last point computed, and they change even for grains that
        // are not shown.
        const Point pt = radial::position(m.RAD_X[k], m.RAD_Y[k], m.RAD_X_Max, m.RAD_Y_Range);
        m.RAD_Pt_X = pt.x;
        m.RAD_Pt_Y = pt.y;
        foreColor(w, kInk);
        setFontSize(w, 7, false, false);
        // A grain is shown only with Gr_Ns of at least 1, a y within 0..100 and an x not beyond
        // 100.
        const bool shown = a.grains.Gr_Ns[k] >= 1 && !(pt.y < 0 || pt.y > 100 || pt.x > 100);
        if (!shown) continue;
        grainSymbol(w, i, pt.x, pt.y);
        if (a.settings.RAD_Labels == 1) {
            foreColor(w, palette::kPrintedGrainNumber);
            // The number sits 3 units left of the point and 7 units above it on this upward y
            // axis.
            numberAt(w, pt.x - 3, pt.y + 7, i);
        }
    }

    setFont(w, "Arial", 8, false, false);
    foreColor(w, kInk);
    // Each label is centred under its tick by the width of the number as printed (the
    // screen's label of the same index may be hidden and empty), and printed only where
    // it stands more than 8 units and its own width left of the label before it.
    const auto printedWidth = [&](double percent) { return w.s.textWidth(numberItem(percent)); };
    const std::vector<radial::ErrorTick> ticks = radial::errorTicks(m.RAD_X_Max);
    const std::vector<radial::ErrorLabel> labels =
        radial::placeErrorLabels(ticks, [&](int, const std::string& text) {
            // Each label claims half its printed width, and never less than half of the 8-unit
            // gap.
            return std::max(kErrorLabelGap, printedWidth(std::stod(text))) / 2;
        });
    // When no label is placed, the record keeps count 0 and x kPrecisionX; otherwise it ends on
    // the last label printed.
    m.RAD_Err_Label_Count = 0;
    m.RAD_Last_Err_Label_X = radial::kPrecisionX;
    for (const radial::ErrorTick& t : ticks) {
        if (!t.drawn) continue;
        w.s.lineFore(t.x, 0, t.x, -3, BoxKind::Line);
        for (const radial::ErrorLabel& l : labels) {
            if (l.percent != t.percent) continue;
            numberAt(w, t.x - printedWidth(t.percent) / 2, -4, t.percent);
            m.RAD_Last_Err_Label_X = t.x;
            m.RAD_Err_Label_Count = l.index + 1;
        }
    }

    // Indexes beyond 9 reuse lblRAD(9)'s height.
    const auto heightOf = [&](int index, const std::string&) {
        return labelSize(w, "lblRAD", std::clamp(index, 0, kLastAgeLabel)).height;
    };
    // Mode 0 places the labels automatically and records their count and last y. Mode 1 prints the
    // user's ages. Any other mode prints no ages on the arc.
    if (a.radOptions.RAD_Age_Label_Mode == 0) {
        m.RAD_Age_Label_Count = 0;
        m.RAD_Last_Age_Label_Y = 0;
        for (const radial::AgeLabel& l :
             radial::placeAutoAgeLabels(m.RAD_Central, m.RAD_X_Max, m.RAD_Y_Range, heightOf)) {
            ageOnArc(w, l, numberItem(l.age));
            m.RAD_Last_Age_Label_Y = l.label.y;
            ++m.RAD_Age_Label_Count;
        }
    } else if (a.radOptions.RAD_Age_Label_Mode == 1) {
        // The height of the last label the automatic placing used (lblRAD(0..9) exist).
        const int last = std::clamp(m.RAD_Age_Label_Count, 0, kLastAgeLabel);
        // last comes from whatever RAD_Age_Label_Count holds, as stored by the most recent
        // automatic placing.
        const auto lastHeight = [&](int, const std::string&) { return labelSize(w, "lblRAD", last).height; };
        for (const radial::AgeLabel& l : radial::placeManualAgeLabels(a.radOptions.RAD_Age_Labels, m.RAD_Central,
                                                                       m.RAD_X_Max, m.RAD_Y_Range, lastHeight))
            ageOnArc(w, l, l.text);
    }

    setFont(w, "Arial", 7, false, false);
    foreColor(w, kInk);
    // The relative-error caption sits below the frame, under the tick labels at -4.
    textAt(w, 28, -11, "Rel. error [%]");
}

}  // namespace ft::frmPrint
