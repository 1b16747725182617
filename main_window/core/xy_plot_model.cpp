/*
 * Describes the X-Y plot without drawing anything. It maps axis codes to grain columns, sorts each
 * grain into a plot class, and builds that class's symbol shape. It also computes the
 * least-squares line and the origin line from stored sums, the dots of a line, and an automatic
 * axis maximum. classifyXYGrain reads the XY_Val_X/Y and XY_Distinct_Data arrays that the caller
 * fills first, and it writes XY_Distinct_Tmp. xyAutomaticMax passes its value to RoundScaleMax
 * through d.stats.Round_Max and reads the result back from there. xyLinesDrawable only gives a
 * fresh answer once XYplot has stored the sums.
 */
#include "main_window/core/xy_plot_model.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "common/core/round_scale.h"

namespace ft {

namespace {

// The array index is the axis code, so this order must match the cases of xyGrainValue. The third
// field marks the columns where a grain may have no value.
constexpr std::array<XYParam, kXYParamCount> kParams = {{
    {"Ns", "Ns", false},
    {"Ni", "Ni", false},
    {"Area", "Area", false},
    {"RhoS", "RhoS", false},
    {"RhoI", "RhoI", false},
    {"Cl (wt%)", "Chlorine", true},
    {"F (wt%)", "Fluorine", true},
    {"Dpar", "Dpar", true},
    {"Lenght", "Length", true},
    {"Age", "Age", false},
    {"Age err.", "Age error", false},
    {"Uran (ppm)", "Uranium", false},
}};

// A largest value of 48.3 asks for at least 49.266 before rounding.
constexpr double kAutoMargin = 1.02;  // the automatic axis leaves 2 % above the largest value
// 41 dots; with W = 200 they lie at x = 0, 5, ..., 200.
constexpr int kLineSteps = 40;        // dots of a line: 0, W/40, ..., W

// Symbol sizes as multiples of the half arm e.
constexpr double kPlainCross = 1.0;
constexpr double kCutCross = 0.8;
// Half sides are k times e, so 0.5 gives a box one e wide on each axis.
constexpr double kCutSquare = 0.5;
constexpr double kPopulationSquare = 0.4;
constexpr double kRestCross = 0.8;
constexpr double kSecondSquare = 0.6;
constexpr int kDeselectedWidth = 2;  // pixels

// A denominator of the least squares that is this small against its own terms is what
// rounding leaves of an exact zero (all values equal).
constexpr double kLostInRounding = 1e-12;

// Each arm reaches k·e from the centre: with x = 10, ex = 2 and k = 1, the horizontal arm runs
// from 8 to 12.
void addCross(XYSymbol& s, double x, double y, double ex, double ey, double k) {
    s.lines.push_back({x - k * ex, y, x + k * ex, y});
    s.lines.push_back({x, y - k * ey, x, y + k * ey});
}

// A symbol holds one box, so a second call replaces the first.
void addSquare(XYSymbol& s, double x, double y, double ex, double ey, double k, bool filled) {
    s.box = Box{x - k * ex, y - k * ey, x + k * ex, y + k * ey, filled};
}

// The negated comparison makes NaN and negative denominators count as zero. A scale of 1e6 needs a
// denominator above 1e-6.
bool zeroDenominator(double denominator, double scale) {
    return !(denominator > kLostInRounding * std::fabs(scale));
}

}  // namespace

const XYParam* xyParam(int code) {
    if (code < 0 || code >= kXYParamCount) return nullptr;
    return &kParams[static_cast<std::size_t>(code)];
}

int xyParamByDistinctName(const std::string& name) {
    for (int c = 0; c < kXYParamCount; ++c)
        if (name == kParams[static_cast<std::size_t>(c)].distinctName) return c;
    return -1;
}

// Area is the only column converted here. An unknown code gives an empty Value, which isAbsent
// treats as missing.
Value xyGrainValue(const Grain_Record& g, int code, int i) {
    switch (code) {
    case 0: return g.Gr_Ns[i];
    case 1: return g.Gr_Ni[i];
    case 2: return static_cast<double>(g.Gr_Area[i]);
    case 3: return g.Gr_RhoS[i];
    case 4: return g.Gr_RhoI[i];
    case 5: return g.Gr_Cl[i];
    case 6: return g.Gr_F[i];
    case 7: return g.Gr_Dpar[i];
    case 8: return g.Gr_Length[i];
    case 9: return g.Gr_Age[i];
    case 10: return g.Gr_Age_Err[i];
    case 11: return g.Gr_U[i];
    default: return {};
    }
}

bool isAbsent(const Value& v) { return v.isEmpty() || (v.isText() && v.text().empty()); }

// Only the count-based codes move; Cl, F, Dpar, Length, Age, Age err. and Uran stay as chosen.
int grainAgeCode(int code, bool vertical) {
    switch (code) {
    case 0:
    case 1:
    case 3:
    case 4: return vertical ? 10 : 9;
    default: return code;
    }
}

// Only the first five letters are compared, so "Colour" and "Colours" both match. A name shorter
// than five letters matches nothing.
std::optional<Value> grainProperty(const Grain_Record& g, const std::string& property, int i) {
    const std::string key = property.substr(0, 5);
    if (key == "Shape") return g.Gr_Shape[i];
    if (key == "Colou") return g.Gr_Colour[i];
    if (key == "Zonin") return g.Gr_Zoning[i];
    if (key == "Goodn") return g.Gr_Goodness[i];
    if (key == "Comme") return g.Gr_Comment[i];
    return std::nullopt;
}

// The checks run in this order: a missing axis value, then rejection, then second file, then
// distinction. A rejected grain of the second file is therefore Deselected.
XYGrainClass classifyXYGrain(Adatok1& d, int i) {
    const XY_Plot_Data& xy = d.xyData;
    XY_Distinction_Rule& rule = d.xyRule;
    if (isAbsent(xy.XY_Val_X[i]) || isAbsent(xy.XY_Val_Y[i])) return XYGrainClass::NotDrawn;
    if (!(d.grains.Reject_Flag[i] < 1)) return XYGrainClass::Deselected;
    if (d.second.N_Crystals_First > 0 && i > d.second.N_Crystals_First) return XYGrainClass::SecondFile;
    switch (rule.XY_Distinction) {
    case 1: {
        const Value& v = rule.XY_Distinct_Data[i];
        if (isAbsent(v)) return XYGrainClass::NotDrawn;
        return v.toNumber() >= rule.XY_Cut_Value ? XYGrainClass::AtOrAboveCut : XYGrainClass::BelowCut;
    }
    case 2:
        // An unknown property gives an empty Value, which is then compared as text.
        rule.XY_Distinct_Tmp = grainProperty(d.grains, rule.XY_Distinct_Prop, i).value_or(Value{});
        return rule.XY_Distinct_Tmp.toText() == rule.XY_Distinct_Value ? XYGrainClass::Population
                                                                        : XYGrainClass::Rest;
    default: return XYGrainClass::Plain;
    }
}

XYSymbol xyScreenSymbol(XYGrainClass c, double x, double y, double ex, double ey, double ux, double uy) {
    XYSymbol s;
    switch (c) {
    case XYGrainClass::NotDrawn: break;
    case XYGrainClass::Plain: addCross(s, x, y, ex, ey, kPlainCross); break;
    case XYGrainClass::AtOrAboveCut:
        s.pen.color = QBColor(6);
        addSquare(s, x, y, ex, ey, kCutSquare, true);
        break;
    case XYGrainClass::BelowCut:
        s.pen.color = QBColor(3);
        addCross(s, x, y, ex, ey, kCutCross);
        break;
    case XYGrainClass::Population:
        s.pen.color = QBColor(10);
        addSquare(s, x, y, ex, ey, kPopulationSquare, true);
        break;
    case XYGrainClass::Rest:
        s.pen.color = QBColor(6);
        addCross(s, x, y, ex, ey, kRestCross);
        break;
    case XYGrainClass::SecondFile:
        s.foreColor = QBColor(13);
        addSquare(s, x, y, ex, ey, kSecondSquare, false);
        break;
    // Deselected grains use the unit u rather than e, and draw a diagonal cross that reaches u
    // from the centre each way.
    case XYGrainClass::Deselected:
        s.pen.color = QBColor(12);
        s.pen.width = kDeselectedWidth;
        s.lines.push_back({x - ux, y - uy, x + ux, y + uy});
        s.lines.push_back({x - ux, y + uy, x + ux, y - uy});
        break;
    }
    return s;
}

std::optional<XYRegression> xyRegressionFromSums(int n, double sumX, double sumY, double sumX2,
                                                 double sumY2, double sumXY) {
    if (n < 2) return std::nullopt;
    const double dn = n;
    // For (1,2), (2,4), (3,6): n = 3 and the numerator is 84 − 72 = 12; denX = 42 − 36 = 6 and
    // denY = 168 − 144 = 24. So b = 2, a = 0 and r = 12 / 12 = 1.
    const double numerator = dn * sumXY - sumX * sumY;
    const double denX = dn * sumX2 - sumX * sumX;
    const double denY = dn * sumY2 - sumY * sumY;
    if (!std::isfinite(numerator) || !std::isfinite(denX) || !std::isfinite(denY)) return std::nullopt;
    if (zeroDenominator(denX, dn * sumX2) || zeroDenominator(denY, dn * sumY2)) return std::nullopt;
    XYRegression r;
    r.b = numerator / denX;
    r.a = (sumY - r.b * sumX) / dn;
    const double product = denY * denX;
    // This keeps the square root off a zero or negative product.
    if (!(product > 0) || !std::isfinite(product)) return std::nullopt;
    r.r = numerator / std::sqrt(product);
    if (!std::isfinite(r.a) || !std::isfinite(r.b) || !std::isfinite(r.r)) return std::nullopt;
    return r;
}

// The slope is the ratio of the two sums; the example data above give 12 / 6 = 2.
std::optional<double> xyOriginSlope(double sumX, double sumY) {
    if (sumX == 0) return std::nullopt;
    const double slope = sumY / sumX;
    if (!std::isfinite(slope)) return std::nullopt;
    return slope;
}

// Uses the same filter as the sums loop in XYplot, so n matches the sums passed to
// xyRegressionFromSums.
int xyRegressionCount(const Adatok1& d) {
    int n = 0;
    for (int i = 1; i <= d.grains.N_Crystals; ++i)
        if (d.grains.Reject_Flag[i] < 1 && !isAbsent(d.xyData.XY_Val_X[i]) && !isAbsent(d.xyData.XY_Val_Y[i])) ++n;
    return n;
}

// Reads the sums stored by the last XYplot, so it is only current after a plot.
bool xyLinesDrawable(const Adatok1& d) {
    const XY_Plot_Data& xy = d.xyData;
    const bool line = xyRegressionFromSums(xyRegressionCount(d), xy.XY_Sum_X, xy.XY_Sum_Y, xy.XY_Sum_X2,
                                           xy.XY_Sum_Y2, xy.XY_Sum_XY)
                          .has_value();
    const bool origin = d.xyOptions.XY_Origin_Line != 1 || xyOriginSlope(xy.XY_Sum_X, xy.XY_Sum_Y).has_value();
    return line && origin;
}

std::vector<Point> xyLineDots(double width, double a, double b) {
    std::vector<Point> dots;
    dots.reserve(kLineSteps + 1);
    for (int k = 0; k <= kLineSteps; ++k) {
        const double x = k * width / kLineSteps;
        const double y = a + b * x;
        // A skipped dot leaves fewer than 41 points.
        if (std::isfinite(x) && std::isfinite(y)) dots.push_back({x, y});
    }
    return dots;
}

std::optional<double> xyAutomaticMax(double dataMax, Adatok1& d, MainWindowPort& port) {
    // Zero, negative, NaN and infinite maxima give no axis.
    if (!(dataMax > 0) || !std::isfinite(dataMax)) return std::nullopt;
    const double wanted = kAutoMargin * dataMax;
    if (!(wanted <= static_cast<double>(FLT_MAX))) return std::nullopt;
    // The float round trip stores the value at single precision before RoundScaleMax works on it.
    d.stats.Round_Max = static_cast<double>(static_cast<float>(wanted));
    ADATOK1::RoundScaleMax(d, port);
    const double rounded = d.stats.Round_Max;
    // Values of 1E+10 and more find no step and round to 0.
    if (!(rounded > 0) || !std::isfinite(rounded)) return std::nullopt;
    return rounded;
}

}  // namespace ft
