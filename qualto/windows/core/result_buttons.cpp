#include "qualto/windows/core/result_buttons.h"

#include <utility>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr int kMeanButton = 1;  // the rhomb's entry marks a mean as a left click
constexpr int kSdButton = 2;    // and an s.d. as a right click
constexpr double kMarkOffset = 50;

double valueOf(const QtoWindowPort& port, const char* control) { return textToNumber(port.caption(control)); }

// The fitted two-component values as shown (rounded to one decimal) placed on the rhomb
// as the entry handlers would place them, the boxes written in between.
void rebuildRhomb(QtoData& d, FrmQtoState& w, QtoWindowPort& port, double max1, double max2) {
    Rhomb_Geometry& g = d.rhomb;
    const double h = halfWidth(g), xr = rightStart(g);

    // Component I's mean, then its spread measured from it; a mark that would pass the
    // top corner is measured to the left of the mean instead.
    double x = valueX1(g, valueOf(port, "lblSIMP1m"), max1);
    g.Rh_M1_BaseY = g.Rh_Work_Y;
    g.Rh_Work_X = g.Rh_M1_X = g.Rh_M1_BaseX = x;
    g.Rh_M1_Y = sideY1(g, x);
    port.setCaption("txtMean1", port.caption("lblSIMP1m"));
    g.Rh_Button = kMeanButton;
    w.Mean1_Applied = true;

    const double sd1 = valueOf(port, "lblSIMP1sd") / max1 * h;
    x = g.Rh_M1_BaseX + sd1;
    if (x > g.Rhomb_W / 2) x = g.Rh_M1_BaseX - sd1;
    g.Rh_Work_X = x;
    g.Rh_Work_Y = g.Rh_Click_Y = sideY1(g, x) - kMarkOffset;
    placeMark1(g, x);
    port.setCaption("txtSD1", port.caption("lblSIMP1sd"));
    g.Rh_Button = kSdButton;
    w.SD1_Applied = true;

    placePercent(g, valueOf(port, "lblSIMPperc"));
    drawPercentMark(g, port, g.Rh_Perc_Work);
    port.setCaption("txtPercent", port.caption("lblSIMPperc"));

    // Component II's mean, then its spread, measured to the left of the mean unless that
    // passes the bottom corner.
    x = valueX2(g, valueOf(port, "lblSIMP2m"), max2);
    g.Rh_M2_BaseY = g.Rh_Work_Y;
    g.Rh_Work_X = g.Rh_M2_X = g.Rh_M2_BaseX = x;
    g.Rh_M2_Y = sideY2(g, x);
    port.setCaption("txtMean2", port.caption("lblSIMP2m"));
    g.Rh_Button = kMeanButton;
    w.Mean2_Applied = true;

    const double sd2 = valueOf(port, "lblSIMP2sd") / max2 * h;
    x = g.Rh_M2_BaseX - sd2;
    if (x < xr) x = g.Rh_M2_BaseX + sd2;
    g.Rh_Work_X = x;
    g.Rh_Work_Y = g.Rh_Click_Y = sideY2(g, x) + kMarkOffset;
    placeMark2(g, x);
    port.setCaption("txtSD2", port.caption("lblSIMP2sd"));
    g.Rh_Button = kSdButton;
    w.SD2_Applied = true;

    port.Redraw_Rhomb();
}

}  // namespace

bool cmdPs_Pu_Click(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    switch (d.mixture.Comp_Number) {
    case 3:
        for (auto [box, label] : {std::pair{"txtMean1", "lblSIMP1m"}, {"txtSD1", "lblSIMP1sd"}, {"txtMean2", "lblSIMP2m"},
                                  {"txtSD2", "lblSIMP2sd"}, {"txtMean3", "lblSIMP3m"}, {"txtSD3", "lblSIMP3sd"},
                                  {"txtPercent", "lblSIMPperc"}, {"txtPercent2", "lblSIMP2perc"},
                                  {"txtPercent3", "lblSIMP3perc"}})
            port.setCaption(box, port.caption(label));
        d.mixture.Comp1_Redraw = d.mixture.Comp2_Redraw = d.mixture.Comp3_Redraw = true;
        port.Redraw_Tri();
        return true;
    case 2: {
        // The rhomb places the means on axes of these maxima; without a scale there is
        // no place for them, and the user's parameters stay as they are.
        const double max1 = valueOf(port, "lblCOM1mx"), max2 = valueOf(port, "lblCOM2mx");
        if (!(max1 > 0) || !(max2 > 0)) return false;
        rebuildRhomb(d, w, port, max1, max2);
        return true;
    }
    default: return false;
    }
}

}  // namespace ft::qto
