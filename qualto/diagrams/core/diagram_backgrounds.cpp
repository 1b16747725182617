/*
 * Builds the filled polygons under the two component diagrams from the stored geometry; nothing is
 * drawn here.
 */
#include "qualto/diagrams/core/diagram_backgrounds.h"

namespace ft::qto {

std::vector<FilledPolygon> rhombBackground(const Rhomb_Geometry& r) {
    const double top = r.Rhomb_H * r.Rhomb_Margin;
    const double bottom = r.Rhomb_H * (1 - r.Rhomb_Margin);
    const double middle = r.Rhomb_H / 2;
    const double barLeft = r.Rhomb_W / 2;
    const double barRight = barLeft + r.Perc_W;
    const double reach = barLeft - r.Rhomb_X0;  // from a corner to the bar
    // The right half starts at the bar's right edge and reaches as far again: Rhomb_W 4000,
    // Rhomb_X0 500 and Perc_W 200 put the bar at 2000 to 2200 and the right corner at 3700.
    return {{{{r.Rhomb_X0, middle}, {barLeft, top}, {barLeft, bottom}}, kPaperWhite},
            {{{barRight, top}, {barRight + reach, middle}, {barRight, bottom}}, kPaperWhite}};
}

std::vector<FilledPolygon> triangleBackground(const Triangle_Geometry& t) {
    const Point left{t.Tri_Base_X, t.Tri_Base_Y};
    const Point right{t.Tri_Base_X + t.Tri_Base_W, t.Tri_Base_Y};
    const Point apex{t.Tri_Base_X + t.Tri_Base_W / 2, t.Tri_Base_Y - t.Tri_Height};
    return {{{left, right, apex}, kClickInput}};
}

}  // namespace ft::qto
