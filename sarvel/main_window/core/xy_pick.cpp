/*
 * Handles the X-Y plot's mouse clicks and axis-maximum entry, and fills the grain check window. A
 * left click finds the grain under the pointer and shows its fifteen check captions; a right click
 * opens the plot options. Axis entry takes two calls: startXYAxisEntry disables the plots and
 * swaps the axis label for a text box. finishXYAxisEntry either refuses the value and keeps the
 * box, or restores the controls, rescales pictXY and redraws. SetXYParamChoices enables only those
 * parameter choices that enough grains can plot.
 */
#include "sarvel/main_window/core/xy_pick.h"

#include <cmath>

#include "grain_tools/core/grain_check.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// Example: an axis maximum of 200 gives a tolerance of 6 on that axis.
constexpr double kPickShare = 3.0 / 100;  // pick tolerance: 3 % of each axis maximum

// Holds one axis's label, the other axis's label and that axis's entry box.
struct AxisControls {
    const char* label;
    const char* other;
    const char* box;
};

AxisControls controlsOf(XYAxis axis) {
    return axis == XYAxis::Horizontal ? AxisControls{"lblX", "lblY", "txtXMaxInp"}
                                      : AxisControls{"lblY", "lblX", "txtYMaxInp"};
}

void enablePlots(MainWindowPort& port, const AxisControls& c, bool enabled) {
    for (const char* p : {"pictXY", "pictSPE", "pictBAR", "pictRAD"}) port.setEnabled(p, enabled);
    // The other axis's label and the spectrum labels are disabled too while the entry is open.
    for (const char* l : {c.other, "lblSpe1", "lblSpe3"}) port.setEnabled(l, enabled);
}

// A value counts as empty when it is empty or holds empty text.
bool isEmptyText(const Value& v) { return v.isEmpty() || (v.isText() && v.text().empty()); }

// The hint stands where "Geometry factor:" and its value stand when the factor is not
// 0.5: they give way to it while the entry is under way. Loading the window captions
// the value only when it shows the pair, so the caption tells whether to show it again.
void showGeometryFactor(MainWindowPort& port, bool shown) {
    port.setVisible("lblGeomFac", shown);
    port.setVisible("lblGeomF", shown);
}

}  // namespace

void startXYAxisEntry(MainWindowPort& port, XYAxis axis) {
    // Without an open sample the entry never starts.
    if (!port.sampleIsOpen()) return;
    const AxisControls c = controlsOf(axis);
    enablePlots(port, c, false);
    port.setVisible(c.label, false);
    showGeometryFactor(port, false);
    port.setVisible("lblXNew", true);
    port.setVisible(c.box, true);
    // The box starts with the current maximum, as the label shows it.
    port.setCaption(c.box, port.caption(c.label));
    port.setFocus(c.box);
}

bool finishXYAxisEntry(MainWindowPort& port, XYAxis axis, const std::string& text) {
    const AxisControls c = controlsOf(axis);
    const double v = textToNumber(text);
    const char* refusal = nullptr;
    // The negated test refuses NaN as not positive; the upper limit is checked only after that.
    if (!(v > 0))
        refusal = kNotPositive;
    else if (v > kXYAxisLimit)
        refusal = axis == XYAxis::Horizontal ? kXMaxTooLarge : kYMaxTooLarge;
    if (refusal) {
        port.message(exclamation(refusal, std::string()));
        port.setCaption(c.box, "");
        port.setFocus(c.box);
        // On refusal the plots stay disabled and the box stays open with focus for another try.
        return false;
    }
    enablePlots(port, c, true);
    port.setCaption(c.label, generalNumber(v));
    port.setVisible(c.label, true);
    port.setVisible("lblXNew", false);
    showGeometryFactor(port, !port.caption("lblGeomF").empty());
    port.setVisible(c.box, false);
    if (Surface* s = port.surface("pictXY")) {
        ScaleRect sc = s->scale();
        if (axis == XYAxis::Horizontal) {
            // For the vertical axis, top v with height -v puts 0 at the bottom and v at the top.
            sc.width = v;
        } else {
            sc.top = v;
            sc.height = -v;
        }
        s->setScale(sc);
        s->cls();
    }
    port.XYplot();  // XY_Plot_Count stays, so the typed maximum holds
    return true;
}

int pickXYGrain(const Adatok1& a, double x, double y, double scaleWidth, double scaleTop) {
    const double tolX = kPickShare * scaleWidth;
    const double tolY = kPickShare * scaleTop;
    const XY_Plot_Data& d = a.xyData;
    for (int i = 1; i <= a.grains.N_Crystals && i <= kMaxGrains; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (isEmptyText(d.XY_Val_X[k]) || isEmptyText(d.XY_Val_Y[k])) continue;
        const double xi = d.XY_Val_X[k].toNumber();
        const double yi = d.XY_Val_Y[k].toNumber();
        // The bounds are strict, and the first grain in index order wins where tolerance boxes
        // overlap.
        if (xi - tolX < x && x < xi + tolX && yi - tolY < y && y < yi + tolY) return i;
    }
    // 0 means no grain, since grain numbers start at 1.
    return 0;
}

int pictXY_MouseDown(Adatok1& a, MainWindowPort& port, int button, double x, double y) {
    if (button == 2) {
        // The right button opens the options window and returns 0.
        if (port.sampleIsOpen()) port.setVisible("frmXYOptions", true);
        return 0;
    }
    if (button != 1) return 0;
    Surface* s = port.surface("pictXY");
    if (!s) return 0;
    const ScaleRect sc = s->scale();
    const int picked = pickXYGrain(a, x, y, sc.width, sc.top);
    // Only a hit opens the check window; the return value is the grain number.
    if (picked > 0) Show_Crystal_Check(a, port, picked);
    return picked;
}

std::array<std::string, 15> crystalCheckTexts(const Adatok1& a, int i) {
    const Grain_Record& g = a.grains;
    const auto k = static_cast<std::size_t>(i);
    // Gathers grain i's stored fields in the order GrainCheckValues takes them and leaves the
    // formatting to the grain_check overload; i is not checked here, so it must be a valid grain
    // index.
    return ft::crystalCheckTexts(GrainCheckValues{i, g.Gr_Ns[k], g.Gr_Ni[k], g.Gr_Area[k], g.Gr_U[k], g.Gr_Age[k],
                                                  g.Gr_Age_Err[k], g.Gr_Cl[k], g.Gr_F[k], g.Gr_Dpar[k], g.Gr_Length[k],
                                                  g.Gr_Shape[k], g.Gr_Goodness[k], g.Gr_Comment[k], g.Gr_Zoning[k],
                                                  g.Gr_Colour[k]});
}

void Show_Crystal_Check(const Adatok1& a, MainWindowPort& port, int i) {
    const auto texts = crystalCheckTexts(a, i);
    for (int k = 0; k < 15; ++k)
        port.setCaption("frmXYCheck." + elementName("lblXYcheck", k), texts[static_cast<std::size_t>(k)]);
    port.setVisible("frmXYCheck", true);
}

namespace ADATOK1 {

void SetXYParamChoices(Adatok1& a, MainWindowPort& port) {
    // All four parameter choices, codes 5 to 8, are enabled first and then disabled one by one
    // below.
    for (int code = 5; code <= 8; ++code) {
        port.setEnabled("frmXYOptions." + elementName("optVER", code), true);
        port.setEnabled("frmXYOptions." + elementName("optHOR", code), true);
    }
    const Grain_Record& g = a.grains;
    const GrainArray<Value>* params[] = {&g.Gr_Cl, &g.Gr_F, &g.Gr_Dpar, &g.Gr_Length};
    XY_Plot_Options& o = a.xyOptions;
    for (int p = 0; p < 4; ++p) {
        const int code = 5 + p;
        int count = 0;
        // A grain counts when its value is positive, and counting stops at 2, which is enough to
        // plot.
        for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains && count < 2; ++i)
            if ((*params[p])[static_cast<std::size_t>(i)].toNumber() > 0) ++count;
        if (count < 2) {
            port.setEnabled("frmXYOptions." + elementName("optVER", code), false);
            port.setEnabled("frmXYOptions." + elementName("optHOR", code), false);
            // If the disabled parameter is on either axis, both axes go back to codes 3 and 4 and
            // XY_Plot_Count goes to 0.
            if (o.XY_Vert_Par == code || o.XY_Hor_Par == code) {
                o.XY_Vert_Par = 3;
                o.XY_Hor_Par = 4;
                o.XY_Plot_Count = 0;
            }
        } else {
            // lblVan_e(p) is only shown here, never hidden.
            port.setVisible(elementName("lblVan_e", p), true);
        }
    }
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i) {
        if (!isEmptyText(g.Gr_Shape[static_cast<std::size_t>(i)])) {
            // A single grain with any shape text is enough to show lblVan_e(4).
            port.setVisible("lblVan_e(4)", true);
            break;
        }
    }
}

}  // namespace ADATOK1

}  // namespace ft
