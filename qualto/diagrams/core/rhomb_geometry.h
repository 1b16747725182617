#pragma once
// The two-component rhomb in twips of pictRhomb (origin top left, y downward): its
// constants from the box sizes as the window reads them back, the current and the
// previous points, and the rules that place and read the points. Component I's mean
// runs along the upper-left side (0 at the left corner, the scale maximum at the top),
// component II's along the lower-right side (0 at the bottom of the right half, the
// maximum at the right corner); the yellow bar pictPerc between the halves carries the
// share of component I (top 100 %, bottom 0 %).
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "platform/core/geometry.h"

namespace ft::qto {

inline constexpr double kTwipsPerScreenPixel = 15;  // sizes read back are whole pixels

// A size or place in twips as a widget holds it: whole pixels of 15 twips.
double onPixelGrid(double twips);


// The constants for a pictRhomb of the given size (twips, read back): the bar placed at
// left W/2, top 0.1 H, width W/35, height 0.8 H, all on the pixel grid; Tan60 and Tan30
// from their radian arguments 188.4954/180 and 94.2477/180.
void setRhombConstants(Rhomb_Geometry& g, double width, double height);

// Derived lengths.
double halfWidth(const Rhomb_Geometry& g);   // h = Tan60 Ph / 2
double rightStart(const Rhomb_Geometry& g);  // XR = W/2 + Pw
double sideY1(const Rhomb_Geometry& g, double x);  // component I's side at x
double sideY2(const Rhomb_Geometry& g, double x);  // component II's side at x
// The x of a value v on a side with the scale maximum max (a maximum of 0 puts every
// value at the side's zero).
double valueX1(const Rhomb_Geometry& g, double v, double max);
double valueX2(const Rhomb_Geometry& g, double v, double max);
// The value at x (inverse of the above); 0 when the rhomb has no width.
double valueAt1(const Rhomb_Geometry& g, double x, double max);
double valueAt2(const Rhomb_Geometry& g, double x, double max);
// The apex (the bar's middle at the percentage's level).
Point apex(const Rhomb_Geometry& g);

// An s.d. mark from its end X2: the end 50 twips outside the side, mirrored through the
// mean point (Rh_M1_X/Y or Rh_M2_X/Y) and kept 50 outside; ends past the side's ends
// moved onto them.
void placeMark1(Rhomb_Geometry& g, double x2);
void placeMark2(Rhomb_Geometry& g, double x2);
// Only the cut-off of each mark, as a click into the other component's stripe does.
void clipMark1(Rhomb_Geometry& g);
void clipMark2(Rhomb_Geometry& g);

// The percentage P of component I: the mark's level in the bar and the apex in the box.
void placePercent(Rhomb_Geometry& g, double percent);

// The fixed frame: twelve segments, stripes 10 pixels wide in yellow, the rest in the
// box's drawing colour.
std::vector<Stroke> rhombFrame(const Rhomb_Geometry& g);
// The lines of the points as they stand: both means to the apex with their ticks, then
// the two s.d. marks 3 pixels wide.
std::vector<Stroke> rhombPoints(const Rhomb_Geometry& g);
// The bar's mark at the level y of pictPerc.
Stroke percentMark(const Rhomb_Geometry& g, double y);

}  // namespace ft::qto
