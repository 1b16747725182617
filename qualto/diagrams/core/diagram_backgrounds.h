#pragma once
// The fixed pictures under the component diagrams, in twips of their picture boxes
// (y downwards): the rhombus of two components, in two halves either side of the
// percentage bar, and the triangle of three components. Both lie on a grey field.
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "qualto/diagrams/core/qto_palette.h"
#include "platform/core/geometry.h"

namespace ft::qto {

struct FilledPolygon {
    std::vector<Point> corners;
    Rgb fill;
    bool operator==(const FilledPolygon&) const = default;
};

// Left half: the left corner at mid-height and the top and bottom of the bar at
// Rhomb_Margin and 1 - Rhomb_Margin of the height; the right half mirrors it beyond
// the bar. The edges are the mean axes the rhomb's clicks use.
std::vector<FilledPolygon> rhombBackground(const Rhomb_Geometry& r);
// The yellow triangle: the base from Tri_Base_X over Tri_Base_W at Tri_Base_Y, the
// apex Tri_Height above its middle.
std::vector<FilledPolygon> triangleBackground(const Triangle_Geometry& t);

}  // namespace ft::qto
