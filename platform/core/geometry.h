#pragma once
// The shapes a plot is made of, in its box's user units: points, segments, strokes,
// boxes and text anchors. The plots' geometry functions return them; the screen, the
// printed page and the drawing export each draw them in their own way.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/surface.h"

namespace ft {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A straight line from (x1, y1) to (x2, y2).
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Point start() const { return {x1, y1}; }
    Point end() const { return {x2, y2}; }
    bool operator==(const Segment&) const = default;
};

// How a line is drawn: in a colour, or (none) in the surface's foreground colour; its
// width in pixels and its style.
struct Pen {
    std::optional<Rgb> color;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    bool operator==(const Pen&) const = default;
};

// A polyline: its points joined in order, all with one pen.
struct Stroke {
    std::vector<Point> points;
    Pen pen;
    // The pieces from each point to the next; none for fewer than two points.
    std::vector<Segment> segments() const;
    bool operator==(const Stroke&) const = default;
};

// A rectangle between two opposite corners, kept in the order the geometry gives them
// (a drawing starts at the first); an outline, or filled in the colour it is drawn with.
struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool filled = false;
    double minX() const;
    double maxX() const;
    double minY() const;
    double maxY() const;
    // The edges belong to the box.
    bool contains(const Point& p) const;
    // The two boxes share some area; boxes that only touch do not intersect.
    bool intersects(const Box& other) const;
    bool operator==(const Box&) const = default;
};

// A text placed at a point: the alignments say which part of the text's extent stands
// at the point (Left and Top: its top-left corner; Centre and Middle: its middle).
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };
struct TextAnchor {
    std::string text;
    Point at;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool operator==(const TextAnchor&) const = default;
};
// The top-left corner of an anchored text of the given extent (both positive). With yUp
// (a scale of negative height) the text's top edge has the larger y.
Point textTopLeft(const TextAnchor& anchor, double width, double height, bool yUp);

bool isFinite(const Point& p);
bool isFinite(const Segment& s);
bool isFinite(const Box& b);

}  // namespace ft
