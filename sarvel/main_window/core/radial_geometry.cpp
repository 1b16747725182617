/*
 * Computes radial-plot positions in fixed user units. Grains map by precision and standardised
 * value, and each age becomes a ray through a virtual grain of precision 10 that meets the arc at
 * radius 100. The scales and labels are laid out from these positions. The label placers ask a
 * callback for each label's width or height, so text measuring stays with the caller. ageMark then
 * turns each placed age label into a tick or a ray according to the line mode.
 */
#include "sarvel/main_window/core/radial_geometry.h"

#include <cmath>

#include "sarvel/sample/core/palette.h"
#include "platform/core/text_to_number.h"

namespace ft::radial {

namespace {

// Rejects NaN, both infinities, zero and negative values.
bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

// Relative errors of the scale in tenths of the ray precision: 0.5 .. 2 by halves, then
// whole steps to 8 (5, 10, 15, 20, 30, .. 80 %).
constexpr double kErrorSteps[] = {0.5, 1, 1.5, 2, 3, 4, 5, 6, 7, 8};

constexpr int kMaxAgeLabels = 10;
constexpr double kAgeLabelGap = 1.2;  // label heights between two automatic age labels
constexpr double kAgeLabelOffset = 3;  // plot units right of the label point
constexpr double kYLabelRight = -2;    // right edge of the standardised scale's labels

// The arc point (radius 100) and the label point (radius 103) lie on the same ray. Adding half the
// height to top centres the label on its point in these upward y units.
AgeLabel ageLabelAt(int index, std::string text, double age, const RayDirection& ray, double height) {
    AgeLabel l;
    l.index = index;
    l.text = std::move(text);
    l.age = age;
    l.arc = onRay(ray, kArcRadius);
    l.label = onRay(ray, kLabelRadius);
    l.left = l.label.x + kAgeLabelOffset;
    l.top = l.label.y + height / 2;
    return l;
}

// Both ends are excluded, so an arc point exactly at y 0 or 100 counts as outside.
bool arcInsideFrame(const Point& arc) { return arc.y > 0 && arc.y < kFrameTop; }

}  // namespace

// For example, precision 45 with xMax 90, standardised 1 and yRange 2 gives (45, 50 + 90/4) = (45,
// 72.5).
Point position(double precision, double standardised, double xMax, double yRange) {
    return {precision * kPrecisionX / xMax, kOriginY + standardised * kPrecisionX / (2 * yRange)};
}

bool isOutside(const Point& p) { return p.y < 0 || p.y > kFrameTop || p.x > kFrameTop; }

// sqrt(10000 - 2500) is about 86.6.
double frameLineEnd() { return std::sqrt(kArcRadius * kArcRadius - kOriginY * kOriginY); }

std::vector<Segment> frameLines() {
    const double end = frameLineEnd();
    return {{0, 0, 0, kFrameTop}, {0, 0, end, 0}, {0, kFrameTop, end, kFrameTop}};
}

std::vector<YTick> yTicks(double yRange) {
    // For yRange 5, u is 9 and all five labels show. For yRange 10, u is 4.5, below 8, so -1 and 1
    // are hidden. For yRange 0.9, u is 50 and 2u is 100, above 48, so -2 and 2 are hidden.
    const double u = kPrecisionX / (2 * yRange);
    std::vector<YTick> ticks;
    for (int k = -2; k <= 2; ++k) {
        YTick t;
        t.value = k;
        t.y = kOriginY + k * u;
        t.tick = {-1, t.y, 0, t.y};
        t.label = {std::to_string(k), {kYLabelRight, t.y}, HAlign::Right, VAlign::Middle};
        if ((k == -1 || k == 1) && u < 8) t.labelShown = false;
        if ((k == -2 || k == 2) && 2 * u > 48) t.labelShown = false;
        ticks.push_back(t);
    }
    return ticks;
}

std::vector<ErrorTick> errorTicks(double xMax) {
    std::vector<ErrorTick> ticks;
    // A zero, negative or non-finite xMax gives an empty list, which avoids dividing by it below.
    if (!positiveFinite(xMax)) return ticks;
    for (double k : kErrorSteps) {
        ErrorTick t;
        t.percent = static_cast<int>(std::lround(10 * k));
        // With xMax 90, the 5 % tick (k 0.5) stands at x 20 and the 80 % tick at 1.25. With xMax
        // 10, the 5 % tick lands at 180 and is not drawn.
        t.x = (kRayPrecision / k) * kPrecisionX / xMax;
        // Undrawn ticks still stay in the list. They lie at x 90 or beyond, so for non-negative
        // widths placeErrorLabels' gap test fails and they get no label.
        t.drawn = t.x < kPrecisionX;
        t.tick = {t.x, 0, t.x, -3};
        ticks.push_back(t);
    }
    return ticks;
}

std::vector<ErrorLabel> placeErrorLabels(const std::vector<ErrorTick>& ticks, const LabelExtentOf& widthOf) {
    std::vector<ErrorLabel> labels;
    double lastX = kPrecisionX;
    for (const ErrorTick& t : ticks) {
        const int index = static_cast<int>(labels.size());
        // At most ten labels, one for each available label index.
        if (index > 9) break;  // lblRX(0..9)
        const std::string text = std::to_string(t.percent);
        // The width is measured with the index this label would take, since only placed labels use
        // up an index.
        const double w = widthOf(index, text);
        // With width 4: 5 % at x 20 is placed (90 - 20 > 8), 10 % at x 10 is placed (20 - 10 > 8),
        // and 15 % at x 6.67 is skipped (3.3 is not above 8).
        if (lastX - t.x > 2 * w) {
            labels.push_back({index, t.percent, t.x, t.x - w / 2});
            lastX = t.x;
        }
    }
    return labels;
}

std::optional<RayDirection> ageRay(double age, double central, double xMax, double yRange) {
    if (!positiveFinite(age) || !positiveFinite(central) || !positiveFinite(xMax) || !positiveFinite(yRange))
        return std::nullopt;
    RayDirection d;
    d.dx = kRayPrecision * kPrecisionX / xMax;
    // An age equal to central gives dy 0, a horizontal ray at y 50. Older ages point up and
    // younger ones down.
    d.dy = kRayPrecision * (std::log(age) - std::log(central)) * kPrecisionX / (2 * yRange);
    // Guards against overflow when the scales are tiny even though each input was finite.
    if (!std::isfinite(d.dx) || !std::isfinite(d.dy)) return std::nullopt;
    return d;
}

Point onRay(const RayDirection& d, double radius) {
    // Scales the direction to the given length, whatever the direction's own length, and shifts y
    // by the origin.
    const double f = std::sqrt(radius * radius / (d.dx * d.dx + d.dy * d.dy));
    return {f * d.dx, kOriginY + f * d.dy};
}

const std::vector<int>& autoAgeCandidates() {
    // 31 listed ages plus 250..950 in steps of 50 (15 more) make the 46 candidates.
    static const std::vector<int> ages = [] {
        std::vector<int> a{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12,  15,  18,  20,  22,  25,
                           30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200};
        for (int t = 250; t <= 950; t += 50) a.push_back(t);
        return a;
    }();
    return ages;
}

std::vector<AgeLabel> placeAutoAgeLabels(double central, double xMax, double yRange, const LabelExtentOf& heightOf) {
    std::vector<AgeLabel> labels;
    // Starting at 0, the first label must stand more than 1.2 of its heights above the frame's
    // bottom.
    double lastY = 0;
    for (int age : autoAgeCandidates()) {
        const auto ray = ageRay(age, central, xMax, yRange);
        // A candidate with no ray uses up no label index.
        if (!ray) continue;
        const int index = static_cast<int>(labels.size());
        if (index >= kMaxAgeLabels) break;
        const std::string text = std::to_string(age);
        const double h = heightOf(index, text);
        AgeLabel l = ageLabelAt(index, text, age, *ray, h);
        // A candidate off the arc's visible part is skipped without ending the scan, since later,
        // older ages may come back inside.
        if (!arcInsideFrame(l.arc)) continue;
        if (l.label.y - lastY > kAgeLabelGap * h) {
            lastY = l.label.y;
            labels.push_back(std::move(l));
        }
    }
    return labels;
}

std::vector<AgeLabel> placeManualAgeLabels(const std::array<std::string, 8>& typed, double central, double xMax,
                                           double yRange, const LabelExtentOf& heightOf) {
    std::vector<AgeLabel> labels;
    // Only the first seven typed fields are read; the eighth is not used here.
    for (int i = 0; i <= 6; ++i) {
        const double v = textToNumber(typed[static_cast<std::size_t>(i)]);
        // The negated test also drops NaN from text that has no leading number.
        if (!(v > 0)) continue;
        const auto ray = ageRay(v, central, xMax, yRange);
        if (!ray) continue;
        // The label shows the text exactly as typed, not the parsed number.
        const std::string& text = typed[static_cast<std::size_t>(i)];
        AgeLabel l = ageLabelAt(i, text, v, *ray, heightOf(i, text));
        if (arcInsideFrame(l.arc)) labels.push_back(std::move(l));
    }
    return labels;
}

std::optional<AgeMark> ageMark(const AgeLabel& label, int ageLineMode) {
    switch (ageLineMode) {
    // Mode 0 draws from the arc point out to the label point with the default pen; modes 1 and 2
    // run from the label point back to the origin in the grey age-ray colour.
    case 0: return AgeMark{AgeMarkKind::Tick, {label.arc.x, label.arc.y, label.label.x, label.label.y}, {}};
    case 1:
        return AgeMark{AgeMarkKind::DottedRay, {label.label.x, label.label.y, kOriginX, kOriginY},
                       {palette::kAgeRay, 1, LineStyle::Dotted}};
    case 2:
        return AgeMark{AgeMarkKind::SolidRay, {label.label.x, label.label.y, kOriginX, kOriginY}, {palette::kAgeRay}};
    default: return std::nullopt;
    }
}

}  // namespace ft::radial
