/*
 * Tests and applies what the user types into the nine parameter boxes. kRules, indexed in ParamBox
 * order, gives each box its control name, whether it holds a share, its scale labels, its
 * FrmQtoState applied flag and its bar flag. keyBranch and leaveBranch choose the view from
 * Comp_Number. inRange then refuses values out of range, and apply either moves a rhomb point
 * through applyMean1 to applyPercent and redraws the rhomb, or marks a bar or rebalances the
 * shares and redraws the triangle. The applied flags tie the two handlers together: Enter raises a
 * flag so the following leave does not apply the same value again, and any key lowers it.
 */
#include "qualto/diagrams/core/component_entry.h"

#include <cmath>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

// The texts refuse shows before emptying the box.
constexpr const char* kNotNumeric = "The entered valaue is not numeric!";
constexpr const char* kAboveScale = "The entered valaue is greater than the scale maximum!";
constexpr const char* kNotPositive = "The entered valaue is zero or negative!";
constexpr const char* kAbove100 = "The entered valaue is greater than 100!";
constexpr const char* kNegative = "The entered valaue is negative!";

// None means the handler does nothing for that box in the current view.
enum class Branch { None, Rhomb, Triangle };

struct BoxRule {
    ParamBox box;
    const char* name;
    bool percent;
    const char* rhombScale;    // scale label in the two-component view
    const char* triScale;      // and in the three-component view
    bool FrmQtoState::*applied;  // null for the three-component-only boxes
    bool Mixture_Model::*redraw;   // the component's bar flag (mean and s.d. boxes)
};

// ruleOf indexes this table by the enum's value, so the rows must stay in ParamBox's order; Mean3,
// SD3 and the last two shares are only reached in the triangle view, so they need no applied flag.
constexpr BoxRule kRules[] = {
    {ParamBox::Mean1, "txtMean1", false, "lblCOM1mx", "lblTRI1mx", &FrmQtoState::Mean1_Applied, &Mixture_Model::Comp1_Redraw},
    {ParamBox::SD1, "txtSD1", false, "lblCOM1mx", "lblTRI1mx", &FrmQtoState::SD1_Applied, &Mixture_Model::Comp1_Redraw},
    {ParamBox::Percent, "txtPercent", true, "", "", &FrmQtoState::Percent_Applied, nullptr},
    {ParamBox::Mean2, "txtMean2", false, "lblCOM2mx", "lblTRI2mx", &FrmQtoState::Mean2_Applied, &Mixture_Model::Comp2_Redraw},
    {ParamBox::SD2, "txtSD2", false, "lblCOM2mx", "lblTRI2mx", &FrmQtoState::SD2_Applied, &Mixture_Model::Comp2_Redraw},
    {ParamBox::Percent2, "txtPercent2", true, "", "", nullptr, nullptr},
    {ParamBox::Mean3, "txtMean3", false, "", "lblTRI3mx", nullptr, &Mixture_Model::Comp3_Redraw},
    {ParamBox::SD3, "txtSD3", false, "", "lblTRI3mx", nullptr, &Mixture_Model::Comp3_Redraw},
    {ParamBox::Percent3, "txtPercent3", true, "", "", nullptr, nullptr},
};

const BoxRule& ruleOf(ParamBox box) { return kRules[static_cast<int>(box)]; }

double valueOf(const QtoWindowPort& port, const char* control) { return textToNumber(port.caption(control)); }

// Which view a handler works for. Enter: component I's boxes and the first share by
// the number of components, component II's boxes also in the one-component view, the
// third component's boxes and the other shares always in the triangle.
Branch keyBranch(ParamBox box, short comps) {
    switch (box) {
    case ParamBox::Mean1:
    case ParamBox::SD1:
    case ParamBox::Percent: return comps == 2 ? Branch::Rhomb : comps == 3 ? Branch::Triangle : Branch::None;
    case ParamBox::Mean2:
    // Any count below 3, including one component, sends component II's boxes to the rhomb.
    case ParamBox::SD2: return comps < 3 ? Branch::Rhomb : Branch::Triangle;
    default: return Branch::Triangle;
    }
}

// Leaving: the same, except that the second and third shares have no leave handler.
// Leaving component II's boxes in the one-component view applies them as Enter does,
// and leaving the first share in the triangle view rebalances as Enter does there.
Branch leaveBranch(ParamBox box, short comps) {
    // Without this, leaving the second or third share would rebalance like Enter does.
    if (box == ParamBox::Percent2 || box == ParamBox::Percent3) return Branch::None;
    return keyBranch(box, comps);
}

void refuse(QtoWindowPort& port, const char* box, const char* text) {
    // After the message the box is emptied and gets the focus back, so the user retypes rather
    // than keeping the refused text.
    port.message(exclamation(text, std::string()));
    port.setCaption(box, "");
    port.setFocus(box);
}

// The range tests in their order; false after a refusal.
bool inRange(QtoWindowPort& port, const BoxRule& rule, Branch branch) {
    const double v = valueOf(port, rule.name);
    // A share may be 0 but not above 100 or below 0; 100 itself passes.
    if (rule.percent) {
        if (v > 100) return refuse(port, rule.name, kAbove100), false;
        if (v < 0) return refuse(port, rule.name, kNegative), false;
        return true;
    }
    // Means and s.d.s are held to the view's scale label and must be above 0: with lblCOM1mx at
    // 400, typing 450 gives kAboveScale and typing 0 gives kNotPositive.
    const double max = valueOf(port, branch == Branch::Rhomb ? rule.rhombScale : rule.triScale);
    if (v > max) return refuse(port, rule.name, kAboveScale), false;
    if (v <= 0) return refuse(port, rule.name, kNotPositive), false;
    return true;
}

// The horizontal run of one side, from the left corner to the bar, which all rhomb values scale
// onto.
double rhombD(const Rhomb_Geometry& g) { return g.Rhomb_W / 2 - g.Rhomb_X0; }

// The position of a value on a side; a scale maximum of 0 keeps it at the side's zero.
double along(double v, double max, double d) { return max > 0 ? (v / max) * d : 0.0; }

void apply(QtoData& d, FrmQtoState& w, QtoWindowPort& port, const BoxRule& rule, Branch branch, bool onEnter) {
    if (branch == Branch::Triangle) {
        if (rule.percent) {
            rebalanceShares(port, rule.box);
        } else {
            d.mixture.*rule.redraw = true;
        }
        // Only the first share has an applied flag, so only it can be marked as applied here; the
        // other two shares have null pointers.
        if (onEnter && rule.box == ParamBox::Percent) w.Percent_Applied = true;
        frmQTO::Redraw_Tri(d, w, port);
        return;
    }
    // Only the five rhomb boxes get here, so the default case is always the first share.
    switch (rule.box) {
    case ParamBox::Mean1: applyMean1(d, port); break;
    case ParamBox::Mean2: applyMean2(d, port); break;
    case ParamBox::SD1: applySD1(d, port); break;
    case ParamBox::SD2: applySD2(d, port); break;
    default: applyPercent(d, port); break;
    }
    // In the rhomb view the rule is one of the five with a non-null applied pointer.
    if (onEnter) w.*rule.applied = true;
    frmQTO::Redraw_Rhomb(d, w, port);
}

}  // namespace

const char* paramBoxName(ParamBox box) { return ruleOf(box).name; }
bool hasLeaveHandler(ParamBox box) { return box != ParamBox::Percent2 && box != ParamBox::Percent3; }

void applyMean1(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    const double m1 = valueOf(port, "txtMean1"), s1 = valueOf(port, "txtSD1"), max = valueOf(port, "lblCOM1mx");
    // Sets the current and base mean points together, so a later applySD1 measures from the new
    // mean.
    g.Rh_M1_X = g.Rh_M1_BaseX = g.Rhomb_X0 + along(m1, max, rhombD(g));
    g.Rh_M1_Y = sideY1(g, g.Rh_M1_X);
    g.Rh_Work_X = g.Rh_M1_X;
    g.Rh_Button = 1;
    // Puts the s.d. mark at mean minus s.d. on the same side.
    placeMark1(g, g.Rhomb_X0 + along(m1 - s1, max, rhombD(g)));
}

void applyMean2(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    // Component II is measured from the bar's right edge (rightStart) instead of Rhomb_X0.
    const double xr = rightStart(g), max = valueOf(port, "lblCOM2mx");
    g.Rh_M2_X = g.Rh_M2_BaseX = xr + along(valueOf(port, "txtMean2"), max, rhombD(g));
    g.Rh_M2_Y = sideY2(g, g.Rh_M2_X);
    g.Rh_Work_X = g.Rh_M2_X;
    g.Rh_Button = 1;
    const double half = rhombD(g);
    // Rewrites the mean from the point's position, so the box shows the value the point stands for
    // with one decimal; a side of zero length writes 0.
    port.setCaption("txtMean2", formatPattern(half > 0 ? max * (g.Rh_M2_X - xr) / half : 0.0, "#.#"));
    // The mark uses the rewritten mean, not the typed one.
    const double m2 = valueOf(port, "txtMean2"), s2 = valueOf(port, "txtSD2");
    placeMark2(g, xr + along(m2 - s2, max, half));
}

void applySD1(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    const double reach = along(valueOf(port, "txtSD1"), valueOf(port, "lblCOM1mx"), rhombD(g));
    double x = g.Rh_M1_BaseX + reach;
    // A mark that would pass the bar is mirrored to the mean's other side: base 1800, reach 300
    // and W / 2 2000 give 2100, so it moves to 1500.
    if (x > g.Rhomb_W / 2) x = g.Rh_M1_BaseX - reach;
    g.Rh_Button = 2;
    placeMark1(g, x);
}

void applySD2(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    const double reach = along(valueOf(port, "txtSD2"), valueOf(port, "lblCOM2mx"), rhombD(g));
    double x = g.Rh_M2_BaseX - reach;
    // The mirror rule for component II: the mark goes left of the mean unless that crosses the
    // bar's right edge.
    if (x < rightStart(g)) x = g.Rh_M2_BaseX + reach;
    g.Rh_Button = 2;
    placeMark2(g, x);
}

void applyPercent(QtoData& d, QtoWindowPort& port) {
    // placePercent sets Rh_Perc_Work, which the mark then takes as its height.
    placePercent(d.rhomb, valueOf(port, "txtPercent"));
    drawPercentMark(d.rhomb, port, d.rhomb.Rh_Perc_Work);
}

void rebalanceShares(QtoWindowPort& port, ParamBox typed) {
    // The first other box and the last box of each typed box.
    const char* first = "txtPercent2";
    const char* last = "txtPercent3";
    if (typed == ParamBox::Percent2) first = "txtPercent", last = "txtPercent3";
    if (typed == ParamBox::Percent3) first = "txtPercent", last = "txtPercent2";
    const char* name = paramBoxName(typed);

    // The typed box is rewritten with one decimal and read back, so the sums below use the shown
    // number.
    port.setCaption(name, formatPattern(valueOf(port, name), "#.#"));
    const double t = valueOf(port, name);
    const double a = valueOf(port, first), b = valueOf(port, last);
    // The other two keep their proportion: typed 50 with 30 and 10 gives a part of 0.75, so the
    // first other box becomes 37.5.
    const double share = a + b != 0 ? a / (a + b) : 0.5;
    port.setCaption(first, formatPattern((100 - t) * share, "#.#"));
    // The last box takes the rest after the first as written, 100 - (50 + 37.5) = 12.5, so the
    // three captions add to 100.
    port.setCaption(last, generalNumber(100 - (t + valueOf(port, first))));
}

void parameterKeyPress(QtoData& d, FrmQtoState& w, QtoWindowPort& port, ParamBox box, int keyAscii) {
    const BoxRule& rule = ruleOf(box);
    const Branch branch = keyBranch(box, d.mixture.Comp_Number);
    if (branch == Branch::Rhomb) {
        // Any key in a rhomb box drops the step back and lowers the applied flag, so a changed
        // value is applied again on leaving.
        port.setEnabled("cmdPrevi", false);
        w.*rule.applied = false;
    }
    if (branch == Branch::Triangle && box == ParamBox::Percent) w.Percent_Applied = false;
    // Keys other than Enter stop here after the flag work; nothing is tested until Enter.
    if (keyAscii != kEnterKey || branch == Branch::None) return;
    const std::string text = port.caption(rule.name);
    // An empty box passes this test and goes straight to the range tests.
    if (!text.empty() && !isNumericText(text)) {
        port.beep();
        refuse(port, rule.name, kNotNumeric);
        return;
    }
    if (!inRange(port, rule, branch)) return;
    apply(d, w, port, rule, branch, true);
}

void parameterLostFocus(QtoData& d, FrmQtoState& w, QtoWindowPort& port, ParamBox box) {
    const BoxRule& rule = ruleOf(box);
    const Branch branch = leaveBranch(box, d.mixture.Comp_Number);
    if (branch == Branch::None) return;
    // The guard covers the rhomb boxes and the first share; the triangle's other boxes are applied
    // on every leave.
    const bool guarded = branch == Branch::Rhomb || box == ParamBox::Percent;
    // Enter already applied this value, so leaving only lowers the flag instead of applying it
    // twice.
    if (guarded && w.*rule.applied) {
        w.*rule.applied = false;
        return;
    }
    if (!inRange(port, rule, branch)) return;
    apply(d, w, port, rule, branch, false);
    // After a mean or s.d., the focus moves to the rhomb, which then takes clicks.
    if (branch == Branch::Rhomb && !rule.percent) port.setFocus("pictRhomb");
}

}  // namespace ft::qto
