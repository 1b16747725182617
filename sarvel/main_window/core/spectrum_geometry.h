#pragma once
// Where the spectrum's curves, tick and cursors lie in the spectrum box's units
// (x 0 at the young end, 400 at the axis maximum; y 0 at the bottom, 220 at the top).
// The screen, the printed report and the drawing export use the same geometry.
#include <optional>
#include <vector>

#include "sarvel/sample/core/plot_options.h"
#include "platform/core/geometry.h"

namespace ft {

// The axis a curve is drawn on. Positions: linear axis x = l * xPerPosition; a
// logarithmic axis reads the linear grid at the ages of its 400 columns.
struct SpectrumAxisView {
    double axisMax = 0;      // M, the axis maximum now shown (Ma)
    double curveMax = 0;     // S, the maximum the curve was computed with (Ma)
    double logMin = 0;       // lower end of a logarithmic axis (Ma)
    double boxWidth = 400;   // |ScaleWidth| of the spectrum box
};

// y of a curve value: value * mul / div (a running sum is drawn as cum(l) * 220 / cum(600)).
struct CurveY {
    double mul = 1, div = 1;
    double operator()(double value) const { return value * mul / div; }
};

// Linear axis: the chain of 600 segments from position l - 1 to l, x = l * xPerPosition.
// Segments with a non-finite end are left out.
std::vector<Segment> linearChain(const SpectrumCurve& values, double xPerPosition, CurveY y = {});
// x per grid position on a linear axis: S / M (0 when M is not positive).
double linearXPerPosition(const SpectrumAxisView& v);
// The fixed reference curve's x per position: (Fix_Scale_Max / M) * (S / M).
double fixedXPerPosition(double fixScaleMax, const SpectrumAxisView& v);
// cum(l) * 220 / cum(600), or nullopt when the total is not positive (no curve is drawn).
std::optional<CurveY> cumulativeY(const SpectrumCurve& cum);

// Logarithmic axis: the grid position shown at column c (0..boxWidth), capped at 600;
// nullopt when the axis has no logarithm (a limit not positive, or S not positive).
std::optional<double> logColumnPosition(const SpectrumAxisView& v, double column);
// Nearest whole grid positions of the two ends of each column l = 1..boxWidth; empty
// when the axis has no logarithm.
struct LogColumn {
    int p1 = 0, p2 = 0;
};
std::vector<LogColumn> logColumns(const SpectrumAxisView& v);
// The 400 column segments from (l - 1, y(values[p1])) to (l, y(values[p2])), p1 and p2
// the nearest whole positions of columns l - 1 and l.
std::vector<Segment> logChain(const SpectrumCurve& values, const SpectrumAxisView& v, CurveY y = {});

// The brown tick at the age of equal spontaneous and induced densities: x = 400 * age / M,
// from y 215 to 220; nullopt when M is not positive.
std::optional<Segment> unitRatioTick(double unitRatioAge, double axisMax);
// The tick's pen, in pixels.
inline constexpr int kUnitRatioTickWidth = 5;

// ---- Cursors ----------------------------------------------------------------------

// Direction of the radial plot's ray of age t by the radial scales (RAD_Central,
// RAD_X_Max, RAD_Y_Range); nullopt when t or the reference age is not positive or the
// scales give no finite direction.
struct RayDirection {
    double dx = 0, dy = 0;
    bool operator==(const RayDirection&) const = default;
};
std::optional<RayDirection> ageRayDirection(double age, const Radial_Model& radial);
// The ray from the arc (radius 100) to the origin (0, 50) of the radial plot; nullopt for
// a zero direction.
std::optional<Segment> rayFromArc(double dx, double dy);

// Left edge (spectrum units) of a cursor label of width w centred on the line at x,
// pushed inside the box at the young end; mirrored when old ages are on the left.
double cursorLabelLeft(double x, double width, bool oldSideLeft);

}  // namespace ft
