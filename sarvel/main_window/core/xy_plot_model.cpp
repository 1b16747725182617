/*
 * Turns a sample's grains into the X-Y plot's numbers. copyXYValues fills XY_Val_X/Y, the
 * captions, the missing-value count and the maxima from the chosen parameter codes.
 * automaticXYAxes or keptXYAxes then fix the axes, setXYSymbolSizes and countXYOutside size and
 * count the symbols, and computeXYRegression with xyLines gives the lines. The steps pass their
 * results through d.xyData and d.xyOptions, so each reads what an earlier one stored: copyXYValues
 * must run first, and xyLines uses the sums computeXYRegression left. Grain arrays are indexed
 * 1..N_Crystals, and a step that cannot give a result returns nullopt.
 */
#include "sarvel/main_window/core/xy_plot_model.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "sarvel/sample/core/round_scale.h"
#include "sarvel/main_window/core/plot_text.h"

namespace ft {

namespace {

// The position in this table is the parameter code, so xyGrainValue's switch and grainAgeCode must
// keep the same order. The third field is true only for codes 5..8, the only columns whose absent
// values are counted.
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

constexpr double kAutoMargin = 1.02;  // the automatic axis leaves 2 % above the largest value

// A denominator of the least squares that is this small against its own terms is what
// rounding leaves of an exact zero (all values equal).
constexpr double kLostInRounding = 1e-12;

constexpr double kArmDivisor = 40;   // half arm of a symbol: 1/40 of the axis
constexpr double kUnitDivisor = 80;  // symbol unit: 1/80 of the axis

// Also true for a negative denominator, since the test is written as not-greater. Example: x = 2,
// 2, 2 with n = 3 gives n·Σx² = 36 and (Σx)² = 36, so the denominator is 0 and the fit is refused;
// a rounding rest such as 1e-15 is still not above 1e-12·36.
bool zeroDenominator(double denominator, double scale) {
    return !(denominator > kLostInRounding * std::fabs(scale));
}

// A single-precision field takes a value only within the float range; 0 otherwise.
float single(double v) {
    // Example: 1e40 or an infinity stores 0, not a float infinity.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return 0;
    return static_cast<float>(v);
}

// Counts grains 1..n whose value isAbsent; in this file it is called only for optional columns.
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
    // Only grains 1..N_Crystals are written; entries beyond keep whatever an earlier, larger
    // sample left there.
    for (int i = 1; i <= g.N_Crystals; ++i) values[i] = xyGrainValue(g, code, i);
    // A non-optional column reports 0 even if some of its values are empty.
    return p->optional ? countAbsent(values, g.N_Crystals) : 0;
}

}  // namespace

// Returns a pointer into the static table, valid for the whole run; callers test it for nullptr
// before reading.
const XYParam* xyParam(int code) {
    if (code < 0 || code >= kXYParamCount) return nullptr;
    return &kParams[static_cast<std::size_t>(code)];
}

// Matches the distinction name, not the caption: "Chlorine" finds 5, "Cl (wt%)" finds nothing.
int xyParamByDistinctName(const std::string& name) {
    for (int c = 0; c < kXYParamCount; ++c)
        if (name == kParams[static_cast<std::size_t>(c)].distinctName) return c;
    return -1;
}

// Area is converted to double; the other codes pass the stored Value through, so an optional
// column can yield an empty or text Value. An unknown code gives an empty Value, which isAbsent
// counts as absent.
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

// A text of spaces is not empty and so counts as present.
bool isAbsent(const Value& v) { return v.isEmpty() || (v.isText() && v.text().empty()); }

int grainAgeCode(int code, bool vertical) {
    switch (code) {
    case 0:
    case 1:
    case 3:
    case 4: return vertical ? 10 : 9;
    default: return code;
    }
}

// Only the first five characters are compared, so "Colour" and "Colours" pick the same column, and
// a name shorter than five characters matches none; substr from 0 never throws.
std::optional<Value> grainProperty(const Grain_Record& g, const std::string& property, int i) {
    const std::string key = property.substr(0, 5);
    if (key == "Shape") return g.Gr_Shape[i];
    if (key == "Colou") return g.Gr_Colour[i];
    if (key == "Zonin") return g.Gr_Zoning[i];
    if (key == "Goodn") return g.Gr_Goodness[i];
    if (key == "Comme") return g.Gr_Comment[i];
    return std::nullopt;
}

// The checks run in order and the first that holds decides: a missing axis value outranks
// deselection, and a deselected grain of the second file is Deselected, not SecondFile.
// Second-file grains (index above N_Crystals_First when that is positive) skip the distinction
// rule.
XYGrainClass classifyXYGrain(Adatok1& d, int i) {
    const XY_Plot_Data& xy = d.xyData;
    XY_Distinction_Rule& rule = d.xyRule;
    if (isAbsent(xy.XY_Val_X[i]) || isAbsent(xy.XY_Val_Y[i])) return XYGrainClass::NotDrawn;
    // Written as not-below-1, so any flag of 1 or more counts as deselected.
    if (!(d.grains.Reject_Flag[i] < 1)) return XYGrainClass::Deselected;
    if (d.second.N_Crystals_First > 0 && i > d.second.N_Crystals_First) return XYGrainClass::SecondFile;
    switch (rule.XY_Distinction) {
    case 1: {
        const Value& v = rule.XY_Distinct_Data[i];
        if (isAbsent(v)) return XYGrainClass::NotDrawn;
        // Example: with a cut of 5, a value of 5 is AtOrAboveCut and 4.9 is BelowCut.
        return v.toNumber() >= rule.XY_Cut_Value ? XYGrainClass::AtOrAboveCut : XYGrainClass::BelowCut;
    }
    case 2:
        // Writes into the shared rule, so each classified grain overwrites the previous grain's
        // XY_Distinct_Tmp; an unknown property name stores an empty Value before the comparison.
        rule.XY_Distinct_Tmp = grainProperty(d.grains, rule.XY_Distinct_Prop, i).value_or(Value{});
        return rule.XY_Distinct_Tmp.toText() == rule.XY_Distinct_Value ? XYGrainClass::Population
                                                                        : XYGrainClass::Rest;
    default: return XYGrainClass::Plain;
    }
}

// b = (nΣxy − ΣxΣy)/(nΣx² − (Σx)²), a = (Σy − bΣx)/n, r = numerator/√(denX·denY). Example: points
// (1,2), (2,4), (3,6) give n 3, Σx 6, Σy 12, Σx² 14, Σy² 56, Σxy 28, so numerator 84 − 72 = 12,
// denX 6, denY 24, b = 2, a = 0 and r = 12/√144 = 1.
std::optional<XYRegression> xyRegressionFromSums(int n, double sumX, double sumY, double sumX2,
                                                 double sumY2, double sumXY) {
    if (n < 2) return std::nullopt;
    const double dn = n;
    const double numerator = dn * sumXY - sumX * sumY;
    const double denX = dn * sumX2 - sumX * sumX;
    const double denY = dn * sumY2 - sumY * sumY;
    if (!std::isfinite(numerator) || !std::isfinite(denX) || !std::isfinite(denY)) return std::nullopt;
    // Each denominator is judged against its own n·Σ² term, so a cancellation to near zero is
    // caught whatever the data's magnitude.
    if (zeroDenominator(denX, dn * sumX2) || zeroDenominator(denY, dn * sumY2)) return std::nullopt;
    XYRegression r;
    r.b = numerator / denX;
    r.a = (sumY - r.b * sumX) / dn;
    const double product = denY * denX;
    // The product can overflow even when both factors are finite; the fit is then refused instead
    // of giving r = 0.
    if (!(product > 0) || !std::isfinite(product)) return std::nullopt;
    r.r = numerator / std::sqrt(product);
    if (!std::isfinite(r.a) || !std::isfinite(r.b) || !std::isfinite(r.r)) return std::nullopt;
    return r;
}

// Example: Σx 6 and Σy 12 give slope 2. Only an exact zero is refused here; a tiny Σx whose
// quotient overflows is caught by the finiteness check.
std::optional<double> xyOriginSlope(double sumX, double sumY) {
    if (sumX == 0) return std::nullopt;
    const double slope = sumY / sumX;
    if (!std::isfinite(slope)) return std::nullopt;
    return slope;
}

// Must use the same three conditions as computeXYRegression's loop, because n is paired with those
// sums in xyRegressionFromSums.
int xyRegressionCount(const Adatok1& d) {
    int n = 0;
    for (int i = 1; i <= d.grains.N_Crystals; ++i)
        if (d.grains.Reject_Flag[i] < 1 && !isAbsent(d.xyData.XY_Val_X[i]) && !isAbsent(d.xyData.XY_Val_Y[i])) ++n;
    return n;
}

// Rebuilds the fit from the sums stored in xyData rather than from the grains, so it reflects the
// last computeXYRegression and the current line choices.
bool xyLinesDrawable(const Adatok1& d) {
    const XY_Plot_Data& xy = d.xyData;
    return xyLines(d, xyRegressionFromSums(xyRegressionCount(d), xy.XY_Sum_X, xy.XY_Sum_Y, xy.XY_Sum_X2,
                                           xy.XY_Sum_Y2, xy.XY_Sum_XY))
        .has_value();
}

// Example: a largest value of 250 asks for 255; that value, cast to float, goes into Round_Max,
// and RoundScaleMax leaves its rounded value there, which is returned. Any earlier Round_Max is
// overwritten.
std::optional<double> xyAutomaticMax(double dataMax, Adatok1& d, MainWindowPort& port) {
    // Zero, negative and NaN maxima fail here, including data whose values are all absent, since
    // those count 0 in copyXYValues.
    if (!(dataMax > 0) || !std::isfinite(dataMax)) return std::nullopt;
    const double wanted = kAutoMargin * dataMax;
    // 1.02 times a value near FLT_MAX can pass it, and the float cast below needs it in range.
    if (!(wanted <= static_cast<double>(FLT_MAX))) return std::nullopt;
    d.stats.Round_Max = static_cast<double>(static_cast<float>(wanted));
    ADATOK1::RoundScaleMax(d, port);
    const double rounded = d.stats.Round_Max;
    // Values of 1E+10 and more find no step and round to 0.
    if (!(rounded > 0) || !std::isfinite(rounded)) return std::nullopt;
    return rounded;
}

void copyXYValues(Adatok1& d) {
    const Grain_Record& g = d.grains;
    XY_Plot_Options& o = d.xyOptions;
    XY_Plot_Data& xy = d.xyData;

    // The codes are rewritten in the stored options, so after grain-age data the choices stay as
    // age codes for later plots.
    if (isGrainAgeCombination(d.flags.Data_State)) {
        o.XY_Vert_Par = grainAgeCode(o.XY_Vert_Par, true);
        o.XY_Hor_Par = grainAgeCode(o.XY_Hor_Par, false);
    }

    xy.XY_Missing_Count = 0;
    // The vertical axis is copied first; the horizontal one replaces its count only when strictly
    // larger, which gives the tie rule.
    const int missingY = copyAxis(g, o.XY_Vert_Par, xy.XY_Label_Y, xy.XY_Val_Y);
    // Only an optional vertical parameter sets the name; otherwise the count stays 0 and the name
    // keeps its previous text.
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
    // A distinction name that matches no code leaves XY_Distinct_Data as an earlier pass left it.
    if (rule.XY_Distinction == 1) {
        const int code = xyParamByDistinctName(rule.XY_Distinct_Par);
        if (code >= 0) {
            for (int i = 1; i <= g.N_Crystals; ++i) rule.XY_Distinct_Data[i] = xyGrainValue(g, code, i);
            const int missing = xyParam(code)->optional ? countAbsent(rule.XY_Distinct_Data, g.N_Crystals) : 0;
            if (missing > xy.XY_Missing_Count) {
                xy.XY_Missing_Count = missing;
                // The warning then shows the distinction's own name rather than an axis caption.
                xy.XY_Missing_Name = rule.XY_Distinct_Par;
            }
        }
    }

    // Largest values over all grains, deselected ones included; an absent value counts 0.
    xy.XY_Max_X = 0;
    xy.XY_Max_Y = 0;
    // Maxima start at 0, so negative values never raise them; x values 3, absent, 7 give XY_Max_X
    // 7.
    for (int i = 1; i <= g.N_Crystals; ++i) {
        const double x = xy.XY_Val_X[i].toNumber();
        const double y = xy.XY_Val_Y[i].toNumber();
        if (x > xy.XY_Max_X) xy.XY_Max_X = x;
        if (y > xy.XY_Max_Y) xy.XY_Max_Y = y;
    }
}

// Both calls go through RoundScaleMax, so Round_Max holds the vertical result afterwards; when the
// horizontal axis fails, the vertical one is not tried.
std::optional<XYAxes> automaticXYAxes(Adatok1& d, MainWindowPort& port) {
    const std::optional<double> w = xyAutomaticMax(d.xyData.XY_Max_X, d, port);
    if (!w) return std::nullopt;
    const std::optional<double> h = xyAutomaticMax(d.xyData.XY_Max_Y, d, port);
    if (!h) return std::nullopt;
    return XYAxes{*w, *h};
}

// Example: a width of 0 or a negative top refuses both maxima.
std::optional<XYAxes> keptXYAxes(const ScaleRect& s) {
    const bool usable = std::isfinite(s.width) && std::isfinite(s.top) && s.width > 0 && s.top > 0 &&
                        s.width <= static_cast<double>(FLT_MAX) && s.top <= static_cast<double>(FLT_MAX);
    if (!usable) return std::nullopt;
    return XYAxes{s.width, s.top};
}

// The count is raised before it is tested, so the first call after a reset sees 1 and takes the
// units from axes; later calls take them from typed. Example: axes 400 by 200 give arms 10 and 5
// and, on the first plot, units 5 and 2.5.
void setXYSymbolSizes(Adatok1& d, const XYAxes& axes, const XYAxes& typed) {
    XY_Plot_Data& xy = d.xyData;
    ++d.xyOptions.XY_Plot_Count;
    const float ex = single(axes.width / kArmDivisor);
    const float ey = single(axes.top / kArmDivisor);
    for (int i = 1; i <= d.grains.N_Crystals; ++i) {
        xy.XY_Err_X[i] = ex;
        xy.XY_Err_Y[i] = ey;
    }
    const XYAxes& units = d.xyOptions.XY_Plot_Count == 1 ? axes : typed;
    xy.XY_Unit_X = single(units.width / kUnitDivisor);
    xy.XY_Unit_Y = single(units.top / kUnitDivisor);
}

// Only values above a maximum count; a value equal to it lies inside.
int countXYOutside(const Adatok1& d, const XYAxes& axes) {
    const XY_Plot_Data& xy = d.xyData;
    int outside = 0;
    for (int i = 1; i <= d.grains.N_Crystals; ++i) {
        if (!(d.grains.Reject_Flag[i] < 1)) continue;
        if (isAbsent(xy.XY_Val_X[i]) || isAbsent(xy.XY_Val_Y[i])) continue;
        if (xy.XY_Val_X[i].toNumber() > axes.width || xy.XY_Val_Y[i].toNumber() > axes.top) ++outside;
    }
    return outside;
}

std::optional<XYRegression> computeXYRegression(Adatok1& d) {
    XY_Plot_Data& xy = d.xyData;
    // The sums are reset on every pass, so grains of an earlier pass cannot leak in.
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
    // n is counted again by xyRegressionCount, which applies the same filters as this loop.
    std::optional<XYRegression> r = xyRegressionFromSums(xyRegressionCount(d), xy.XY_Sum_X, xy.XY_Sum_Y,
                                                         xy.XY_Sum_X2, xy.XY_Sum_Y2, xy.XY_Sum_XY);
    if (r) {
        xy.XY_Regr_A = r->a;
        xy.XY_Regr_B = r->b;
        xy.XY_Regr_R = r->r;
    } else {
        xy.XY_Regr_A = xy.XY_Regr_B = xy.XY_Regr_R = 0;
    }
    return r;
}

// Without a fit both lines are refused, even when only the origin line is chosen; a chosen origin
// line with Σx 0 refuses the regression line too.
std::optional<XYLines> xyLines(const Adatok1& d, const std::optional<XYRegression>& regression) {
    if (!regression) return std::nullopt;
    XYLines lines;
    lines.regression = *regression;
    // Only the value 1 counts as chosen, in both options.
    lines.regressionShown = d.xyOptions.XY_Regr_Line == 1;
    if (d.xyOptions.XY_Origin_Line == 1) {
        lines.originSlope = xyOriginSlope(d.xyData.XY_Sum_X, d.xyData.XY_Sum_Y);
        if (!lines.originSlope) return std::nullopt;
    }
    return lines;
}

// A text stays empty when its count is 0, which showWarning in the plot treats as hidden. Example:
// five missing chlorine values give "Not all data presented, 5 crystals have no Cl (wt%) value."
XYWarnings xyWarnings(const Adatok1& d) {
    const XY_Plot_Data& xy = d.xyData;
    XYWarnings w;
    if (xy.XY_N_Outside > 0) w.outside = countWithNoun(xy.XY_N_Outside, kOutsideOne, kOutsideMany);
    if (d.grains.N_Zero_Ns > 0) w.zeroTracks = countWithNoun(d.grains.N_Zero_Ns, kZeroOne, kZeroMany);
    if (xy.XY_Missing_Count > 0)
        w.missing = kMissingStart + std::to_string(xy.XY_Missing_Count) + kMissingMiddle + xy.XY_Missing_Name +
                    kMissingEnd;
    return w;
}

}  // namespace ft
