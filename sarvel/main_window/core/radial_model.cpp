/*
 * Computes the radial plot's coordinates and picks each grain's plot symbol, working on the shared
 * Adatok1 record. computeRadialModel first fixes the reference age through chooseRadialCentral. It
 * then writes each qualifying grain's precision RAD_X and standardised value RAD_Y into
 * Radial_Model at the grain's own index, and derives the extremes and scales from them.
 * radialSymbolFor and symbolSegments do not depend on that pass: the first picks a symbol from the
 * reject flag, the second-file count and the distinction rule, and the second turns that symbol
 * into segments around a point.
 */
#include "sarvel/main_window/core/radial_model.h"

#include <cmath>
#include <string>

#include "sarvel/sample/core/palette.h"

namespace ft {

namespace {

// Sentinel above any expected standardised value, so the first qualifying grain replaces it as the
// minimum.
constexpr double kNoMinimumYet = 1000000000;

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

// Matches the property name on its first five characters only, so any name beginning with "Shape"
// picks the shape column; an unknown name gives nullptr.
const Value* propertyOf(const Grain_Record& g, const std::string& prop, int i) {
    const std::string key = prop.substr(0, 5);
    const auto slot = static_cast<std::size_t>(i);
    if (key == "Shape") return &g.Gr_Shape[slot];
    if (key == "Colou") return &g.Gr_Colour[slot];
    if (key == "Zonin") return &g.Gr_Zoning[slot];
    if (key == "Goodn") return &g.Gr_Goodness[slot];
    if (key == "Comme") return &g.Gr_Comment[slot];
    return nullptr;
}

bool isEmptyText(const Value& v) { return v.isEmpty() || (v.isText() && v.text().empty()); }

}  // namespace

bool hasRadialCoordinates(const Grain_Record& g, int i, double central) {
    const auto k = static_cast<std::size_t>(i);
    // Each test guards a later step of computeRadialModel: Ns >= 1 and a positive finite Ni keep
    // 1/Ns and 1/Ni finite, and a positive age and reference age keep both logarithms defined.
    return g.Gr_Ns[k] >= 1 && positiveFinite(g.Gr_Ni[k]) && positiveFinite(g.Gr_Age[k]) && positiveFinite(central);
}

double chooseRadialCentral(Adatok1& a) {
    Radial_Model& m = a.radial;
    const Radial_Options& o = a.radOptions;
    // Any other mode, or mode 1 with a given age of zero or less, leaves RAD_Central at the
    // previous pass's value.
    if (o.RAD_Central_Mode == 0)
        m.RAD_Central = m.RAD_Central_Calc;
    else if (o.RAD_Central_Mode == 1 && o.RAD_Central_Given > 0)
        m.RAD_Central = o.RAD_Central_Given;
    return m.RAD_Central;
}

void computeRadialModel(Adatok1& a) {
    Radial_Model& m = a.radial;
    const Grain_Record& g = a.grains;
    const double central = chooseRadialCentral(a);

    m.RAD_X_Max_Data = 0;
    m.RAD_Y_Max_Data = 0;
    m.RAD_Y_Min_Data = kNoMinimumYet;
    // Grains are numbered from 1, and the loop stops at kMaxGrains even when N_Crystals is larger.
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i) {
        if (!hasRadialCoordinates(g, i, central)) continue;
        const auto k = static_cast<std::size_t>(i);
        // Example: Ni 100 and Ns 25 give s = sqrt(0.01 + 0.04) ≈ 0.224, so RAD_X ≈ 4.47; with age
        // 60 and reference age 50, RAD_Y = ln(1.2) / 0.224 ≈ 0.82.
        const double s = std::sqrt(1 / g.Gr_Ni[k] + 1 / g.Gr_Ns[k]);
        m.RAD_Y[k] = (std::log(g.Gr_Age[k]) - std::log(central)) / s;
        m.RAD_X[k] = 1 / s;
        if (m.RAD_X[k] > m.RAD_X_Max_Data) m.RAD_X_Max_Data = m.RAD_X[k];
        if (m.RAD_Y[k] > m.RAD_Y_Max_Data) m.RAD_Y_Max_Data = m.RAD_Y[k];
        if (m.RAD_Y[k] < m.RAD_Y_Min_Data) m.RAD_Y_Min_Data = m.RAD_Y[k];
    }

    // Clamping the maximum to at least 1 keeps RAD_Y_Abs_Max, and with it the automatic range,
    // from falling below 1 when all grains lie near the reference age.
    if (m.RAD_Y_Max_Data < 1) m.RAD_Y_Max_Data = 1;
    m.RAD_Y_Abs_Max = m.RAD_Y_Max_Data;
    if (std::fabs(m.RAD_Y_Min_Data) > m.RAD_Y_Abs_Max) m.RAD_Y_Abs_Max = std::fabs(m.RAD_Y_Min_Data);
    // In any other Y scale mode RAD_Y_Range keeps its earlier value and only passes through the
    // guard at the end.
    if (a.radOptions.RAD_Y_Scale_Mode == 0) {
        m.RAD_Y_Range = m.RAD_Y_Abs_Max;
        if (m.RAD_Y_Range < 1) m.RAD_Y_Range = 1;
    }
    m.RAD_X_Max_Auto = m.RAD_X_Max_Data;
    if (a.radOptions.RAD_X_Scale_Mode == 0) m.RAD_X_Max = m.RAD_X_Max_Auto;
    // Every position divides by the precision scale.
    if (!positiveFinite(m.RAD_X_Max)) m.RAD_X_Max = 1;
    if (!positiveFinite(m.RAD_Y_Range) || m.RAD_Y_Range < 1) m.RAD_Y_Range = 1;
}

RadialSymbol radialSymbolFor(Adatok1& a, int i) {
    const auto k = static_cast<std::size_t>(i);
    const double p = a.radOptions.RAD_Point_Size;
    RadialSymbol s;
    // The reject flag is tested first, so a deselected grain keeps its diagonal cross even with a
    // second file or a distinction rule.
    if (a.grains.Reject_Flag[k] == 1) {
        s.kind = RadialSymbolKind::DiagonalCross;
        s.half = p / 2;
        s.foreground = false;
        s.color = palette::kDeselected;
        s.lineWidth = 2;
        return s;
    }
    const int first = a.second.N_Crystals_First;
    // A second file overrides the distinction rule; grains numbered up to N_Crystals_First belong
    // to the first file.
    if (first >= 1) {
        if (i <= first) {
            s.kind = RadialSymbolKind::Cross;
            s.half = p;
        } else {
            s.kind = RadialSymbolKind::OpenSquare;
            s.half = 0.7 * p;
            s.foreground = false;
            s.color = palette::kSecondFile;
        }
        return s;
    }
    XY_Distinction_Rule& rule = a.xyRule;
    switch (rule.XY_Distinction) {
    case 0:
        s.half = p;
        if (a.radOptions.RAD_Symbol == 0) s.kind = RadialSymbolKind::Cross;
        if (a.radOptions.RAD_Symbol == 1) s.kind = RadialSymbolKind::DiagonalCross;
        if (a.radOptions.RAD_Symbol == 2) {
            s.kind = RadialSymbolKind::FilledSquare;
            s.foreground = false;
            s.color = palette::kRadialSquare;
        }
        return s;
    case 1: {
        const Value& v = rule.XY_Distinct_Data[k];
        // An empty distinction value returns the default symbol of kind None, which symbolSegments
        // turns into no lines.
        if (isEmptyText(v)) return s;
        s.foreground = false;
        if (v.toNumber() < rule.XY_Cut_Value) {
            s.kind = RadialSymbolKind::Cross;
            s.half = p;
            s.color = palette::kBelowCut;
        } else {
            s.kind = RadialSymbolKind::FilledSquare;
            s.half = 0.7 * p;
            s.color = palette::kFromCut;
        }
        return s;
    }
    case 2: {
        // An unrecognised property name leaves XY_Distinct_Tmp holding whatever an earlier grain
        // put there, and the comparison uses that.
        if (const Value* prop = propertyOf(a.grains, rule.XY_Distinct_Prop, i)) rule.XY_Distinct_Tmp = *prop;
        s.foreground = false;
        if (rule.XY_Distinct_Tmp.toText() == rule.XY_Distinct_Value) {
            s.kind = RadialSymbolKind::FilledSquare;
            s.half = 0.7 * p;
            s.color = palette::kPopulation;
        } else {
            s.kind = RadialSymbolKind::Cross;
            s.half = p;
            s.color = palette::kRest;
        }
        return s;
    }
    default: return s;
    }
}

std::vector<Segment> symbolSegments(const RadialSymbol& symbol, Point at) {
    const double h = symbol.half;
    const double x = at.x, y = at.y;
    switch (symbol.kind) {
    case RadialSymbolKind::Cross: return {{x - h, y, x + h, y}, {x, y - h, x, y + h}};
    case RadialSymbolKind::DiagonalCross: return {{x - h, y - h, x + h, y + h}, {x - h, y + h, x + h, y - h}};
    case RadialSymbolKind::FilledSquare:
    case RadialSymbolKind::OpenSquare: return {{x - h, y - h, x + h, y + h}};
    case RadialSymbolKind::None: break;
    }
    return {};
}

}  // namespace ft
