/*
 * Turns grid curves and cursor values into segments in spectrum-box units. A linear axis maps grid
 * position l straight to x through an x-per-position factor. A logarithmic axis first finds, for
 * each box column, the grid positions at its two edges and then reads the curve there, so logChain
 * depends on logColumns and logColumnPosition. CurveY supplies the vertical scale, either unit or
 * the running-sum scale from cumulativeY. Each builder here drops a segment or returns nullopt
 * instead of passing on non-finite coordinates.
 */
#include "sarvel/main_window/core/spectrum_geometry.h"

#include <algorithm>
#include <cmath>

#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/decimal_log.h"

namespace ft {

std::vector<Segment> linearChain(const SpectrumCurve& values, double xPerPosition, CurveY y) {
    std::vector<Segment> out;
    out.reserve(kGridLast);
    for (int l = 1; l <= kGridLast; ++l) {
        // Example: with S 100 and M 200, xPerPosition is 0.5, so segment 400 ends at x 200,
        // halfway across the box.
        const Segment s{(l - 1) * xPerPosition, y(values[l - 1]), l * xPerPosition, y(values[l])};
        if (isFinite(s)) out.push_back(s);
    }
    return out;
}

double linearXPerPosition(const SpectrumAxisView& v) {
    // The negated test also turns a NaN maximum into 0.
    if (!(v.axisMax > 0)) return 0;
    return v.curveMax / v.axisMax;
}

double fixedXPerPosition(double fixScaleMax, const SpectrumAxisView& v) {
    if (!(v.axisMax > 0)) return 0;
    return (fixScaleMax / v.axisMax) * (v.curveMax / v.axisMax);
}

std::optional<CurveY> cumulativeY(const SpectrumCurve& cum) {
    const double total = cum[kGridLast];
    if (!(total > 0) || !std::isfinite(total)) return std::nullopt;
    // The full sum cum(600) then reaches y 220, the box top.
    return CurveY{kSpectrumTop, total};
}

std::optional<double> logColumnPosition(const SpectrumAxisView& v, double column) {
    if (!(v.logMin > 0) || !(v.axisMax > 0) || !(v.curveMax > 0) || !(v.boxWidth > 0)) return std::nullopt;
    const double lmin = lg(v.logMin);
    // Example: logMin 1, M 100, S 100, width 400, column 200: exponent 0 + 0.5 * 2 = 1, age 10 Ma,
    // position 10 * 400 / 100 = 40.
    const double p = std::pow(10.0, lmin + column / v.boxWidth * (lg(v.axisMax) - lmin)) * kGridAxisEnd / v.curveMax;
    if (!std::isfinite(p)) return std::nullopt;
    return std::min(p, static_cast<double>(kGridLast));
}

std::vector<LogColumn> logColumns(const SpectrumAxisView& v) {
    std::vector<LogColumn> out;
    const int columns = static_cast<int>(std::lround(v.boxWidth));
    for (int l = 1; l <= columns; ++l) {
        const auto a = logColumnPosition(v, l - 1);
        const auto b = logColumnPosition(v, l);
        // One failed column empties the whole result, so logChain draws nothing rather than a
        // partial chain.
        if (!a || !b) return {};
        // Both ends are rounded half to even, and ends below the grid start are held at position
        // 0.
        out.push_back({std::max(nearestEven(*a), 0), std::max(nearestEven(*b), 0)});
    }
    return out;
}

std::vector<Segment> logChain(const SpectrumCurve& values, const SpectrumAxisView& v, CurveY y) {
    std::vector<Segment> out;
    const std::vector<LogColumn> cols = logColumns(v);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const double l = static_cast<double>(i + 1);
        // x here is the column number itself, one unit per column, not an age.
        const Segment s{l - 1, y(values[cols[i].p1]), l, y(values[cols[i].p2])};
        if (isFinite(s)) out.push_back(s);
    }
    return out;
}

std::optional<Segment> unitRatioTick(double unitRatioAge, double axisMax) {
    if (!(axisMax > 0)) return std::nullopt;
    const double x = kGridAxisEnd * unitRatioAge / axisMax;
    // Example: age 50 with M 200 gives x 100.
    const Segment s{x, 215, x, kSpectrumTop};
    if (!isFinite(s)) return std::nullopt;
    return s;
}

std::optional<RayDirection> ageRayDirection(double age, const Radial_Model& radial) {
    if (!(age > 0) || !(radial.RAD_Central > 0)) return std::nullopt;
    // A virtual grain of 10 % relative error (precision 10) at age t, in plot units.
    double px = 0.1;
    // The log-age offset from the reference age is divided by the 0.1 relative error; an age equal
    // to RAD_Central gives py 0, a horizontal ray.
    double py = (std::log(age) - std::log(radial.RAD_Central)) / px;
    px = 1 / px;
    px = 90 * px / radial.RAD_X_Max;
    py = 90 * py / (2 * radial.RAD_Y_Range);
    if (!std::isfinite(px) || !std::isfinite(py) || (px == 0 && py == 0)) return std::nullopt;
    return RayDirection{px, py};
}

std::optional<Segment> rayFromArc(double dx, double dy) {
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0) || !std::isfinite(len2)) return std::nullopt;
    // k scales the direction to length 100, the arc radius: dx 3 and dy 4 give k 20 and the start
    // (60, 130).
    const double k = std::sqrt(10000 / len2);
    return Segment{k * dx, 50 + k * dy, 0, 50};
}

double cursorLabelLeft(double x, double width, bool oldSideLeft) {
    if (oldSideLeft) {
        const double left = x + width / 2;
        // Example: x 10 and width 40 give 30, which is raised to 40.
        return left < width ? width : left;
    }
    const double left = x - width / 2;
    // Example: x 100 and width 40 give 80; x 10 gives -10, which is raised to 0.
    return left < 0 ? 0 : left;
}

}  // namespace ft
