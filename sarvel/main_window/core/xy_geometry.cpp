/*
 * Builds the X-Y plot's grain symbols and line dots as plain shapes. xyGrainSymbol classifies a
 * grain, reads its values and sizes, and hands them to xyScreenSymbol. xyScreenSymbol picks a
 * cross, box or diagonal cross, with colour and size set by the class. xyLineDots samples a line
 * separately.
 */
#include "sarvel/main_window/core/xy_geometry.h"

#include <cmath>

#include "sarvel/sample/core/palette.h"

namespace ft {

namespace {

constexpr int kLineSteps = 40;  // dots of a line: 0, W/40, ..., W

// Symbol sizes as multiples of the half arm e.
constexpr double kPlainCross = 1.0;
// These are multipliers of e: with e 5, a below-cut cross reaches 4 units on each side.
constexpr double kCutCross = 0.8;
constexpr double kCutSquare = 0.5;
constexpr double kPopulationSquare = 0.4;
constexpr double kRestCross = 0.8;
constexpr double kSecondSquare = 0.6;
constexpr int kDeselectedWidth = 2;  // pixels

// The arms reach k*ex sideways and k*ey up and down, so a symbol keeps its on-screen size on axes
// of different scales.
void addCross(XYSymbol& s, double x, double y, double ex, double ey, double k) {
    s.lines.push_back({x - k * ex, y, x + k * ex, y});
    s.lines.push_back({x, y - k * ey, x, y + k * ey});
}

void addSquare(XYSymbol& s, double x, double y, double ex, double ey, double k, bool filled) {
    // k is the half side as a share of e.
    s.box = Box{x - k * ex, y - k * ey, x + k * ex, y + k * ey, filled};
}

}  // namespace

XYSymbol xyScreenSymbol(XYGrainClass c, double x, double y, double ex, double ey, double ux, double uy) {
    XYSymbol s;
    switch (c) {
    case XYGrainClass::NotDrawn: break;
    case XYGrainClass::Plain: addCross(s, x, y, ex, ey, kPlainCross); break;
    case XYGrainClass::AtOrAboveCut:
        s.pen.color = palette::kFromCut;
        addSquare(s, x, y, ex, ey, kCutSquare, true);
        break;
    case XYGrainClass::BelowCut:
        s.pen.color = palette::kBelowCut;
        addCross(s, x, y, ex, ey, kCutCross);
        break;
    case XYGrainClass::Population:
        s.pen.color = palette::kPopulation;
        addSquare(s, x, y, ex, ey, kPopulationSquare, true);
        break;
    case XYGrainClass::Rest:
        s.pen.color = palette::kRest;
        addCross(s, x, y, ex, ey, kRestCross);
        break;
    case XYGrainClass::SecondFile:
        // This class alone sets the foreground instead of the pen, and it draws an unfilled
        // square.
        s.foreColor = palette::kSecondFile;
        addSquare(s, x, y, ex, ey, kSecondSquare, false);
        break;
    case XYGrainClass::Deselected:
        s.pen.color = palette::kDeselected;
        s.pen.width = kDeselectedWidth;
        // Deselected grains get a diagonal cross sized by the unit u, not by the half arm.
        s.lines.push_back({x - ux, y - uy, x + ux, y + uy});
        s.lines.push_back({x - ux, y + uy, x + ux, y - uy});
        break;
    }
    return s;
}

XYSymbol xyGrainSymbol(Adatok1& d, int i) {
    const XY_Plot_Data& xy = d.xyData;
    const XYGrainClass c = classifyXYGrain(d, i);
    // An undrawn grain returns before its values are read.
    if (c == XYGrainClass::NotDrawn) return {};
    return xyScreenSymbol(c, xy.XY_Val_X[i].toNumber(), xy.XY_Val_Y[i].toNumber(), xy.XY_Err_X[i], xy.XY_Err_Y[i],
                          xy.XY_Unit_X, xy.XY_Unit_Y);
}

std::vector<Point> xyLineDots(double width, double a, double b) {
    std::vector<Point> dots;
    dots.reserve(kLineSteps + 1);
    for (int k = 0; k <= kLineSteps; ++k) {
        // Example: width 400 gives x 0, 10, ..., 400, 41 dots.
        const double x = k * width / kLineSteps;
        const double y = a + b * x;
        if (std::isfinite(x) && std::isfinite(y)) dots.push_back({x, y});
    }
    return dots;
}

}  // namespace ft
