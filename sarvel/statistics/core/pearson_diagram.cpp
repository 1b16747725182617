/*
 * Lays out the Pearson skewness-kurtosis diagram as plain geometry in picture-box twips, then
 * draws it and sample marks on a Surface. toBox is the one mapping from (beta1, beta2) to twips,
 * and build, the labels and the marks all use it. build fills a Diagram with boxes, segments,
 * strokes, reference points and text anchors, and diagram caches the result. drawDiagram paints it
 * back to front, and drawMark then adds the whole-sample or test circles on top.
 */
#include "sarvel/statistics/core/pearson_diagram.h"

#include <algorithm>
#include <cmath>

#include "platform/core/geometry_drawing.h"
#include "platform/core/palette.h"

namespace ft::pearson {

namespace {

constexpr double kBeta1Max = 4;
constexpr double kBeta2Top = 1;
constexpr double kBeta2Bottom = 10;
constexpr double kRefRadius = 40;      // twips
constexpr double kCornerStrip = 7.5;   // twips between the strips that grey the corner

// Beta distribution with shape parameters a and b.
PearsonPoint betaPoint(double a, double b) {
    // Example: with a = b = 1, s is 0 and k = 6 * (0 - 4) / (1 * 4 * 5) = -1.2, which gives the
    // point (0, 1.8). That is the U reference point.
    const double s = 2 * (b - a) * std::sqrt(a + b + 1) / ((a + b + 2) * std::sqrt(a * b));
    const double k = 6 * ((a - b) * (a - b) * (a + b + 1) - a * b * (a + b + 2)) / (a * b * (a + b + 2) * (a + b + 3));
    return {s * s, k + 3, s < 0};
}

// Lognormal with w = exp(sigma^2).
PearsonPoint lognormalPoint(double w) {
    // At w = 1 this gives (0, 3), the G point. At w = 1.4 beta1 is 3.4^2 * 0.4 = 4.624, which is
    // past the area.
    return {(w + 2) * (w + 2) * (w - 1), w * w * w * w + 2 * w * w * w + 3 * w * w - 3, false};
}

// Only the right and bottom limits are checked. The limit line and the top edge are not.
bool inArea(const PearsonPoint& p) { return p.beta1 <= kBeta1Max && p.beta2 <= kBeta2Bottom; }

template <class F>
Stroke curve(F pointAt, double from, double to, int steps, const Pen& pen) {
    Stroke s;
    s.pen = pen;
    for (int i = 0; i <= steps; ++i) {
        const double u = from + (to - from) * i / steps;
        const PearsonPoint p = pointAt(u);
        // The stroke ends at the first point outside the area, so no part after it is drawn, even
        // if the curve comes back in.
        if (!inArea(p)) break;
        s.points.push_back(toBox(p.beta1, p.beta2));
    }
    return s;
}

TextAnchor text(std::string t, double beta1, double beta2, HAlign h = HAlign::Left, VAlign v = VAlign::Middle) {
    return TextAnchor{std::move(t), toBox(beta1, beta2), h, v};
}

Diagram build() {
    Diagram d;
    d.ground = Box{0, 0, kBoxWidth, kBoxHeight, true};
    const Point topLeft = toBox(0, kBeta2Top);
    // Example: toBox(0, 1) is about (396.8, 137.3) and toBox(4, 10) is about (2722.0, 4315.6)
    // twips.
    const Point bottomRight = toBox(kBeta1Max, kBeta2Bottom);
    d.area = Box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, true};
    // Nothing lies above the limit line: its corner keeps the grey ground.
    for (double x = topLeft.x; x <= bottomRight.x; x += kCornerStrip) {
        // This inverts toBox's x formula to find beta1 at this strip. The strip then runs from the
        // top edge down to the limit line beta2 = beta1 + 1. At the left edge the strip has no
        // length; at the right edge it reaches beta2 = 5.
        const double beta1 = (x / kBoxWidth - 0.1372) / 0.201;
        const Point limit = toBox(beta1, beta1 + 1);
        d.corner.push_back(Segment{x, topLeft.y, x, limit.y});
    }
    for (int b2 = 2; b2 <= 9; ++b2) {
        const Point a = toBox(0, b2);
        // Horizontal grid lines stop at the limit line. Where beta2 = 3 the line ends at beta1 =
        // 2, and from beta2 = 5 on it reaches the right edge.
        const Point e = toBox(std::min<double>(kBeta1Max, b2 - 1), b2);
        d.grid.push_back(Segment{a.x, a.y, e.x, e.y});
    }
    for (int b1 = 1; b1 <= 3; ++b1) {
        // Vertical grid lines start at the limit line, not at the top edge.
        const Point a = toBox(b1, b1 + 1);
        const Point e = toBox(b1, kBeta2Bottom);
        d.grid.push_back(Segment{a.x, a.y, e.x, e.y});
    }
    const Point limitEnd = toBox(kBeta1Max, kBeta1Max + 1);
    // The frame has four parts: the left edge, the bottom edge, the right edge from the limit
    // line's end at beta2 = 5 downwards, and the limit line from (0, 1) to (4, 5).
    d.frame = {Segment{topLeft.x, topLeft.y, topLeft.x, bottomRight.y},
               Segment{topLeft.x, bottomRight.y, bottomRight.x, bottomRight.y},
               Segment{bottomRight.x, limitEnd.y, bottomRight.x, bottomRight.y},
               Segment{topLeft.x, topLeft.y, limitEnd.x, limitEnd.y}};

    const Pen black{QBColor(kBlack), 1, LineStyle::Solid};
    const Pen blue{QBColor(kBlue), 1, LineStyle::Solid};
    // Gamma (type III): beta2 = 3 + 1.5 beta1.
    d.curves.push_back(Stroke{{toBox(0, 3), toBox(kBeta1Max, 9)}, black});
    // The lognormal curve starts at the G point and is cut by inArea once beta1 passes 4.
    d.curves.push_back(curve(lognormalPoint, 1, 1.4, 400, black));
    // Beta with a = 1: b below 1 parts U from J shapes, b above 1 J from bell shapes.
    d.curves.push_back(curve([](double u) { return betaPoint(1, std::pow(10.0, u)); }, 0, -1.2, 400, blue));
    // With b rising from 1 to 10^7 over 700 steps, the curve heads towards the E point (4, 9)
    // until it leaves the area.
    d.curves.push_back(curve([](double u) { return betaPoint(1, std::pow(10.0, u)); }, 0, 7, 700, blue));

    // The reference points sit where the curves start and end: U at (0, 1.8), G at (0, 3) and E at
    // (4, 9).
    d.refPoints = {{toBox(0, 1.8), kRefRadius}, {toBox(0, 3), kRefRadius}, {toBox(kBeta1Max, 9), kRefRadius}};
    d.texts.push_back(text("U", 0.12, 1.75));
    d.texts.push_back(text("G", 0.12, 3.0));
    d.texts.push_back(text("E", 3.92, 9.0, HAlign::Right));
    d.texts.push_back(text("Gamma", 2.55, 7.05, HAlign::Left, VAlign::Top));
    d.texts.push_back(text("Lognormal", 1.4, 7.6, HAlign::Right));
    // The beta bands are narrow: their names in the small font, where each band is widest.
    d.bandTexts.push_back(text("Beta", 3.1, 4.2, HAlign::Right));
    d.bandTexts.push_back(text("(U-shape)", 3.45, 4.55, HAlign::Right));
    d.bandTexts.push_back(text("Beta", 3.97, 6.35, HAlign::Right));
    d.bandTexts.push_back(text("(J-shape)", 3.97, 6.7, HAlign::Right));

    // The beta1 numbers hang just under the bottom edge, and the beta2 numbers stand right-aligned
    // just left of the area.
    for (int b1 = 0; b1 <= 4; ++b1) d.texts.push_back(text(std::to_string(b1), b1, 10.12, HAlign::Centre, VAlign::Top));
    for (int b2 = 1; b2 <= 9; ++b2) d.texts.push_back(text(std::to_string(b2), -0.12, b2, HAlign::Right));
    d.texts.push_back(text("\xCE\xB2" "1", 2.0, 10.5, HAlign::Centre, VAlign::Top));
    d.texts.push_back(text("\xCE\xB2" "2", -0.45, 5.5, HAlign::Centre));

    // Legend in the empty corner.
    d.texts.push_back(text("U  Uniform", 2.1, 1.3));
    d.texts.push_back(text("G  Gaussian", 2.1, 1.65));
    d.texts.push_back(text("E  Exponential", 2.1, 2.0));
    // These are two rings drawn thick and thin for the positive and negative skew entries.
    // drawDiagram reads both by index, so both must be set here.
    d.legendRings = {{toBox(2.2, 2.55), kMarkRadius}, {toBox(2.2, 2.95), kMarkRadius}};
    d.texts.push_back(text("skewness > 0", 2.4, 2.55));
    d.texts.push_back(text("skewness < 0", 2.4, 2.95));
    return d;
}

void printTexts(Surface& s, const TextMetrics& metrics, const std::vector<TextAnchor>& texts, const FontSpec& font) {
    s.setFont(font);
    for (const TextAnchor& t : texts) {
        const TextSize size = metrics.size(t.text, font);
        // Each anchor is turned into a top-left corner from the size measured in the given font,
        // so alignment follows the real text width.
        const Point at = textTopLeft(t, size.width, size.height, false);
        s.setCurrentXY(at.x, at.y);
        s.printText(t.text);
    }
}

// A negative skew replaces the width with 2 for either mark. For example, a test mark of width 3
// becomes 2.
Mark markOf(const PearsonPoint& p, int colour, int width) {
    return Mark{toBox(p.beta1, p.beta2), kMarkRadius, colour, p.negativeSkew ? 2 : width};
}

}  // namespace

Point toBox(double beta1, double beta2) {
    return {kBoxWidth * (0.1372 + 0.201 * beta1), kBoxHeight * (0.0286 + 0.0967 * (beta2 - 1))};
}

const Diagram& diagram() {
    // The diagram is built on the first call only.
    static const Diagram d = build();
    return d;
}

Mark wholeSampleMark(const PearsonPoint& p) { return markOf(p, kLightBlue, 5); }
Mark testMark(const PearsonPoint& p) { return markOf(p, kLightRed, 3); }

void drawDiagram(Surface& s, const TextMetrics& metrics) {
    const Diagram& d = diagram();
    // The order matters: the white area would hide the grey corner strips and the grid if it were
    // drawn after them.
    drawBox(s, d.ground, QBColor(kLightGrey));
    drawBox(s, d.area, QBColor(kWhite));
    for (const Segment& seg : d.corner) drawSegment(s, seg, QBColor(kLightGrey));
    for (const Segment& seg : d.grid) drawSegment(s, seg, QBColor(kLightGrey));
    for (const Segment& seg : d.frame) drawSegment(s, seg, QBColor(kBlack));
    for (const Stroke& c : d.curves) drawStroke(s, c);
    for (const RefPoint& r : d.refPoints) s.circle(r.at.x, r.at.y, r.radius, QBColor(kBlack));
    // Each width setting is undone at once, so the frame and curves drawn earlier and the texts
    // after keep width 1.
    s.setDrawWidth(3);
    s.circle(d.legendRings[0].at.x, d.legendRings[0].at.y, d.legendRings[0].radius, QBColor(kGrey));
    s.setDrawWidth(1);
    s.circle(d.legendRings[1].at.x, d.legendRings[1].at.y, d.legendRings[1].radius, QBColor(kGrey));

    // The texts take the black fore colour. printTexts sets each list's font itself.
    s.setForeColor(QBColor(kBlack));
    printTexts(s, metrics, d.texts, kDiagramFont);
    printTexts(s, metrics, d.bandTexts, kBandFont);
}

void drawMark(Surface& s, const Mark& m) {
    // The width is reset to 1 afterwards, so the next mark or drawing starts from width 1.
    s.setDrawWidth(m.width);
    s.circle(m.at.x, m.at.y, m.radius, QBColor(m.colour));
    s.setDrawWidth(1);
}

}  // namespace ft::pearson
