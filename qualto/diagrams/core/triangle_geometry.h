#pragma once
// The three-component triangle in twips of pictTRIO and the bars below it: the cross
// of the shares P1 (component I, bottom left) and P2 (component II, the apex), the
// inverse of a click, and each bar's mean and s.d. lines.
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "qualto/diagrams/core/frm_qto_state.h"
#include "platform/core/geometry.h"

namespace ft::qto {

// y = base - P2 height/100; x = 3490 - 21.9 P1 - 0.6179 (1900 - y).
Point trianglePoint(const Triangle_Geometry& t, double percent1, double percent2);
// The triangle's dark outline through its three corners, over the box's picture.
Stroke triangleOutline(const Triangle_Geometry& t);
// The cross drawn there: +-50 twips across and up.
std::vector<Stroke> triangleCross(Point at);

// A click strictly inside the triangle (120 < y < 1900, below both sides; the sides
// evaluated in single precision).
bool insideTriangle(const Triangle_Geometry& t, double x, double y);
// The shares of a click: P2 from its height, P1 carried parallel to the right side
// (slope 0.6179782) down to the base.
double clickPercent2(const Triangle_Geometry& t, double y);
double clickPercent1(const Triangle_Geometry& t, double x, double y);

// A bar of width w and height h (outer, twips) for the scale maximum max: the mean line
// across at x(m) = m/max w, then the s.d. line 3 pixels wide from x(m - s) to x(m + s)
// at 0.3 h. Nothing without a scale maximum above 0.
std::vector<Stroke> componentBar(double mean, double sd, double max, double w, double h);

}  // namespace ft::qto
