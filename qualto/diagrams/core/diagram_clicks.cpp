/*
 * Handles mouse clicks on the diagrams. A click near a rhomb side moves component I's or II's mean
 * (left button) or s.d. mark (right button), writes the boxes with one decimal and redraws the
 * rhomb. Clicks on the share bar, the three bars or the triangle write the shares, means or s.d.s
 * and redraw their view. A click in pictQto picks a grain, and a right click there or in pictSPE
 * shows the options. Rhomb and share-bar clicks save the step back with Fix_Previous_Values before
 * changing anything; bar and triangle clicks do not.
 */
#include "qualto/diagrams/core/diagram_clicks.h"

#include <cmath>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/data/core/crystal_check.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "qualto/diagrams/core/triangle_geometry.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr const char* kSmallestValue = "0.1";

double valueOf(const QtoWindowPort& port, const char* control) { return textToNumber(port.caption(control)); }

void writeOneDecimal(QtoWindowPort& port, const char* box, double v) {
    port.setCaption(box, formatPattern(v, "#.#"));
    // A value that prints as 0 becomes 0.1, so a mean or s.d. written by a click never reads 0,
    // which the entry tests refuse.
    if (valueOf(port, box) == 0) port.setCaption(box, kSmallestValue);
}

struct Side {
    const char* mean;
    const char* sd;
    const char* scale;
};
constexpr Side kSide1{"txtMean1", "txtSD1", "lblCOM1mx"};
constexpr Side kSide2{"txtMean2", "txtSD2", "lblCOM2mx"};

void showOptions(QtoWindowPort& port) { port.setVisible("frmOptions", true); }

}  // namespace

// Returns the first grain, numbered from 1 in Gr_Age's order, whose age lies strictly inside the
// click's x ± tolerance converted to ages, or 0 if none does. Axis maximum 200, width 4000, x 1000
// and tolerance 20 give ages between 49 and 51.
int pickGrain(const QtoData& d, double x, double tolerance, double axisMax, double width) {
    if (!(width > 0)) return 0;
    for (int i = 1; i <= d.ages.N_Crystals; ++i) {
        const double age = d.ages.Gr_Age[static_cast<size_t>(i)];
        if (axisMax * (x - tolerance) / width < age && age < axisMax * (x + tolerance) / width) return i;
    }
    return 0;
}

void frmQTO::pictRhomb_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, int button, double x, double y) {
    port.setVisible("lblClickHere", false);
    // Zero boxes are replaced before the data check, so this happens even with no grains loaded.
    for (const char* box : {"txtMean1", "txtSD1", "txtMean2", "txtSD2"})
        if (valueOf(port, box) == 0) port.setCaption(box, kSmallestValue);
    if (d.ages.N_Crystals == 0) return;
    Rhomb_Geometry& g = d.rhomb;
    g.Rh_Button = button;
    // Rh_Work_X starts at the click, which is where a right click puts the s.d. mark.
    g.Rh_Work_X = x;
    g.Rh_Click_Y = y;
    const double h = halfWidth(g), xr = rightStart(g), x0 = g.Rhomb_X0;
    const bool sized = h > 0;

    const double yI = sideY1(g, x);
    // Side I's band runs from the corner to the bar and from 170 twips above the side to 70 below
    // it.
    if (sized && x0 <= x && x <= g.Rhomb_W / 2 && yI - 170 <= y && y <= yI + 70) {
        clipMark2(g);
        const double max = valueOf(port, kSide1.scale);
        if (button == kLeftButton) {
            Fix_Previous_Values(d, port);
            g.Rh_M1_X = x, g.Rh_M1_Y = yI, g.Rh_M1_BaseX = x;
            port.setCaption(kSide1.mean, formatPattern(valueAt1(g, x, max), "#.#"));
            // After a left click the mark is moved to mean minus the old s.d., so the s.d. keeps
            // its value while the mean moves.
            g.Rh_Work_X = valueX1(g, valueOf(port, kSide1.mean) - valueOf(port, kSide1.sd), max);
        } else if (button == kRightButton) {
            Fix_Previous_Values(d, port);
        }
        if (button == kLeftButton || button == kRightButton) {
            placeMark1(g, g.Rh_Work_X);
            g.Rh_Work_Y = sideY1(g, g.Rh_Work_X) - 50;
            // The s.d. is recomputed as the distance between the mean and the value at the mark.
            writeOneDecimal(port, kSide1.sd, std::fabs(valueOf(port, kSide1.mean) - valueAt1(g, g.Rh_Work_X, max)));
        }
    }
    // Component II's band lies below its side, measured from the bar's bottom line.
    const double band = (1 - g.Rhomb_Margin) * g.Rhomb_H - (x - g.Rhomb_W / 2) * g.Tan30;
    // Component II's band runs from 10 to 240 twips below that line.
    if (sized && xr < x && x < xr + h && band + 10 < y && y < band + 240) {
        clipMark1(g);
        const double max = valueOf(port, kSide2.scale);
        if (button == kLeftButton) {
            Fix_Previous_Values(d, port);
            g.Rh_M2_X = x, g.Rh_M2_Y = sideY2(g, x), g.Rh_M2_BaseX = x;
            port.setCaption(kSide2.mean, formatPattern(valueAt2(g, x, max), "#.#"));
            g.Rh_Work_X = valueX2(g, valueOf(port, kSide2.mean) - valueOf(port, kSide2.sd), max);
        } else if (button == kRightButton) {
            Fix_Previous_Values(d, port);
        }
        if (button == kLeftButton || button == kRightButton) {
            placeMark2(g, g.Rh_Work_X);
            g.Rh_Work_Y = sideY2(g, g.Rh_Work_X) + 50;
            writeOneDecimal(port, kSide2.sd, std::fabs(valueOf(port, kSide2.mean) - valueAt2(g, g.Rh_Work_X, max)));
        }
    }
    // The rhomb is redrawn and the model refreshed even when the click hit neither band.
    Redraw_Rhomb(d, w, port);
}

void frmQTO::pictPerc_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, int /*button*/, double y) {
    if (d.ages.N_Crystals == 0 || !(d.rhomb.Perc_H > 0)) return;
    Fix_Previous_Values(d, port);
    drawPercentMark(d.rhomb, port, y);
    Rhomb_Geometry& g = d.rhomb;
    // The bar starts Rhomb_Margin * Rhomb_H below pictRhomb's top, so adding that converts a bar y
    // into rhomb y.
    g.Rh_Perc_Y = y + g.Rhomb_Margin * g.Rhomb_H;
    port.setCaption("txtPercent", generalNumber(100 - std::floor(100 * y / g.Perc_H)));
    Redraw_Rhomb(d, w, port);
}

void frmQTO::pictBar_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, int component, int button, double x) {
    static const char* const boxes[] = {"pict1", "pict2", "pict3"};
    static const char* const scales[] = {"lblTRI1mx", "lblTRI2mx", "lblTRI3mx"};
    static const char* const means[] = {"txtMean1", "txtMean2", "txtMean3"};
    static const char* const sds[] = {"txtSD1", "txtSD2", "txtSD3"};
    static bool Mixture_Model::*const flags[] = {&Mixture_Model::Comp1_Redraw, &Mixture_Model::Comp2_Redraw,
                                                &Mixture_Model::Comp3_Redraw};
    if (component < 1 || component > 3) return;
    const size_t k = static_cast<size_t>(component - 1);
    // Before any data the scale has no number: a click writes nothing.
    const double max = valueOf(port, scales[k]);
    const double width = port.controlBounds(boxes[k]).width;
    if (d.ages.N_Crystals == 0 || !(max > 0) || !(width > 0)) return;
    // The click scales to the bar's value range: max 400, x 1000 and width 4000 give 100; a left
    // click writes it as the mean, a right click writes its distance from the mean as the s.d.
    const double v = max * x / width;
    if (button == kLeftButton)
        writeOneDecimal(port, means[k], v);
    else if (button == kRightButton)
        writeOneDecimal(port, sds[k], std::fabs(v - valueOf(port, means[k])));
    else
        return;
    d.mixture.*flags[k] = true;
    Redraw_Tri(d, w, port);
}

void frmQTO::pictTRIO_MouseDown(QtoData& d, FrmQtoState& w, QtoWindowPort& port, double x, double y) {
    if (!insideTriangle(d.triangle, x, y)) return;
    port.setCaption("txtPercent2", formatPattern(clickPercent2(d.triangle, y), "#.#"));
    port.setCaption("txtPercent", formatPattern(clickPercent1(d.triangle, x, y), "#.#"));
    port.setCaption("txtPercent3", generalNumber(100 - (valueOf(port, "txtPercent2") + valueOf(port, "txtPercent"))));
    Redraw_Tri(d, w, port);
}

int frmQTO::pictQto_MouseDown(const QtoData& d, FrmQtoState& w, QtoWindowPort& port, int button, double x) {
    if (d.ages.N_Crystals == 0) return 0;
    if (button == kRightButton) {
        showOptions(port);
        return 0;
    }
    if (button != kLeftButton) return 0;
    const Surface* s = port.surface("pictQto");
    const double scaleWidth = s ? s->scale().width : port.controlBounds("pictQto").width;
    // Half a percent of the box's scale width: 4000 gives a tolerance of 20.
    w.Pick_Tolerance = 0.5 * scaleWidth / 100;
    const int picked = pickGrain(d, x, w.Pick_Tolerance, valueOf(port, "lblMax"), port.controlBounds("pictQto").width);
    if (picked == 0) return 0;
    w.Picked_Crystal = picked;
    Show_Crystal_Check(d, port, picked);
    return picked;
}

void frmQTO::pictSPE_MouseDown(const QtoData& d, QtoWindowPort& port, int button) {
    // Only a right click with data loaded does anything here.
    if (d.ages.N_Crystals != 0 && button == kRightButton) showOptions(port);
}

}  // namespace ft::qto
