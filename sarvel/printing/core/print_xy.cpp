// The printed X-Y plot: titles and maxima, the square box with its ticks, one mark per
// grain as the screen classes it, the notes on zero-track, outside and deselected
// grains, and the origin and regression lines; and the legend of the distinction under
// the bar histogram.
#include <cmath>
#include <optional>

#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "sarvel/printing/core/print_procedures.h"

namespace ft::frmPrint {

namespace {

// The rejected-grains note is cut into lines of about this length. The long form always yields
// exactly kRejectLines entries.
constexpr std::size_t kRejectLineLength = 55;
constexpr int kRejectLines = 11;

// A grain's plotted value as a number; an empty text reads as 0.
double plotted(const ft::Value& v) { return isAbsent(v) ? 0 : v.toNumber(); }

// A caption that must hold a number.
double captionNumber(const PrintWork& w, const char* label) {
    const std::string text = w.port.caption(label);
    // Checked before conversion, so an empty or non-numeric caption stops the regression line with
    // a message instead of feeding it a number.
    if (!isNumericText(text)) throw PrintFault("an axis maximum that is no number");
    return textToNumber(text);
}

// Error cross centred on (x, y), with horizontal half-width ex and vertical half-height ey. With
// no colour it uses the surface's current foreground.
void cross(PrintWork& w, double x, double y, double ex, double ey, std::optional<Rgb> colour) {
    if (colour) {
        w.s.line(x - ex, y, x + ex, y, BoxKind::Line, *colour);
        w.s.line(x, y - ey, x, y + ey, BoxKind::Line, *colour);
    } else {
        w.s.lineFore(x - ex, y, x + ex, y, BoxKind::Line);
        w.s.lineFore(x, y - ey, x, y + ey, BoxKind::Line);
    }
}

// Draws the grain whose twip position and sizes C_Print_XY has just stored in w.xy. The class
// picks the shape: a diagonal X of mark size, an open box 0.6 of the error arms, a filled box, or
// a coloured cross. Each branch that sets a colour puts kInk back for the next grain.
void mark(PrintWork& w, XYGrainClass c) {
    const XY_Point_Scratch& p = w.xy;
    const double X = p.XY_Pt_X, Y = p.XY_Pt_Y, W = p.XY_Mark_W, H = p.XY_Mark_H;
    switch (c) {
    case XYGrainClass::Deselected:
        // The width is not reset in this branch, so the width-2 pen stays in force until it is set
        // again.
        w.s.setDrawWidth(2);
        w.s.line(X - W, Y - H, X + W, Y + H, BoxKind::Line, palette::kDeselected);
        w.s.line(X - W, Y + H, X + W, Y - H, BoxKind::Line, palette::kDeselected);
        foreColor(w, kInk);
        return;
    case XYGrainClass::SecondFile:
        foreColor(w, palette::kSecondFile);
        w.s.lineFore(X - 0.6 * p.XY_Pt_Err_X, Y - 0.6 * p.XY_Pt_Err_Y, X + 0.6 * p.XY_Pt_Err_X,
                     Y + 0.6 * p.XY_Pt_Err_Y, BoxKind::Box);
        foreColor(w, kInk);
        return;
    case XYGrainClass::Plain:
        // Plain grains are drawn only when no distinction is in force; under a distinction they
        // are left out of the print.
        if (w.a.xyRule.XY_Distinction == 0) cross(w, X, Y, p.XY_Pt_Err_X, p.XY_Pt_Err_Y, std::nullopt);
        return;
    case XYGrainClass::BelowCut: return cross(w, X, Y, p.XY_Pt_Err_X, p.XY_Pt_Err_Y, palette::kBelowCut);
    case XYGrainClass::Rest: return cross(w, X, Y, p.XY_Pt_Err_X, p.XY_Pt_Err_Y, palette::kRest);
    case XYGrainClass::AtOrAboveCut:
    case XYGrainClass::Population:
        w.s.line(X - W, Y - H, X + W, Y + H, BoxKind::FilledBox, c == XYGrainClass::Population ? palette::kPrintedPopulation : palette::kFromCut);
        foreColor(w, kInk);
        return;
    case XYGrainClass::NotDrawn: return;
    }
}

// Picks the wording by count: 1 gives "1 " plus one, and 3 gives "3" plus a blank plus many.
std::string countNote(int n, const char* one, const char* many) {
    return n == 1 ? std::string("1 ") + one : std::to_string(n) + " " + many;
}

// "n crystals rejected:" and the numbers of the deselected grains, cut into lines of 55
// characters (56 or 57 where the line would end inside a number).
std::vector<std::string> rejectedLines(const Grain_Record& g) {
    // Reject_Flag is indexed from 1 like the grains. The loop is capped at kMaxGrains, so a
    // crystal count above the arrays never indexes past them.
    std::string t = std::to_string(g.N_Crystals - g.N_Accepted) + " crystals rejected:";
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i)
        if (g.Reject_Flag[std::size_t(i)] == 1) t += "  " + std::to_string(i);
    if (t.size() <= kRejectLineLength) return {t};
    std::vector<std::string> lines;
    for (int j = 0; j < kRejectLines; ++j) {
        std::size_t n = kRejectLineLength;
        // If character 55 (index 54) is not a blank, the cut moves one on, and it moves once more
        // if character 56 is not a blank either. So a number across the edge stays whole in a 56-
        // or 57-character line.
        if (t.size() > n - 1 && t[n - 1] != ' ') ++n;
        if (n == kRejectLineLength + 1 && t.size() > n - 1 && t[n - 1] != ' ') ++n;
        // The last piece takes whatever is left. Once t is empty, the remaining passes push empty
        // strings.
        n = std::min(n, t.size());
        lines.push_back(t.substr(0, n));
        t.erase(0, n);
    }
    return lines;
}

}  // namespace

void C_Print_XY(PrintWork& w) {
    Adatok1& a = w.a;
    const Print_Layout& p = w.L();
    // L and T are the box's left and top edges, S is its side in twips (the box is square), and B
    // is its bottom edge.
    const double L = p.Prn_XY_Left, T = p.Prn_XY_Top, S = p.Prn_XY_Size, B = T + S;

    // The axis titles and maxima keep their places beside the box; the horizontal ones
    // stand under its lower edge and ticks on any paper, however long the box is in
    // hundredths of the page's height.
    const double under = B + 0.8 * p.Prn_Unit_Y;
    setFont(w, "Arial", 10, true, false);
    foreColor(w, kInk);
    textAt(w, L - w.px(6), w.py(10), w.port.caption("lblYrizsa"));
    textAt(w, L + w.px(12), under, w.port.caption("lblXrizsa"));
    setBold(w, false);
    textAt(w, L - w.px(2.2) - 0.6 * labelWidthTwips(w, "lblY"), w.py(6.4), w.port.caption("lblY"));
    textAt(w, L + S - 0.3 * labelWidthTwips(w, "lblX"), under, w.port.caption("lblX"));

    w.s.setDrawWidth(2);
    w.s.lineFore(L, T, L + S, B, BoxKind::Box);
    // Eleven ticks per axis at tenths of the side, each 50 twips long. They point left from the
    // left edge and down from the bottom edge.
    for (int k = 0; k <= 10; ++k) {
        w.s.lineFore(L - 50, T + S * k / 10, L, T + S * k / 10, BoxKind::Line);
        w.s.lineFore(L + S * k / 10, B, L + S * k / 10, B + 50, BoxKind::Line);
    }

    const Surface* box = w.port.surface("pictXY");
    // The screen plot's user scale gives the axis extents, SW along X and ST along Y. Without that
    // surface both are 0.
    const double SW = box ? box->scale().width : 0, ST = box ? box->scale().top : 0;
    XY_Plot_Data& d = a.xyData;
    for (int i = 1; i <= a.grains.N_Crystals && i <= kMaxGrains; ++i) {
        const std::size_t k = std::size_t(i);
        const double x = plotted(d.XY_Val_X[k]), y = plotted(d.XY_Val_Y[k]);
        // Grains with a zero coordinate (an empty text reads as 0) or beyond the screen's extents
        // are not printed.
        if (x == 0 || y == 0 || x > SW || y > ST) continue;
        XY_Point_Scratch& pt = w.xy;
        // Maps data to twips, with y flipped because page y grows downward. For example, with S =
        // 4000 and x = SW/4 the point sits 1000 twips right of L; y = ST lands on the top edge.
        pt.XY_Pt_X = L + S * x / SW;
        pt.XY_Pt_Y = B - S * y / ST;
        // Error arms and mark half-sizes are 0.7 of their length in box units.
        pt.XY_Pt_Err_X = 0.7 * S * d.XY_Err_X[k] / SW;
        pt.XY_Pt_Err_Y = 0.7 * S * d.XY_Err_Y[k] / ST;
        pt.XY_Mark_W = 0.7 * S * d.XY_Unit_X / SW;
        pt.XY_Mark_H = 0.7 * S * d.XY_Unit_Y / ST;
        mark(w, classifyXYGrain(a, i));
    }

    foreColor(w, kWarningRed);
    const Grain_Record& g = a.grains;
    // The notes right of the box.
    const double notes = L + S + w.px(2);
    // Each note is printed only when its count is positive, in the red set above.
    if (g.N_Zero_Ns > 0) textAt(w, notes, w.py(7), countNote(g.N_Zero_Ns, kZeroOne, kZeroMany));
    if (d.XY_N_Outside > 0) {
        setFont(w, "Arial", 9, false, false);
        textAt(w, notes, w.py(8.5), countNote(d.XY_N_Outside, kOutsideOne, kOutsideMany));
    }
    // The rejected list uses 7 point and keeps whichever bold and italic the earlier notes left.
    setFontSize(w, 7, w.font.bold, w.font.italic);
    if (g.N_Crystals > g.N_Accepted) {
        const std::vector<std::string> lines = rejectedLines(g);
        // The lines step down by 1.3 % of the page height, starting from 10 %.
        for (std::size_t j = 0; j < lines.size(); ++j) textAt(w, notes, w.py(10 + 1.3 * double(j)), lines[j]);
    }

    foreColor(w, kInk);
    if (a.xyOptions.XY_Origin_Line == 1) {
        w.s.setDrawWidth(1);
        w.s.setDrawStyle(LineStyle::Dotted);
        foreColor(w, palette::kPrintedXYLines);
        // Slope of the line through the origin and the point (XY_Sum_X, XY_Sum_Y), converted by
        // SW/ST into box units. A zero sum or scale stops the part through finiteOr.
        const double rs = finiteOr(SW / ST * (d.XY_Sum_Y / d.XY_Sum_X), "origin line slope");
        // yR is the height reached at the right edge. If it stays below the top, the line ends at
        // the right edge; otherwise it is cut at the top, at x = S/rs. For example, rs = 2 gives
        // yR = B - 2S, above T, so the line ends at L + S/2.
        const double yR = B - S * rs;
        if (yR > T) {
            w.s.lineFore(L, B, L + S, yR, BoxKind::Line);
        } else {
            w.xy.XY_Line_End_X = L + S / rs;
            w.s.lineFore(L, B, w.xy.XY_Line_End_X, T, BoxKind::Line);
        }
    }
    if (a.xyOptions.XY_Regr_Line == 1) {
        const double xMax = captionNumber(w, "lblX"), yMax = captionNumber(w, "lblY");
        // q converts the slope from Y-per-X axis units into the square box, whose two axes span
        // xMax and yMax.
        const double q = xMax / yMax;
        // h(j) is the line's height above the bottom edge at j twips along the box: the intercept
        // A scaled by S/yMax, plus j times the slope B scaled by q.
        const auto h = [&](double j) { return finiteOr(S * d.XY_Regr_A / yMax + j * d.XY_Regr_B * q, "line height"); };
        constexpr int kSamples = 500;
        int start = -1, end = -1;
        // The line is sampled at 501 evenly spaced points. start is the first sample above the
        // bottom edge, and end is the first sample above the top edge.
        for (int n = 0; n <= kSamples && start < 0; ++n)
            if (h(S * n / kSamples) > 0) start = n;
        for (int n = 0; n <= kSamples && end < 0; ++n)
            if (h(S * n / kSamples) > S) end = n;
        // With no sample above the bottom edge the line is not drawn. With no end sample it runs
        // to the right edge. The endpoints stay in the PrnRegr fields of w.
        if (start >= 0) {
            w.PrnRegrStartX = S * start / kSamples;
            w.PrnRegrStartY = B - h(w.PrnRegrStartX);
            w.PrnRegrEndX = end >= 0 ? S * end / kSamples : S;
            w.PrnRegrEndY = B - h(w.PrnRegrEndX);
            w.s.lineFore(L + w.PrnRegrStartX, w.PrnRegrStartY, L + w.PrnRegrEndX, w.PrnRegrEndY, BoxKind::Line);
        }
    }
    // Width, style and colour go back to their defaults, so later parts do not inherit the dotted
    // line or its colour.
    w.s.setDrawWidth(2);
    w.s.setDrawStyle(LineStyle::Solid);
    foreColor(w, kInk);
}

void I_Print_DISTINCTION_LEGEND(PrintWork& w) {
    const XY_Distinction_Rule& r = w.a.xyRule;
    const Print_Layout& p = w.L();
    const double BL = p.Prn_BAR_Left, BB = p.Prn_BAR_Top + p.Prn_BAR_Height;
    const auto X = [&](double k) { return BL + k * p.Prn_Unit_X; };
    const auto Y = [&](double k) { return BB + k * p.Prn_Unit_Y; };
    // Only distinction 1 (by value) and distinction 2 (by property) have a legend; any other value
    // prints nothing.
    if (r.XY_Distinction != 1 && r.XY_Distinction != 2) return;
    setFont(w, "Arial", 10, false, false);
    foreColor(w, kInk);
    if (r.XY_Distinction == 1) {
        textAt(w, X(4), Y(4), "Distinction according to value: " + r.XY_Distinct_Par);
        textAt(w, X(8), Y(6), "    < " + generalNumber(r.XY_Cut_Value) + " < ");
        // The sample cross and box match the marks that mark() gives grains below the cut and
        // grains at or above it.
        foreColor(w, palette::kBelowCut);
        w.s.lineFore(X(8), Y(6.7), X(8.8), Y(6.7), BoxKind::Line);
        w.s.lineFore(X(8.4), Y(6.4), X(8.4), Y(7), BoxKind::Line);
        foreColor(w, palette::kFromCut);
        w.s.lineFore(X(16), Y(6.4), X(16.8), Y(7), BoxKind::FilledBox);
    } else {
        textAt(w, X(4), Y(4), "Distinction according to property: " + r.XY_Distinct_Prop);
        textAt(w, X(8), Y(6), "    = " + r.XY_Distinct_Value);
        // The same colour fills the boxes of population grains in the plot.
        foreColor(w, palette::kPrintedPopulation);
        w.s.lineFore(X(8), Y(6.4), X(8.8), Y(7), BoxKind::FilledBox);
    }
    foreColor(w, kInk);
}

}  // namespace ft::frmPrint
