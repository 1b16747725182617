/*
 * Draws and resets the component diagrams of the main window: the two-component rhomb with its
 * share bar, and the three-component triangle with its three bars. The geometry kept in d.rhomb
 * and d.triangle is turned into strokes by helper functions and drawn on the port's surfaces. The
 * parameter boxes' captions are read back as numbers, so the box text is state shared with the
 * entry and click handlers. Fix_Previous_Values must run before a change for Redraw_Rhomb_PREVIOUS
 * to step back to it. It enables cmdPrevi, and the step back disables it again.
 */
#include "qualto/diagrams/core/component_diagrams.h"

#include "qualto/data/core/calc_differences.h"
#include "qualto/diagrams/core/cumulative_plot.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "qualto/diagrams/core/spectrum_plot.h"
#include "qualto/diagrams/core/triangle_geometry.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

// Every model value here is read from a control's caption, so what the boxes show and what is
// drawn cannot drift apart.
double valueOf(const QtoWindowPort& port, const char* control) { return textToNumber(port.caption(control)); }

void drawAll(Surface* s, const std::vector<Stroke>& strokes) {
    // A box without a surface draws nothing, so callers may pass port.surface(...) straight in
    // without their own check.
    if (!s) return;
    for (const Stroke& st : strokes) drawStroke(*s, st);
}

// The frame on a cleared box, then the points as they stand.
void drawRhomb(const Rhomb_Geometry& g, QtoWindowPort& port) {
    Surface* s = port.surface("pictRhomb");
    if (!s) return;
    // Clearing first removes the last points, which would otherwise stay beside the new ones; the
    // points come after the frame so they lie on top of it.
    s->cls();
    drawAll(s, rhombFrame(g));
    drawAll(s, rhombPoints(g));
}

// Ties one bar box of the triangle view to its scale label, its mean and s.d. boxes, and the
// member pointer of the Mixture_Model flag that asks for its redraw.
struct TriBar {
    const char* box;
    const char* scale;
    const char* mean;
    const char* sd;
    bool Mixture_Model::*flag;
};
// Entry k serves component k+1 (pict1 to pict3), and Redraw_Tri walks them in this order.
constexpr TriBar kTriBars[] = {
    {"pict1", "lblTRI1mx", "txtMean1", "txtSD1", &Mixture_Model::Comp1_Redraw},
    {"pict2", "lblTRI2mx", "txtMean2", "txtSD2", &Mixture_Model::Comp2_Redraw},
    {"pict3", "lblTRI3mx", "txtMean3", "txtSD3", &Mixture_Model::Comp3_Redraw},
};

}  // namespace

void setUpComponentDiagrams(QtoData& d, QtoWindowPort& port) {
    const ControlBounds box = port.controlBounds("pictRhomb");
    Rhomb_Geometry& g = d.rhomb;
    // The rhomb's constants follow pictRhomb's size as the port reports it, so this has to run
    // once the box has its final size; pictPerc's bounds come from those constants, truncated to
    // whole twips.
    setRhombConstants(g, box.width, box.height);
    port.setBounds("pictPerc", static_cast<int>(g.Perc_Left), static_cast<int>(g.Perc_Top), static_cast<int>(g.Perc_W),
                   static_cast<int>(g.Perc_H));
    // A top of 220 with a height of -220 puts y = 0 on the bottom edge, so spectrum values grow
    // upwards.
    port.setUserScale("pictSPE", 0, 220, 400, -220);
    // Fixed twips: unlike the rhomb, the triangle does not follow its box's size.
    d.triangle = Triangle_Geometry{1300, 1900, 2190, 1780};
}

void refreshModel(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    frmQTO::Calc_Differences(d, port);
    frmQTO::Plot_Cumm(d, port);
    frmQTO::Plot_Spe(d, w, port);
}

void drawPercentMark(const Rhomb_Geometry& g, QtoWindowPort& port, double y) {
    Surface* s = port.surface("pictPerc");
    if (!s) return;
    // Only one mark is ever shown, because the bar is cleared before each one.
    s->cls();
    drawStroke(*s, percentMark(g, y));
}

// Neither clears the box nor draws the points, so the frame lands over whatever pictRhomb already
// shows.
void frmQTO::Rhomb_Plot(const QtoData& d, QtoWindowPort& port) { drawAll(port.surface("pictRhomb"), rhombFrame(d.rhomb)); }

void frmQTO::Redraw_Rhomb(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    // Draws the state as it stands; no step back is saved here, which is left to the callers that
    // change the state.
    drawRhomb(d.rhomb, port);
    refreshModel(d, w, port);
}

void frmQTO::Fix_Previous_Values(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    // Only the current points are copied; the base points (Rh_M1_BaseX and the others) have no
    // saved copy.
    g.Prev_M1_X = g.Rh_M1_X, g.Prev_M1_Y = g.Rh_M1_Y, g.Prev_M2_X = g.Rh_M2_X, g.Prev_M2_Y = g.Rh_M2_Y;
    g.Prev_SD1_X1 = g.Rh_SD1_X1, g.Prev_SD1_Y1 = g.Rh_SD1_Y1, g.Prev_SD1_X2 = g.Rh_SD1_X2, g.Prev_SD1_Y2 = g.Rh_SD1_Y2;
    g.Prev_SD2_X1 = g.Rh_SD2_X1, g.Prev_SD2_Y1 = g.Rh_SD2_Y1, g.Prev_SD2_X2 = g.Rh_SD2_X2, g.Prev_SD2_Y2 = g.Rh_SD2_Y2;
    g.Prev_Perc_Y = g.Rh_Perc_Y;
    // The five values come from the boxes as typed, not from the points, so a box and its point
    // are saved as they each stand; a second call overwrites the one step back.
    g.Prev_Mean1 = valueOf(port, "txtMean1");
    g.Prev_SD1 = valueOf(port, "txtSD1");
    g.Prev_Mean2 = valueOf(port, "txtMean2");
    g.Prev_SD2 = valueOf(port, "txtSD2");
    g.Prev_Percent = valueOf(port, "txtPercent");
    port.setEnabled("cmdPrevi", true);
}

void frmQTO::Redraw_Rhomb_PREVIOUS(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    // The previous points drawn as the current ones would be.
    Rhomb_Geometry previous = g;
    previous.Rh_M1_X = g.Prev_M1_X, previous.Rh_M1_Y = g.Prev_M1_Y, previous.Rh_M2_X = g.Prev_M2_X, previous.Rh_M2_Y = g.Prev_M2_Y;
    previous.Rh_SD1_X1 = g.Prev_SD1_X1, previous.Rh_SD1_Y1 = g.Prev_SD1_Y1;
    previous.Rh_SD1_X2 = g.Prev_SD1_X2, previous.Rh_SD1_Y2 = g.Prev_SD1_Y2;
    previous.Rh_SD2_X1 = g.Prev_SD2_X1, previous.Rh_SD2_Y1 = g.Prev_SD2_Y1;
    previous.Rh_SD2_X2 = g.Prev_SD2_X2, previous.Rh_SD2_Y2 = g.Prev_SD2_Y2;
    previous.Rh_Perc_Y = g.Prev_Perc_Y;
    drawRhomb(previous, port);

    port.setCaption("txtMean1", generalNumber(g.Prev_Mean1));
    port.setCaption("txtSD1", generalNumber(g.Prev_SD1));
    port.setCaption("txtMean2", generalNumber(g.Prev_Mean2));
    port.setCaption("txtSD2", generalNumber(g.Prev_SD2));
    port.setCaption("txtPercent", generalNumber(g.Prev_Percent));

    // Converts the share back into a height on the bar: Prev_Percent 30 and Perc_H 2000 give (100
    // - 30) / 100 * 2000 = 1400 twips down from the bar's top.
    g.Rh_Perc_Work = (100 - g.Prev_Percent) / 100 * g.Perc_H;
    drawPercentMark(d.rhomb, port, g.Rh_Perc_Work);

    // The previous points become the current ones; the base points stay (the copy kept them).
    const double work = g.Rh_Perc_Work;
    // The copy's Prev_* fields equal g's, so after this the current and previous points are the
    // same until Fix_Previous_Values runs again.
    g = previous;
    g.Rh_Perc_Work = work;

    // Only one step back is kept: the button stays off until the next Fix_Previous_Values.
    port.setEnabled("cmdPrevi", false);
    refreshModel(d, w, port);
}

void frmQTO::Redraw_Tri(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    for (const TriBar& bar : kTriBars) {
        // Bars whose flag is down keep their last picture; the flag is lowered after drawing, so
        // each request is served once.
        if (!(d.mixture.*bar.flag)) continue;
        Surface* s = port.surface(bar.box);
        if (s) s->cls();
        const ControlBounds b = port.controlBounds(bar.box);
        // The bar is built from the mean, the s.d. and the scale label's number, fitted to the
        // box's bounds; a missing surface still costs the computation but draws nothing.
        drawAll(s, componentBar(valueOf(port, bar.mean), valueOf(port, bar.sd), valueOf(port, bar.scale), b.width, b.height));
        d.mixture.*bar.flag = false;
    }
    Surface* tri = port.surface("pictTRIO");
    if (tri) tri->cls();
    drawAll(tri, {triangleOutline(d.triangle)});
    // The cross stands at the point of the first two shares; the third share is not read, since
    // the triangle position needs only two.
    drawAll(tri, triangleCross(trianglePoint(d.triangle, valueOf(port, "txtPercent"), valueOf(port, "txtPercent2"))));
    refreshModel(d, w, port);
}

namespace {

// Start state of two components from Round_Max: share 50, means at a quarter and three quarters,
// s.d.s a tenth of each. Round_Max 400 gives means 100 and 300 with s.d.s 10 and 30.
void startTwoComponents(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& g = d.rhomb;
    const double max = d.ages.Round_Max;
    const double W = g.Rhomb_W, H = g.Rhomb_H, Ph = g.Perc_H, Pw = g.Perc_W, M = g.Rhomb_Margin;
    const double h = halfWidth(g);

    port.setCaption("txtPercent", "50");
    g.Rh_Perc_Y = H / 2;
    const double mean1 = max / 4, mean2 = 3 * max / 4;
    port.setCaption("txtMean1", generalNumber(mean1));
    // The base points come from the rhomb's fixed proportions, not from the values just written.
    g.Rh_M1_BaseX = W / 2 - 3 * g.Tan60 * Ph / 8;
    g.Rh_M1_BaseY = M * H + 3 * Ph / 8;
    port.setCaption("txtSD1", generalNumber(mean1 / 10));
    port.setCaption("txtMean2", generalNumber(mean2));
    g.Rh_M2_BaseX = W / 2 + Pw + 3 * g.Tan60 * Ph / 8;
    g.Rh_M2_BaseY = H / 2 + Ph / 8;
    port.setCaption("txtSD2", generalNumber(mean2 / 10));

    Surface* s = port.surface("pictRhomb");
    if (s) s->cls();
    drawAll(s, rhombFrame(g));
    g.Rh_M1_X = g.Rh_M1_BaseX, g.Rh_M1_Y = g.Rh_M1_BaseY, g.Rh_M2_X = g.Rh_M2_BaseX, g.Rh_M2_Y = g.Rh_M2_BaseY;

    // Mean lines, ticks and the bar's mark at half its height.
    const std::vector<Stroke> points = rhombPoints(g);
    // Indexes up to 3, so rhombPoints must return at least four strokes; strokes 0 and 2 go under
    // the bar's mark, and 1 and 3 after it.
    drawAll(s, {points[0], points[2]});
    drawPercentMark(d.rhomb, port, Ph / 2);
    drawAll(s, {points[1], points[3]});

    // The s.d. marks by their own start rules (nothing to scale without a maximum).
    if (!(max > 0)) return;
    // Reads back the captions just written, so the marks use the numbers as generalNumber printed
    // them.
    const double m1 = textToNumber(port.caption("txtMean1")), s1 = textToNumber(port.caption("txtSD1"));
    // Places the lower end of the s.d. mark at mean minus s.d. along side I: max 400, m1 100 and
    // s1 10 with h 2000 give Rhomb_X0 + 90 / 400 * 2000 = Rhomb_X0 + 450.
    g.Rh_SD1_X2 = g.Rhomb_X0 + ((m1 - s1) / max) * h;
    g.Rh_SD1_Y2 = sideY1(g, g.Rh_SD1_X2) - 50;
    // X1 mirrors X2 across the base point: X1 = 2 * Rh_M1_BaseX - X2.
    g.Rh_SD1_X1 = g.Rh_SD1_X2 - 2 * (g.Rh_SD1_X2 - g.Rh_M1_BaseX);
    g.Rh_SD1_Y1 = g.Rh_SD1_Y2 - 2 * (g.Rh_SD1_Y2 - g.Rh_M1_BaseY) - 100;
    const double m2 = textToNumber(port.caption("txtMean2")), s2 = textToNumber(port.caption("txtSD2"));
    g.Rh_SD2_X2 = W / 2 + Pw + ((m2 - s2) / max) * h;
    g.Rh_SD2_Y2 = (1 - M) * H - (g.Rh_SD2_X2 - W / 2) * g.Tan30 + 130;
    g.Rh_SD2_X1 = g.Rh_SD2_X2 - 2 * (g.Rh_SD2_X2 - g.Rh_M2_BaseX);
    g.Rh_SD2_Y1 = g.Rh_SD2_Y2 - 2 * (g.Rh_SD2_Y2 - g.Rh_M2_BaseY) + 120;
    // No colour is given, only a width of 3.
    const Pen thick{std::nullopt, 3};
    drawAll(s, {Stroke{{{g.Rh_SD1_X1 - 10, g.Rh_SD1_Y1 - 20}, {g.Rh_SD1_X2 - 10, g.Rh_SD1_Y2 - 20}}, thick},
                Stroke{{{g.Rh_SD2_X1 + 10, g.Rh_SD2_Y1 - 10}, {g.Rh_SD2_X2 + 10, g.Rh_SD2_Y2 + 10}}, thick}});
}

// Start state of three components: every share 33.3; means at a quarter, a half and three quarters
// of Round_Max; every s.d. a twentieth. Round_Max 400 gives means 100, 200 and 300 with s.d. 20.
// Unlike the two-component start, there is no check for a maximum of 0.
void startThreeComponents(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    const double max = d.ages.Round_Max;
    for (const char* p : {"txtPercent", "txtPercent2", "txtPercent3"}) port.setCaption(p, "33.3");
    port.setCaption("txtMean1", generalNumber(max / 4));
    port.setCaption("txtSD1", generalNumber(max / 20));
    port.setCaption("txtMean2", generalNumber(max / 2));
    port.setCaption("txtSD2", generalNumber(max / 20));
    port.setCaption("txtMean3", generalNumber(3 * max / 4));
    port.setCaption("txtSD3", generalNumber(max / 20));
    // All three flags are raised so Redraw_Tri draws every bar, not only the changed ones.
    d.mixture.Comp1_Redraw = d.mixture.Comp2_Redraw = d.mixture.Comp3_Redraw = true;
    frmQTO::Redraw_Tri(d, w, port);
}

}  // namespace

void Qto_DATA::InitComponentPlot(QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    // Any Comp_Number other than 2 or 3 leaves the diagrams untouched.
    if (d.mixture.Comp_Number == 2) startTwoComponents(d, port);
    if (d.mixture.Comp_Number == 3) startThreeComponents(d, w, port);
}

}  // namespace ft::qto
