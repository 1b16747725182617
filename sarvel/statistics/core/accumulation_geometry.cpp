/*
 * Builds the accumulation plot as a list of shapes in user units, replays them onto a surface, and
 * places the three labels in twips. accumulationPlot picks the scale, adds the age ticks, then
 * walks the steps in order, adding each symbol, the lines joining it to the previous step, and its
 * x tick, and ends with the pooled-age mark. Because the shapes are kept in drawing order, later
 * shapes cover earlier ones. drawAccumulation only replays that list. accumulationLabels uses the
 * same x mapping, in which grain k lies k/(N + 1) of the width from the left.
 */
#include "sarvel/statistics/core/accumulation_geometry.h"

#include <cmath>
#include <string>

#include "platform/core/geometry_drawing.h"
#include "platform/core/number_format.h"
#include "sarvel/sample/core/palette.h"

namespace ft {

namespace {

constexpr double kSymbolWidthParts = 150;    // half-width: 1/150 of the scale width
constexpr double kSymbolHeightParts = 90;    // half-height: 1/90 of the scale height
constexpr double kFineTicksBelow = 50;       // Ma: a tick every Ma below this pooled age
constexpr double kMaxTickValues = 100000;    // more ticks than this would be one black band
constexpr int kBandWidth = 3;                // pixels, standard-deviation band
constexpr double kLabelGap = 50;             // twips between the picture and its labels
Pen pen(Rgb colour, int width = 1) { return Pen{colour, width, LineStyle::Solid}; }

void addLine(AccuPlot& p, double x1, double y1, double x2, double y2, const Pen& pn) {
    p.shapes.push_back({Segment{x1, y1, x2, y2}, pn});
}

// Whether the decimal text of a whole number ends in the given digits.
bool endsIn(long long v, const char* digits) {
    const std::string t = std::to_string(v);
    const std::string e = digits;
    // A text shorter than the digits never matches: 100 ends in "00", but 5 does not end in "0".
    return t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0;
}

// Right-edge ticks of every whole age from 1 to the top: 1 % of the width below a
// pooled age of 50 Ma, 2 % at tens, 3 % at hundreds.
void ageTicks(AccuPlot& p, double pooled, double top, double right) {
    const bool fine = pooled < kFineTicksBelow;
    const double step = fine ? 1 : 10;
    // Too many ticks draws none at all: a coarse step with a top of 2,000,000 Ma would mean
    // 200,000 ticks.
    if (top / step > kMaxTickValues) return;
    // y only takes whole multiples of 1 or 10, so the cast below is exact. Every value in the
    // coarse case ends in 0 and gets the 2 % tick.
    for (double y = step; y <= top; y += step) {
        const auto v = static_cast<long long>(y);
        // Each tick runs inward from the right edge. At 100 Ma the 1 %, 2 % and 3 % ticks are all
        // drawn, and the longest covers the others.
        if (fine) addLine(p, right, y, 0.99 * right, y, pen(kInk));
        if (endsIn(v, "0")) addLine(p, right, y, 0.98 * right, y, pen(kInk));
        if (endsIn(v, "00")) addLine(p, right, y, 0.97 * right, y, pen(kInk));
    }
}

void symbol(AccuPlot& p, const AccuStep& s, double dx, double dy) {
    const double x = s.k;
    const double y = s.age;
    // An untested step is drawn as an X of two diagonals. A tested step is a box, filled only when
    // it passes.
    if (s.pass == kAccuNotTested) {
        addLine(p, x - dx, y - dy, x + dx, y + dy, pen(kInk));
        addLine(p, x - dx, y + dy, x + dx, y - dy, pen(kInk));
        return;
    }
    const bool filled = s.pass == kAccuPasses;
    // A zero-track grain gets a box twice as tall, in its own colour.
    const double h = s.zeroTrack ? 2 * dy : dy;
    p.shapes.push_back({Box{x - dx, y - h, x + dx, y + h, filled}, pen(s.zeroTrack ? palette::kZeroTrackGrain : kInk)});
}

}  // namespace

AccuPlot accumulationPlot(const AccuSeries& series, double accuScale) {
    AccuPlot p;
    const auto n = static_cast<double>(series.steps.size());
    // One spare unit on each side puts grain k at x = k, with x from 0 to N + 1.
    const double right = n + 1;
    const double top = series.pooledAge * accuScale;
    p.scale = ScaleRect{0, top, right, -top};
    // The negated comparison also catches a NaN top. For example, a pooled age of 0 leaves only a
    // height-1 scale and no shapes.
    if (!series.hasPooledAge || !(top > 0) || !std::isfinite(top)) {
        p.scale = ScaleRect{0, 1, right, -1};
        return p;
    }
    // Example: with 49 steps, right = 50 and dx ≈ 0.33. With a pooled age of 20 and a scale of 2,
    // top = 40 and dy ≈ -0.44.
    const double dx = right / kSymbolWidthParts;
    const double dy = -top / kSymbolHeightParts;

    // The ticks go first so that the symbols and lines are drawn over them.
    ageTicks(p, series.pooledAge, top, right);
    const AccuStep* prev = nullptr;
    for (const AccuStep& s : series.steps) {
        const double x = s.k;
        if (s.defined) {
            symbol(p, s, dx, dy);
            // prev is the previous step whether or not it is defined, so an undefined step breaks
            // the lines on both its sides.
            if (prev && prev->defined) {
                const double x0 = prev->k;
                addLine(p, x0, prev->age, x, s.age, pen(kInk));
                addLine(p, x0, prev->age + prev->poissonError, x, s.age + s.poissonError, pen(palette::kPoissonError));
                addLine(p, x0, prev->age - prev->poissonError, x, s.age - s.poissonError, pen(palette::kPoissonError));
                // The standard-deviation band starts only on the segment that ends at step 3.
                if (s.k > 2) {
                    addLine(p, x0, prev->age + prev->stdDev, x, s.age + s.stdDev, pen(palette::kStdDevBand, kBandWidth));
                    addLine(p, x0, prev->age - prev->stdDev, x, s.age - s.stdDev, pen(palette::kStdDevBand, kBandWidth));
                }
            }
        }
        // Every step gets a bottom tick, defined or not. Every tenth grain's tick is twice as
        // tall: with top 40 that is 1.6 against 0.8.
        addLine(p, x, 0, x, s.k % 10 == 0 ? top / 25 : top / 50, pen(kInk));
        // The pointer stays valid because the vector is not changed while the loop runs.
        prev = &s;
    }
    // The pooled age of all grains at the right edge.
    addLine(p, 0.96 * right, series.pooledAge, right, series.pooledAge, pen(kInk));
    return p;
}

void drawAccumulation(Surface& s, const AccuPlot& plot) {
    s.setScale(plot.scale);
    for (const AccuShape& shape : plot.shapes) {
        // The width is set per shape, because the band lines are 3 pixels wide.
        s.setDrawWidth(shape.pen.width);
        if (const auto* seg = std::get_if<Segment>(&shape.shape)) drawSegment(s, *seg, shape.pen.color);
        else drawBox(s, std::get<Box>(shape.shape), shape.pen.color);
    }
    // The width and colour are reset so that later drawing on the surface starts from a 1-pixel
    // line in ink.
    s.setDrawWidth(1);
    s.setForeColor(kInk);
}

AccuLabels accumulationLabels(const AccuSeries& series, double accuScale, const TwipsBox& picture,
                              const TextSize& label1, const TextSize& label2, const TextSize& label3) {
    AccuLabels l;
    const auto n = static_cast<double>(series.steps.size());
    const double below = picture.top + picture.height + kLabelGap;
    l.lblAccu1.text = std::to_string(series.steps.size());
    // Example: with 9 steps and a width of 1000, grain 9 is centred at 900 and grain 1 at 100,
    // matching the plot's x = k.
    l.lblAccu1.left = picture.left + picture.width * n / (n + 1) - label1.width / 2;
    l.lblAccu1.top = below;
    l.lblAccu3.text = "1";
    l.lblAccu3.left = picture.left + picture.width / (n + 1) - label3.width / 2;
    l.lblAccu3.top = below;
    l.lblAccu2.text = series.hasPooledAge ? formatPattern(series.pooledAge, "0.##") : "";
    l.lblAccu2.left = picture.left + picture.width + kLabelGap;
    // The pooled age stands at 1/scale of the height from the bottom.
    const double fromTop = accuScale > 0 ? 1 - 1 / accuScale : 0.5;
    l.lblAccu2.top = picture.top + picture.height * fromTop - label2.height / 2;
    return l;
}

}  // namespace ft
