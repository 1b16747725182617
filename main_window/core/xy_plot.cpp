#include "main_window/core/xy_plot.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "main_window/core/plot_text.h"
#include "main_window/core/xy_plot_model.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/message.h"
#include "platform/core/number_format.h"
#include "platform/core/recording_surface.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

constexpr double kArmDivisor = 40;   // half arm of a symbol: 1/40 of the axis
constexpr double kUnitDivisor = 80;  // symbol unit: 1/80 of the axis

struct Axes {
    double width = 0;  // horizontal maximum W
    double top = 0;    // vertical maximum H
};

// A single-precision field takes a value only within the float range; 0 otherwise.
float single(double v) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return 0;
    return static_cast<float>(v);
}

int countAbsent(const GrainArray<Value>& values, int n) {
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (isAbsent(values[i])) ++count;
    return count;
}

// Copies one axis's values; returns its count of absent values (0 for a column that
// cannot lack values). A code outside 0..11 leaves caption and values as they are.
int copyAxis(const Grain_Record& g, int code, std::string& label, GrainArray<Value>& values) {
    const XYParam* p = xyParam(code);
    if (p == nullptr) return 0;
    label = p->caption;
    for (int i = 1; i <= g.N_Crystals; ++i) values[i] = xyGrainValue(g, code, i);
    return p->optional ? countAbsent(values, g.N_Crystals) : 0;
}

void copyValues(Adatok1& d) {
    const Grain_Record& g = d.grains;
    XY_Plot_Options& o = d.xyOptions;
    XY_Plot_Data& xy = d.xyData;

    if (d.flags.Data_State > 4) {
        o.XY_Vert_Par = grainAgeCode(o.XY_Vert_Par, true);
        o.XY_Hor_Par = grainAgeCode(o.XY_Hor_Par, false);
    }

    xy.XY_Missing_Count = 0;
    const int missingY = copyAxis(g, o.XY_Vert_Par, xy.XY_Label_Y, xy.XY_Val_Y);
    if (xyParam(o.XY_Vert_Par) != nullptr && xyParam(o.XY_Vert_Par)->optional) {
        xy.XY_Missing_Count = missingY;
        xy.XY_Missing_Name = xy.XY_Label_Y;
    }
    // On a tie the vertical parameter is named.
    const int missingX = copyAxis(g, o.XY_Hor_Par, xy.XY_Label_X, xy.XY_Val_X);
    if (missingX > xy.XY_Missing_Count) {
        xy.XY_Missing_Count = missingX;
        xy.XY_Missing_Name = xy.XY_Label_X;
    }

    XY_Distinction_Rule& rule = d.xyRule;
    if (rule.XY_Distinction == 1) {
        const int code = xyParamByDistinctName(rule.XY_Distinct_Par);
        if (code >= 0) {
            for (int i = 1; i <= g.N_Crystals; ++i) rule.XY_Distinct_Data[i] = xyGrainValue(g, code, i);
            const int missing = xyParam(code)->optional ? countAbsent(rule.XY_Distinct_Data, g.N_Crystals) : 0;
            if (missing > xy.XY_Missing_Count) {
                xy.XY_Missing_Count = missing;
                xy.XY_Missing_Name = rule.XY_Distinct_Par;
            }
        }
    }

    // Largest values over all grains, deselected ones included; an absent value counts 0.
    xy.XY_Max_X = 0;
    xy.XY_Max_Y = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        const double x = xy.XY_Val_X[i].toNumber();
        const double y = xy.XY_Val_Y[i].toNumber();
        if (x > xy.XY_Max_X) xy.XY_Max_X = x;
        if (y > xy.XY_Max_Y) xy.XY_Max_Y = y;
    }
}

// The first plot after XY_Plot_Count was reset chooses both maxima from the data; later
// plots keep the scale of the box (the last automatic one or a typed one).
std::optional<Axes> chooseAxes(Adatok1& d, MainWindowPort& port, Surface& box) {
    if (d.xyOptions.XY_Plot_Count == 0) {
        const std::optional<double> w = xyAutomaticMax(d.xyData.XY_Max_X, d, port);
        if (!w) return std::nullopt;
        const std::optional<double> h = xyAutomaticMax(d.xyData.XY_Max_Y, d, port);
        if (!h) return std::nullopt;
        box.setScale({0, *h, *w, -*h});
        port.setCaption("lblX", generalNumber(*w));
        port.setCaption("lblY", generalNumber(*h));
        return Axes{*w, *h};
    }
    const ScaleRect s = box.scale();
    const bool usable = std::isfinite(s.width) && std::isfinite(s.top) && s.width > 0 && s.top > 0 &&
                        s.width <= static_cast<double>(FLT_MAX) && s.top <= static_cast<double>(FLT_MAX);
    if (!usable) return std::nullopt;
    return Axes{s.width, s.top};
}

void setSymbolSizes(Adatok1& d, MainWindowPort& port, const Axes& axes) {
    XY_Plot_Data& xy = d.xyData;
    ++d.xyOptions.XY_Plot_Count;
    const float ex = single(axes.width / kArmDivisor);
    const float ey = single(axes.top / kArmDivisor);
    for (int i = 1; i <= d.grains.N_Crystals; ++i) {
        xy.XY_Err_X[i] = ex;
        xy.XY_Err_Y[i] = ey;
    }
    // After the first plot the units follow the axis captions, which a typed maximum
    // may have changed.
    if (d.xyOptions.XY_Plot_Count == 1) {
        xy.XY_Unit_X = single(axes.width / kUnitDivisor);
        xy.XY_Unit_Y = single(axes.top / kUnitDivisor);
    } else {
        xy.XY_Unit_X = single(textToNumber(port.caption("lblX")) / kUnitDivisor);
        xy.XY_Unit_Y = single(textToNumber(port.caption("lblY")) / kUnitDivisor);
    }
}

void drawSymbol(Surface& box, const XYSymbol& sym) {
    if (sym.lines.empty() && !sym.box) return;
    if (sym.foreColor) box.setForeColor(*sym.foreColor);
    if (sym.pen.width != 1) box.setDrawWidth(sym.pen.width);
    for (const Segment& s : sym.lines)
        if (isFinite(s)) drawSegment(box, s, sym.pen.color);
    if (sym.box && isFinite(*sym.box)) drawBox(box, *sym.box, sym.pen.color);
    if (sym.pen.width != 1) box.setDrawWidth(1);
    if (sym.foreColor) box.setForeColor(QBColor(0));
}

void drawPoints(Adatok1& d, Surface& box, const Axes& axes) {
    XY_Plot_Data& xy = d.xyData;
    xy.XY_N_Outside = 0;
    for (int i = 1; i <= d.grains.N_Crystals; ++i) {
        if (isAbsent(xy.XY_Val_X[i]) || isAbsent(xy.XY_Val_Y[i])) continue;
        const double x = xy.XY_Val_X[i].toNumber();
        const double y = xy.XY_Val_Y[i].toNumber();
        if (d.grains.Reject_Flag[i] < 1 && (x > axes.width || y > axes.top)) ++xy.XY_N_Outside;
        const XYGrainClass c = classifyXYGrain(d, i);
        drawSymbol(box, xyScreenSymbol(c, x, y, xy.XY_Err_X[i], xy.XY_Err_Y[i], xy.XY_Unit_X, xy.XY_Unit_Y));
    }
}

void showWarning(MainWindowPort& port, const char* label, bool shown, const std::string& text) {
    port.setCaption(label, "");
    port.setVisible(label, false);
    if (!shown) return;
    port.setCaption(label, text);
    port.setVisible(label, true);
}

void warnings(const Adatok1& d, MainWindowPort& port) {
    const XY_Plot_Data& xy = d.xyData;
    const int zero = d.grains.N_Zero_Ns;
    showWarning(port, "lblXYwarn2", xy.XY_N_Outside > 0, countWithNoun(xy.XY_N_Outside, kOutsideOne, kOutsideMany));
    showWarning(port, "lblXYwarn1", zero > 0, countWithNoun(zero, kZeroOne, kZeroMany));
    showWarning(port, "lblXYwarn4", xy.XY_Missing_Count > 0,
                kMissingStart + std::to_string(xy.XY_Missing_Count) + kMissingMiddle + xy.XY_Missing_Name +
                    kMissingEnd);
}

// Sums over the accepted grains that have both values; the least-squares line from them.
std::optional<XYRegression> regression(Adatok1& d) {
    XY_Plot_Data& xy = d.xyData;
    xy.XY_Sum_X = xy.XY_Sum_Y = xy.XY_Sum_X2 = xy.XY_Sum_Y2 = xy.XY_Sum_XY = 0;
    for (int i = 1; i <= d.grains.N_Crystals; ++i) {
        if (!(d.grains.Reject_Flag[i] < 1)) continue;
        if (isAbsent(xy.XY_Val_X[i]) || isAbsent(xy.XY_Val_Y[i])) continue;
        const double x = xy.XY_Val_X[i].toNumber();
        const double y = xy.XY_Val_Y[i].toNumber();
        xy.XY_Sum_X += x;
        xy.XY_Sum_Y += y;
        xy.XY_Sum_X2 += x * x;
        xy.XY_Sum_Y2 += y * y;
        xy.XY_Sum_XY += x * y;
    }
    std::optional<XYRegression> r = xyRegressionFromSums(xyRegressionCount(d), xy.XY_Sum_X, xy.XY_Sum_Y,
                                                         xy.XY_Sum_X2, xy.XY_Sum_Y2, xy.XY_Sum_XY);
    if (r) {
        xy.XY_Regr_A = r->a;
        xy.XY_Regr_B = r->b;
        xy.XY_Regr_R = r->r;
    } else {
        // No stale line for the printed and DXF plots either (see xyLinesDrawable).
        xy.XY_Regr_A = xy.XY_Regr_B = xy.XY_Regr_R = 0;
    }
    return r;
}

void drawDots(Surface& box, const std::vector<Point>& dots) {
    for (const Point& p : dots) box.pset(p.x, p.y);
}

}  // namespace

namespace ADATOK1 {

void XYplot(Adatok1& d, MainWindowPort& port) { XYplot(d, port, todayLocal()); }

void XYplot(Adatok1& d, MainWindowPort& port, const CalendarDate& today) {
    // Without a picture box the plot is computed all the same on a stand-in.
    RecordingSurface standIn;
    Surface* box = port.surface("pictXY");
    if (box == nullptr) {
        box = &standIn;
        box->setScale({0, textToNumber(port.caption("lblY")), textToNumber(port.caption("lblX")),
                       -textToNumber(port.caption("lblY"))});
    }
    box->cls();
    bool failed = false;

    copyValues(d);
    const std::optional<Axes> axes = chooseAxes(d, port, *box);
    if (axes) {
        setSymbolSizes(d, port, *axes);
        drawPoints(d, *box, *axes);
    } else {
        d.xyData.XY_N_Outside = 0;
        failed = true;
    }
    warnings(d, port);

    const std::optional<XYRegression> line = regression(d);
    // The stored choices stand for the options dialog's "Origin line" and "Regression
    // line" boxes, which it sets from them when it loads.
    const bool originLine = d.xyOptions.XY_Origin_Line == 1;
    const bool regressionLine = d.xyOptions.XY_Regr_Line == 1;
    std::optional<double> slope;
    if (originLine) slope = xyOriginSlope(d.xyData.XY_Sum_X, d.xyData.XY_Sum_Y);
    const bool linesComputed = line.has_value() && (!originLine || slope.has_value());
    if (!linesComputed) failed = true;
    if (axes && linesComputed) {
        box->setForeColor(QBColor(4));
        if (originLine) drawDots(*box, xyLineDots(axes->width, 0, *slope));
        if (regressionLine) drawDots(*box, xyLineDots(axes->width, line->a, line->b));
        box->setForeColor(QBColor(0));
    }

    port.setCaption("lblXrizsa", d.xyData.XY_Label_X);
    port.setCaption("lblYrizsa", d.xyData.XY_Label_Y);

    if (!writeResultPanel(d, port, today, line.has_value())) failed = true;
    if (failed) port.message(exclamation(kXYPlotError));
}

}  // namespace ADATOK1

}  // namespace ft
