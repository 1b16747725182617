/*
 * Turns the size of pictRhomb into the rhomb's constants, maps parameter values to points on its
 * two sides and back, and places the s.d. marks and the percentage apex. It also lists the strokes
 * that draw the frame and the points. Every call works on one Rhomb_Geometry. setRhombConstants
 * must run first; the mean points Rh_M1/Rh_M2 must be set before placeMark1/2, and placePercent
 * must run before apex or rhombPoints, since each of these reads what the earlier step stored.
 */
#include "qualto/diagrams/core/rhomb_geometry.h"

#include <cmath>

#include "qualto/diagrams/core/qto_palette.h"

namespace ft::qto {

namespace {

constexpr double kMarkOffset = 50;      // an s.d. mark stands this far outside its side
constexpr double kTickLength = 120;     // the mean point's tick towards the axis
// With no colour the stroke takes the box's drawing colour; only kStripe carries its own, the
// click-input yellow.
const Pen kThin{std::nullopt, 1, LineStyle::Solid};
const Pen kThick{std::nullopt, 3, LineStyle::Solid};
const Pen kStripe{kClickInput, 10, LineStyle::Solid};

Stroke line(double x1, double y1, double x2, double y2, const Pen& pen) { return Stroke{{{x1, y1}, {x2, y2}}, pen}; }

}  // namespace

// Rounds to the nearest whole pixel, halves away from zero: 1000 twips are 66.67 pixels, so 67
// pixels, which gives 1005 twips.
double onPixelGrid(double twips) { return static_cast<double>(std::lround(twips / kTwipsPerScreenPixel)) * kTwipsPerScreenPixel; }

void setRhombConstants(Rhomb_Geometry& g, double width, double height) {
    g.Rhomb_Margin = 0.1;
    g.Rhomb_W = onPixelGrid(width);
    g.Rhomb_H = onPixelGrid(height);
    g.Perc_Left = onPixelGrid(g.Rhomb_W / 2);
    g.Perc_Top = onPixelGrid(g.Rhomb_H * g.Rhomb_Margin);
    g.Perc_W = onPixelGrid(g.Rhomb_W / 35);
    g.Perc_H = onPixelGrid(g.Rhomb_H * (1 - 2 * g.Rhomb_Margin));
    g.Tan60 = std::tan(188.4954 / 180);
    g.Tan30 = std::tan(94.2477 / 180);
    // The left corner lies one half width left of W/2, so the left half of the rhomb ends where
    // the bar begins.
    g.Rhomb_X0 = g.Rhomb_W / 2 - g.Tan60 * g.Perc_H / 2;
}

double halfWidth(const Rhomb_Geometry& g) { return g.Tan60 * g.Perc_H / 2; }
double rightStart(const Rhomb_Geometry& g) { return g.Rhomb_W / 2 + g.Perc_W; }

// The upper-left side rises Tan30 twips for each twip to the right, starting at half height at the
// left corner; sideY2 does the same from the bar's bottom level at XR.
double sideY1(const Rhomb_Geometry& g, double x) { return g.Rhomb_H / 2 - (x - g.Rhomb_X0) * g.Tan30; }
double sideY2(const Rhomb_Geometry& g, double x) {
    return (1 - g.Rhomb_Margin) * g.Rhomb_H - (x - rightStart(g)) * g.Tan30;
}

// With max 200 and v 50 the point lies a quarter of the half width right of the left corner;
// valueAt1 maps that x back to 50.
double valueX1(const Rhomb_Geometry& g, double v, double max) {
    return max > 0 ? g.Rhomb_X0 + (v / max) * halfWidth(g) : g.Rhomb_X0;
}
double valueX2(const Rhomb_Geometry& g, double v, double max) {
    return max > 0 ? rightStart(g) + (v / max) * halfWidth(g) : rightStart(g);
}
double valueAt1(const Rhomb_Geometry& g, double x, double max) {
    const double h = halfWidth(g);
    return h > 0 ? max * (x - g.Rhomb_X0) / h : 0.0;
}
double valueAt2(const Rhomb_Geometry& g, double x, double max) {
    const double h = halfWidth(g);
    return h > 0 ? max * (x - rightStart(g)) / h : 0.0;
}

Point apex(const Rhomb_Geometry& g) { return {g.Rhomb_W / 2 + g.Perc_W / 2, g.Rh_Perc_Y}; }

// An end before the left corner moves to the corner, 50 twips above it; an X1 past W/2 moves to
// the top corner, also 50 twips outside.
void clipMark1(Rhomb_Geometry& g) {
    const Point corner{g.Rhomb_X0, g.Rhomb_H / 2 - kMarkOffset};
    if (g.Rh_SD1_X2 < g.Rhomb_X0) g.Rh_SD1_X2 = corner.x, g.Rh_SD1_Y2 = corner.y;
    if (g.Rh_SD1_X1 < g.Rhomb_X0) g.Rh_SD1_X1 = corner.x, g.Rh_SD1_Y1 = corner.y;
    if (g.Rh_SD1_X1 > g.Rhomb_W / 2) g.Rh_SD1_X1 = g.Rhomb_W / 2, g.Rh_SD1_Y1 = g.Rhomb_Margin * g.Rhomb_H - kMarkOffset;
}

void clipMark2(Rhomb_Geometry& g) {
    const double xr = rightStart(g);
    const Point bottom{xr, (1 - g.Rhomb_Margin) * g.Rhomb_H + kMarkOffset};
    if (g.Rh_SD2_X2 < xr) g.Rh_SD2_X2 = bottom.x, g.Rh_SD2_Y2 = bottom.y;
    if (g.Rh_SD2_X1 < xr) g.Rh_SD2_X1 = bottom.x, g.Rh_SD2_Y1 = bottom.y;
    if (g.Rh_SD2_X1 > xr + halfWidth(g)) g.Rh_SD2_X1 = xr + halfWidth(g), g.Rh_SD2_Y1 = g.Rhomb_H / 2 + kMarkOffset;
}

// The mean point lies on the side, so mirroring an end 50 above the straight side gives a point 50
// below it; subtracting twice the offset lifts the mirrored end back to 50 above. Rh_M1_X/Y must
// already be current.
void placeMark1(Rhomb_Geometry& g, double x2) {
    const double y2 = sideY1(g, x2) - kMarkOffset;
    g.Rh_SD1_X2 = x2, g.Rh_SD1_Y2 = y2;
    g.Rh_SD1_X1 = 2 * g.Rh_M1_X - x2;
    g.Rh_SD1_Y1 = 2 * g.Rh_M1_Y - y2 - 2 * kMarkOffset;
    clipMark1(g);
}

// The same mirror below the lower-right side, where outside means larger y, so the offset is added
// instead.
void placeMark2(Rhomb_Geometry& g, double x2) {
    const double y2 = sideY2(g, x2) + kMarkOffset;
    g.Rh_SD2_X2 = x2, g.Rh_SD2_Y2 = y2;
    g.Rh_SD2_X1 = 2 * g.Rh_M2_X - x2;
    g.Rh_SD2_Y1 = 2 * g.Rh_M2_Y - y2 + 2 * kMarkOffset;
    clipMark2(g);
}

// At 100 % the mark sits at the bar's top (work 0, y = 0.1 H); at 25 % a bar of 1200 twips gives
// work 900, so the mark is 900 twips lower.
void placePercent(Rhomb_Geometry& g, double percent) {
    g.Rh_Perc_Work = (100 - percent) / 100 * g.Perc_H;
    g.Rh_Perc_Y = g.Rh_Perc_Work + g.Rhomb_Margin * g.Rhomb_H;
}

// The offsets are fixed twips that do not scale with the box; the two kStripe segments run just
// outside the sides.
std::vector<Stroke> rhombFrame(const Rhomb_Geometry& g) {
    const double w2 = g.Rhomb_W / 2, mh = g.Rhomb_Margin * g.Rhomb_H, h2 = g.Rhomb_H / 2;
    const double bottom = (1 - g.Rhomb_Margin) * g.Rhomb_H;
    const double h = halfWidth(g), xr = rightStart(g);
    return {
        line(w2 - 100, mh - 20, w2 - h + 30, h2 - 90, kStripe),
        line(w2 - 60, mh - 120, w2 - h - 60, h2 - 120, kThin),
        line(w2, mh, w2 - h, h2, kThin),
        line(w2, bottom, w2 - h, h2, kThin),
        line(w2, mh, w2 - 60, mh - 120, kThin),
        line(w2 - h, h2, w2 - h - 60, h2 - 120, kThin),
        line(xr, mh, xr + h, h2, kThin),
        line(xr + 80, bottom + 10, xr + h - 20, h2 + 80, kStripe),
        line(xr + 60, bottom + 100, xr + h + 60, h2 + 120, kThin),
        line(xr, bottom - 20, xr + h, h2, kThin),
        line(xr, bottom - 20, xr + 60, bottom + 100, kThin),
        line(xr + h + 60, h2 + 120, xr + h, h2, kThin),
    };
}

// The s.d. marks are drawn shifted a further 10 and 20 twips outward: up-left for component I,
// down-right for component II.
std::vector<Stroke> rhombPoints(const Rhomb_Geometry& g) {
    const Point top = apex(g);
    return {
        line(g.Rh_M1_X, g.Rh_M1_Y, top.x, top.y, kThin),
        line(g.Rh_M1_X, g.Rh_M1_Y, g.Rh_M1_X - g.Tan30 * kTickLength, g.Rh_M1_Y - kTickLength, kThin),
        line(g.Rh_M2_X, g.Rh_M2_Y, top.x, top.y, kThin),
        line(g.Rh_M2_X, g.Rh_M2_Y, g.Rh_M2_X + g.Tan30 * kTickLength, g.Rh_M2_Y + kTickLength, kThin),
        line(g.Rh_SD1_X1 - 10, g.Rh_SD1_Y1 - 20, g.Rh_SD1_X2 - 10, g.Rh_SD1_Y2 - 20, kThick),
        line(g.Rh_SD2_X1 + 10, g.Rh_SD2_Y1 + 20, g.Rh_SD2_X2 + 10, g.Rh_SD2_Y2 + 20, kThick),
    };
}

// The mark uses pictPerc's own coordinates and spans the bar's full width from x 0.
Stroke percentMark(const Rhomb_Geometry& g, double y) { return line(0, y, g.Perc_W, y, kThin); }

}  // namespace ft::qto
