/*
 * Draws the bar plot of measured ages in two pictures. countBars puts accepted Stat_Age values
 * into classes of Bar_Width and keeps their counts and maximum in the window state. barGeometry
 * turns those counts into tick strokes, one label and boxes, with no drawing of its own. Plot_Bar
 * clears both pictures and reads the axis maximum from the lblMax caption and sizes from the port.
 * It then calls countBars and barGeometry in that order, since the geometry reads the counts, and
 * draws.
 */
#include "qualto/diagrams/core/bar_plot.h"

#include <cmath>

#include "qualto/diagrams/core/qto_palette.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr double kLabelLeft = 3;
// lblBARside's width and height in twips, turned into pictSPE's units in Plot_Bar.
constexpr double kLabelWidthTwips = 252, kLabelHeightTwips = 192;

}  // namespace

void countBars(const QtoData& d, FrmQtoState& w) {
    w.Bar_Counts.fill(0);
    w.Bar_Max_Count = 0;
    const double width = d.diagram.Bar_Width;
    for (int i = 1; i <= d.ages.N_Crystals; ++i) {
        // Grains with Reject_Flag of 1 or more are left out.
        if (d.ages.Reject_Flag[static_cast<size_t>(i)] >= 1) continue;
        const double age = d.ages.Stat_Age[static_cast<size_t>(i)];
        // For example, with a width of 2, an age of 5 falls in class 3 (4 <= 5 < 6). Negative
        // ages, and ages of kBarClasses times the width or more, fall in no class.
        for (int k = 1; k <= kBarClasses; ++k)
            if ((k - 1) * width <= age && age < k * width) ++w.Bar_Counts[static_cast<size_t>(k)];
    }
    for (int k = 1; k <= kBarClasses; ++k)
        if (w.Bar_Counts[static_cast<size_t>(k)] > w.Bar_Max_Count) w.Bar_Max_Count = w.Bar_Counts[static_cast<size_t>(k)];
}

BarGeometry barGeometry(const FrmQtoState& w, double barWidth, const BarInputs& in) {
    BarGeometry g;
    const int max = w.Bar_Max_Count;
    // Without any count the geometry stays empty, and its empty label is not placed.
    if (max <= 0) return g;
    const double h = in.stripHeight;
    // One short tick per count: y runs from h at 0 up to 0.1 h at the maximum. For example, with
    // max 20 and h 1000, count 10 sits at y 550.
    for (int c = 0; c <= max; ++c) {
        const double y = h - 0.9 * h * c / max;
        g.ticks.push_back(Stroke{{{60, y}, {100, y}}, {}});
        // Each tenth tick is full width. The label is overwritten each time, so it ends as the
        // highest multiple of ten up to max.
        if (c % 10 == 0) {
            g.ticks.push_back(Stroke{{{0, y}, {100, y}}, {}});
            g.label = std::to_string(c);
            g.labelAt = {kLabelLeft, 0.9 * in.scaleHeight * c / max + in.labelHeight / 2};
        }
    }
    // Below 10 only the 0 label would be set, so the maximum is shown instead, near the top.
    if (max < 10) {
        g.label = std::to_string(max);
        g.labelAt = {kLabelLeft, 0.9 * in.scaleTop + in.labelHeight / 2};
    }
    if (in.axisMax > 0 && barWidth > 0 && std::isfinite(in.axisMax)) {
        // For example, an axis maximum of 50 with width 2 gives 25 boxes, and never more than
        // kBarClasses.
        for (int k = 1; k <= kBarClasses && k <= in.axisMax / barWidth; ++k) {
            g.bars.push_back(Box{in.scaleWidth * (k - 1) * barWidth / in.axisMax, 0,
                                 in.scaleWidth * k * barWidth / in.axisMax,
                                 0.9 * in.scaleHeight * w.Bar_Counts[static_cast<size_t>(k)] / max, false});
        }
    }
    return g;
}

void frmQTO::Plot_Bar(const QtoData& d, FrmQtoState& w, QtoWindowPort& port) {
    Surface* spe = port.surface("pictSPE");
    Surface* strip = port.surface("pictVertBar");
    if (spe) spe->cls();
    if (strip) strip->cls();
    countBars(d, w);

    BarInputs in;
    // The axis maximum is taken from the lblMax caption that showAgeAxis wrote.
    in.axisMax = textToNumber(port.caption("lblMax"));
    if (spe) {
        const ScaleRect sc = spe->scale();
        in.scaleWidth = std::fabs(sc.width), in.scaleHeight = std::fabs(sc.height), in.scaleTop = std::fabs(sc.top);
    }
    const ControlBounds box = port.controlBounds("pictSPE");
    in.stripHeight = box.height;
    // Converts the label's twips height into pictSPE's units; a box of zero height gives 0.
    in.labelHeight = box.height > 0 ? kLabelHeightTwips * in.scaleHeight / box.height : 0;
    const BarGeometry g = barGeometry(w, d.diagram.Bar_Width, in);

    if (strip)
        for (const Stroke& t : g.ticks) drawStroke(*strip, t);
    port.setCaption("lblBARside", g.label);
    // The label is placed only when it has text and the box has a width to scale by.
    if (!g.label.empty() && box.width > 0)
        port.placeInBox("lblBARside", "pictSPE", g.labelAt.x, g.labelAt.y, kLabelWidthTwips * in.scaleWidth / box.width,
                        in.labelHeight);
    if (spe)
        for (const Box& b : g.bars) drawBox(*spe, b, kMeasured);
}

}  // namespace ft::qto
