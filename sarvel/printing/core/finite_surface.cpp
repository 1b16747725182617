/*
 * Checks every coordinate, radius and angle before handing a drawing call on to the wrapped
 * surface, and throws PrintFault instead of forwarding when any value fails. Calls that carry no
 * position, such as colours, fonts and text, pass straight through in the header. Each checked
 * method tests all of its numbers first, so a rejected call never reaches the inner surface.
 */
#include "sarvel/printing/core/finite_surface.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "sarvel/printing/core/print_work.h"

namespace ft {

// NaN and the infinities fail isfinite; any finite value whose magnitude exceeds the largest float
// fails the second test.
bool printable(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

namespace {
void require(std::initializer_list<double> values) {
    for (double v : values)
        if (!printable(v)) throw PrintFault("a position the printer cannot take");
}
}  // namespace

void FiniteSurface::setScale(const ScaleRect& r) {
    require({r.left, r.top, r.width, r.height});
    // An exact zero extent would make every later conversion through this scale divide by zero.
    // Negative extents still pass, so a flipped axis such as the radial plot's negative height is
    // accepted.
    if (r.width == 0 || r.height == 0) throw PrintFault("an empty scale");
    s_.setScale(r);
}

void FiniteSurface::line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) {
    require({x1, y1, x2, y2});
    s_.line(x1, y1, x2, y2, kind, color);
}

void FiniteSurface::lineFore(double x1, double y1, double x2, double y2, BoxKind kind) {
    require({x1, y1, x2, y2});
    s_.lineFore(x1, y1, x2, y2, kind);
}

void FiniteSurface::circle(double x, double y, double radius, Rgb color) {
    require({x, y, radius});
    s_.circle(x, y, radius, color);
}

void FiniteSurface::arc(double x, double y, double radius, double start, double end) {
    require({x, y, radius, start, end});
    s_.arc(x, y, radius, start, end);
}

void FiniteSurface::pset(double x, double y) {
    require({x, y});
    s_.pset(x, y);
}

void FiniteSurface::setCurrentXY(double x, double y) {
    require({x, y});
    s_.setCurrentXY(x, y);
}

}  // namespace ft
