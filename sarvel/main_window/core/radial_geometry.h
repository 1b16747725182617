#pragma once
// Geometry of the radial plot in its user units: x runs from -10 to 120 to the right,
// y from -20 at the bottom to 110 at the top, and the radial construction starts at
// (0, 50). Pure functions, so that the screen, the printed page and the drawing file
// put every line and label at the same place.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace ft::radial {

inline constexpr ScaleRect kScale{-10, 110, 130, -130};
inline constexpr double kOriginX = 0;
inline constexpr double kOriginY = 50;
inline constexpr double kArcRadius = 100;    // the age arc
inline constexpr double kLabelRadius = 103;  // age labels and the ends of age ticks
inline constexpr double kArcStart = 5.755;   // rad, counter-clockwise through 0
inline constexpr double kArcEnd = 0.525;     // rad
inline constexpr double kPrecisionX = 90;    // x at which the precision RAD_X_Max stands
inline constexpr double kFrameTop = 100;     // the frame spans y 0..100
inline constexpr double kRayPrecision = 10;  // an age ray runs through precision 10 (10 % error)

// Plot position of a grain of precision x_g and standardised value y_g:
// (x_g * 90 / xMax, 50 + y_g * 90 / (2 * yRange)).
Point position(double precision, double standardised, double xMax, double yRange);
// A point outside the frame (below 0, above 100 or right of 100) gets no symbol.
bool isOutside(const Point& p);

// sqrt(100^2 - 50^2): where the top and bottom lines meet the arc.
double frameLineEnd();
// The vertical axis and the bottom and top lines, in drawing order; the arc
// (kArcRadius around the origin from kArcStart to kArcEnd) comes after them.
std::vector<Segment> frameLines();

// Standardised scale: values -2..2 at y = 50 + k * u, u = 90 / (2 * yRange) plot units
// per standardised unit. Labels -1 and 1 are hidden when u < 8, -2 and 2 when 2u > 48;
// every tick is drawn, also one outside the frame.
struct YTick {
    int value = 0;      // -2..2; label lblRY(value + 2)
    double y = 0;
    Segment tick;       // (-1, y)-(0, y)
    bool labelShown = true;
    TextAnchor label;   // the value, right-aligned at x -2 and centred on y
};
std::vector<YTick> yTicks(double yRange);

// Relative-error scale below the frame: errors 5, 10, 15, 20, 30 .. 80 % at
// x = (100 / percent) * 90 / xMax, from right to left.
struct ErrorTick {
    int percent = 0;
    double x = 0;
    bool drawn = false;  // x < 90: tick (x, 0)-(x, -3)
    Segment tick;
};
std::vector<ErrorTick> errorTicks(double xMax);
// Labels of the ticks, right to left: the next free label (index 0, 1, ...) of width w
// is used when the last labelled x (90 at first) lies more than 2w to the right.
struct ErrorLabel {
    int index = 0;  // lblRX(index)
    int percent = 0;
    double x = 0;
    double left = 0;  // x - w / 2
};
using LabelExtentOf = std::function<double(int index, const std::string& text)>;
std::vector<ErrorLabel> placeErrorLabels(const std::vector<ErrorTick>& ticks, const LabelExtentOf& widthOf);

// The ray of an age t: the direction from the origin to a virtual grain of precision 10
// and age t, (10 * 90 / xMax, 10 * (ln t - ln central) * 90 / (2 * yRange)). None for a
// non-positive or non-finite age, reference age or scale.
struct RayDirection {
    double dx = 0, dy = 0;
};
std::optional<RayDirection> ageRay(double age, double central, double xMax, double yRange);
// The point at radius r on the ray: (r * dx / L, 50 + r * dy / L), L = |(dx, dy)|.
Point onRay(const RayDirection& d, double radius);

// Ages on the arc. The label stands at left = x(P103) + 3 and top = y(P103) + h / 2
// (centred on the label point); the age is marked from P100 or P103 (ageMark).
struct AgeLabel {
    int index = 0;  // lblRAD(index)
    std::string text;
    double age = 0;
    Point arc;    // radius 100
    Point label;  // radius 103
    double left = 0, top = 0;
};
// The 46 candidates 1 .. 10, 12, 15, .. 200, 250 .. 950 Ma.
const std::vector<int>& autoAgeCandidates();
// At most ten labels, young to old: a candidate is used when its arc point lies
// strictly between y 0 and 100 and its label point lies more than 1.2 heights of the
// next free label above the last one used (y 0 at first).
std::vector<AgeLabel> placeAutoAgeLabels(double central, double xMax, double yRange, const LabelExtentOf& heightOf);
// The typed labels 0..6: each one whose number (leading-number rule) is above 0 and
// whose arc point lies strictly between y 0 and 100, shown as typed.
std::vector<AgeLabel> placeManualAgeLabels(const std::array<std::string, 8>& typed, double central, double xMax,
                                           double yRange, const LabelExtentOf& heightOf);

// How an age is marked (RAD_Age_Line): 0 a tick P100-P103 in the foreground colour,
// 1 a dotted grey line P103-origin, 2 the same line solid; other values no mark.
enum class AgeMarkKind { Tick, DottedRay, SolidRay };
struct AgeMark {
    AgeMarkKind kind = AgeMarkKind::Tick;
    Segment line;
    Pen pen;
};
std::optional<AgeMark> ageMark(const AgeLabel& label, int ageLineMode);

}  // namespace ft::radial
