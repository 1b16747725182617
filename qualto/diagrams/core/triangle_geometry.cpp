/*
 * Maps the shares P1 and P2 to a point in pictTRIO and maps a click back to shares. It also builds
 * the strokes for the outline, the cross and the component bars. All positions are twips measured
 * from Triangle_Geometry's base and height.
 */
#include "qualto/diagrams/core/triangle_geometry.h"

#include <cmath>

namespace ft::qto {

namespace {

constexpr double kCrossArm = 50;
constexpr double kDrawnSlope = 0.6179;     // the cross's slope factor
constexpr double kClickSlope = 0.6179782;  // the click's: 1100/1780, the right side's

}  // namespace

// P1 0 and P2 0 give the base's right corner, and P1 100 with P2 0 gives the left corner. P2 100
// lifts y to the apex level and moves x left by 0.6179 times the height.
Point trianglePoint(const Triangle_Geometry& t, double percent1, double percent2) {
    const double y = t.Tri_Base_Y - percent2 * t.Tri_Height / 100;
    double x = (t.Tri_Base_X + t.Tri_Base_W) - percent1 * t.Tri_Base_W / 100;
    x = x - kDrawnSlope * (t.Tri_Base_Y - y);
    return {x, y};
}

Stroke triangleOutline(const Triangle_Geometry& t) {
    const Point left{t.Tri_Base_X, t.Tri_Base_Y};
    const Point right{t.Tri_Base_X + t.Tri_Base_W, t.Tri_Base_Y};
    const Point apex{right.x - kDrawnSlope * t.Tri_Height, t.Tri_Base_Y - t.Tri_Height};
    return Stroke{{left, right, apex, left}, {}};
}

std::vector<Stroke> triangleCross(Point at) {
    return {Stroke{{{at.x - kCrossArm, at.y}, {at.x + kCrossArm, at.y}}, {}},
            Stroke{{{at.x, at.y - kCrossArm}, {at.x, at.y + kCrossArm}}, {}}};
}

bool insideTriangle(const Triangle_Geometry& t, double x, double y) {
    // Y grows downward, so a y greater than both line values lies below both sides.
    if (!(t.Tri_Base_Y - t.Tri_Height < y && y < t.Tri_Base_Y)) return false;
    const float fx = static_cast<float>(x);
    const float left = 4022.94F - 1.63303F * fx;
    const float right = 1.61818F * fx - 3747.45F;
    return y > left && y > right;
}

// A click on the base gives P2 0; a click at the base's left corner also gives P1 100.
double clickPercent2(const Triangle_Geometry& t, double y) { return (t.Tri_Base_Y - y) * 100 / t.Tri_Height; }

double clickPercent1(const Triangle_Geometry& t, double x, double y) {
    return 100 - 100 * ((x - t.Tri_Base_X) + (t.Tri_Base_Y - y) * kClickSlope) / t.Tri_Base_W;
}

std::vector<Stroke> componentBar(double mean, double sd, double max, double w, double h) {
    // A NaN max also fails the > 0 test. Mean 50, s.d. 10, max 100 and w 2000 give the mean line
    // at x 1000 and the s.d. line from 800 to 1200.
    if (!(max > 0) || !std::isfinite(max)) return {};
    auto x = [&](double v) { return v / max * w; };
    return {Stroke{{{x(mean), 0}, {x(mean), h}}, {std::nullopt, 1}},
            Stroke{{{x(mean - sd), 0.3 * h}, {x(mean + sd), 0.3 * h}}, {std::nullopt, 3}}};
}

}  // namespace ft::qto
