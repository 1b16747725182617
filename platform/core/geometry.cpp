/*
 * Gives the geometry shapes their helpers: a stroke's pieces, a box's edges whatever the order of
 * its corners, the placing of an anchored text, and finiteness checks.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace ft {

std::vector<Segment> Stroke::segments() const {
    std::vector<Segment> out;
    for (std::size_t i = 1; i < points.size(); ++i)
        out.push_back({points[i - 1].x, points[i - 1].y, points[i].x, points[i].y});
    return out;
}

// The corners may come in either order, so each edge is the smaller or larger of the two
// coordinates.
double Box::minX() const { return std::min(x1, x2); }
double Box::maxX() const { return std::max(x1, x2); }
double Box::minY() const { return std::min(y1, y2); }
double Box::maxY() const { return std::max(y1, y2); }

bool Box::contains(const Point& p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Box::intersects(const Box& other) const {
    return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
}

// Horizontal alignment moves x left by all or half of the width. Vertical alignment then puts the
// top edge above the anchor point: higher in y when yUp, lower otherwise.
Point textTopLeft(const TextAnchor& anchor, double width, double height, bool yUp) {
    Point p = anchor.at;
    switch (anchor.horizontal) {
    case HAlign::Left: break;
    case HAlign::Centre: p.x = anchor.at.x - width / 2; break;
    case HAlign::Right: p.x = anchor.at.x - width; break;
    }
    // How far the top edge lies above the anchor point, in the direction of the scale.
    double above = 0;
    switch (anchor.vertical) {
    // The anchor already is the top edge, so y stays as it is.
    case VAlign::Top: return p;
    case VAlign::Middle: above = height / 2; break;
    case VAlign::Bottom: above = height; break;
    }
    // Anchor y 10, height 4, Bottom: with yUp the top edge lies at 14, otherwise at 6.
    p.y = yUp ? anchor.at.y + above : anchor.at.y - above;
    return p;
}

bool isFinite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool isFinite(const Segment& s) {
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

bool isFinite(const Box& b) {
    return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
}

}  // namespace ft
