#pragma once
// The X-Y plot's shapes in plot units: the grain symbols and the dots of its lines.
// The screen plot draws them; the printed and DXF plots can take the same shapes.
#include <optional>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace ft {

// A screen symbol in plot units: a cross of lines or a box, drawn with its pen (in the
// pen's colour or, without one, in the foreground colour; the pen's width while it is
// drawn, back to 1 after); a symbol with foreColor sets the foreground for itself and
// back to black after.
struct XYSymbol {
    std::vector<Segment> lines;
    std::optional<Box> box;
    Pen pen;
    std::optional<Rgb> foreColor;
};

// The screen symbol of a class at (x, y): e = half arm (1/40 of the axis), u = symbol
// unit (1/80 of the axis), each horizontally and vertically. NotDrawn gives no shape.
XYSymbol xyScreenSymbol(XYGrainClass c, double x, double y, double ex, double ey, double ux, double uy);

// Grain i's symbol at its values with its sizes (XY_Err_X/Y, XY_Unit_X/Y), by its class
// (classifyXYGrain, which may leave a property value in XY_Distinct_Tmp).
XYSymbol xyGrainSymbol(Adatok1& d, int i);

// The dots of a line y = a + b x at x = 0, W/40, ..., W; dots whose y overflows are left
// out.
std::vector<Point> xyLineDots(double width, double a, double b);

}  // namespace ft
