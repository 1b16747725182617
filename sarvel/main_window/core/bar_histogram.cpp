/*
 * Counts accepted grain ages into fixed-width age classes and turns the counts into boxes and tick
 * positions for the histogram under the spectrum. BARplot is the entry point. It counts the
 * sample's grains into one array and, when a second file is appended, that file's grains into
 * another. It takes the larger maximum so both share one height scale, draws the count scale, then
 * draws bars for the linear or logarithmic axis whose maximum it reads from the spectrum's axis
 * caption. The helpers take counts and box sizes only, so heights come out in the histogram
 * surface's own vertical units.
 */
#include "sarvel/main_window/core/bar_histogram.h"

#include <algorithm>
#include <cmath>

#include "sarvel/main_window/core/age_spectrum.h"
#include "sarvel/sample/core/palette.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/decimal_log.h"

namespace ft {

namespace {

constexpr double kBarShare = 0.9;          // the largest class reaches 90 % of the box
constexpr double kStripWidth = 100;        // count strip, its own units
constexpr double kShortTickFrom = 60;

// Every count gets a short tick from x 60 to the strip's right edge, and each multiple of 10 gets
// a full-width tick and a label. The single label control is moved on each call, so the last one
// placed wins: for largest 25, "20" ends at y = 0.9 * H * 20 / 25 = 0.72 * H.
void countScaleAndLabel(Adatok1& d, MainWindowPort& port, double boxHeight) {
    Surface* strip = port.surface("pictVertBar");
    const int largest = d.bars.Bar_Max_Count;
    const ControlBounds sb = port.controlBounds("pictVertBar");
    const auto placeLabel = [&](int caption, double y) {
        port.setCaption("lblBARside", std::to_string(caption));
        const ControlBounds lb = port.controlBounds("lblBARside");
        // Tick heights grow upward from the strip's base, so the label's top is measured from the
        // strip's bottom and centred on the tick.
        port.setTop("lblBARside", sb.top + sb.height - y - lb.height / 2);
        port.setLeft("lblBARside", sb.left - lb.width);
    };
    for (const CountTick& t : countScale(largest, boxHeight)) {
        if (strip) strip->lineFore(kShortTickFrom, t.y, kStripWidth, t.y, BoxKind::Line);
        if (!t.full) continue;
        if (strip) strip->lineFore(0, t.y, kStripWidth, t.y, BoxKind::Line);
        placeLabel(t.count, t.y);
    }
    // A small count is labelled at the top tick instead; an empty histogram keeps "0"
    // on the base line.
    if (largest > 0 && largest < 10) placeLabel(largest, kBarShare * boxHeight);
}

}  // namespace

void countBarClasses(const Adatok1& d, int first, int last, std::array<int, 1001>& counts) {
    std::fill(counts.begin() + 1, counts.begin() + kBarClasses + 1, 0);
    const double w = d.settings.Bar_Width;
    for (int i = std::max(first, 1); i <= std::min(last, kMaxGrains); ++i) {
        // A flag of 1 or more rejects the grain; a NaN flag also fails this test and is skipped.
        if (!(d.grains.Reject_Flag[i] < 1)) continue;
        const double age = d.spectrum.Stat_Age[i];
        // Each age lands in at most one class: with width 10, age 25 has c = 2 and counts in class
        // 3. Ages below 0 or at 250 * width and above count nowhere, and a width of 0 counts
        // nothing.
        for (int c = 0; c < kBarClasses; ++c)
            if (age >= c * w && age < (c + 1) * w) counts[c + 1] += 1;
    }
}

int largestClassCount(const std::array<int, 1001>& counts) {
    return *std::max_element(counts.begin() + 1, counts.begin() + kBarClasses + 1);
}

double barHeight(int count, int largest, double boxHeight) {
    if (largest <= 0) return 0;
    return kBarShare * boxHeight * count / largest;
}

std::vector<BarBox> linearBars(const std::array<int, 1001>& counts, int largest, double classWidth,
                               double axisMax, double boxWidth, double boxHeight) {
    std::vector<BarBox> out;
    // A non-positive or NaN width or axis gives no boxes rather than dividing by zero.
    if (!(classWidth > 0) || !(axisMax > 0)) return out;
    for (int k = 1; k <= axisMax / classWidth; ++k) {
        if (k > kBarClasses) break;
        // With M 100, width 10 and S 400, classes 1..10 are built and class 3 spans 80..120.
        const double x1 = (k - 1) * classWidth / axisMax * boxWidth;
        const double x2 = k * classWidth / axisMax * boxWidth;
        out.push_back({k, counts[k], Box{x1, 0, x2, barHeight(counts[k], largest, boxHeight)}});
    }
    return out;
}

std::vector<BarBox> logBars(const std::array<int, 1001>& counts, int largest, double classWidth, double logMin,
                            double axisMax, double stripWidth, double boxHeight) {
    std::vector<BarBox> out;
    if (!(classWidth > 0) || !(logMin > 0) || !(axisMax > logMin) || !std::isfinite(axisMax)) return out;
    const double span = lg(axisMax) - lg(logMin);
    double previous = 0;
    // Classes above 250 are never counted, so the steps end with them.
    for (double a = logMin; a <= axisMax && a / classWidth <= kBarClasses + 1; a += 1) {
        const double k = a / classWidth;
        // Only ages that end a class are used: with logMin 1, M 1000 and width 10, a = 10 ends
        // class 1 at x = S / 3, drawn from 0; a = 20 ends class 2 at lg 20 / 3 * S.
        if (k != std::floor(k)) continue;
        const int klass = static_cast<int>(k);
        const int count = klass >= 1 && klass <= kBarClasses ? counts[klass] : 0;
        const double x = (lg(a) - lg(logMin)) / span * stripWidth;
        if (count > 0) out.push_back({klass, count, Box{previous, 0, x, barHeight(count, largest, boxHeight)}});
        // The left edge advances at every class end, drawn or not, so an empty class leaves a gap.
        previous = x;
    }
    return out;
}

std::vector<CountTick> countScale(int largest, double boxHeight) {
    std::vector<CountTick> out;
    for (int v = 0; v <= std::max(largest, 0); ++v)
        out.push_back({v, barHeight(v, largest, boxHeight), v % 10 == 0});
    return out;
}

namespace frmMain {

void BARplot(Adatok1& d, MainWindowPort& port) {
    Surface* bar = port.surface("pictBAR");
    if (bar) bar->cls();
    if (Surface* strip = port.surface("pictVertBar")) strip->cls();
    Bar_Histogram& b = d.bars;
    b.Bar_Max_Count = 0;
    // Without a second file this stays 0, so the shared maximum below comes from the sample alone.
    b.Bar_Max_Count_2 = 0;

    countBarClasses(d, 1, d.spectrum.N_Plot_Grains, b.Bar_Counts);
    b.Bar_Max_Count = largestClassCount(b.Bar_Counts);
    // A nonzero N_Crystals_First marks an appended file whose grains follow the first file's, from
    // N_Crystals_First + 1 to N_Crystals.
    if (d.second.N_Crystals_First > 0) {
        countBarClasses(d, d.second.N_Crystals_First + 1, d.grains.N_Crystals, b.Bar_Counts_2);
        b.Bar_Max_Count_2 = largestClassCount(b.Bar_Counts_2);
    }
    // One maximum for both files, so an outline and a bar of the same count have the same height.
    b.Bar_Max_Count = std::max(b.Bar_Max_Count, b.Bar_Max_Count_2);

    // Without the histogram surface the height is 0, and the count labels are still placed at the
    // base before returning.
    const double boxHeight = bar ? std::abs(bar->scale().height) : 0;
    countScaleAndLabel(d, port, boxHeight);
    if (!bar) return;

    const double axisMax = axisMaximumFromCaption(port.caption("lblSpe3"));
    const double w = d.settings.Bar_Width;
    if (d.settings.Spe_Log == 0) {
        const double boxWidth = std::abs(bar->scale().width);
        const auto sample = linearBars(b.Bar_Counts, b.Bar_Max_Count, w, axisMax, boxWidth, boxHeight);
        // Both vectors come from the same width, axis and box sizes, so they have equal lengths
        // and index i is the same class in each.
        const auto second = linearBars(b.Bar_Counts_2, b.Bar_Max_Count, w, axisMax, boxWidth, boxHeight);
        for (std::size_t i = 0; i < sample.size(); ++i) {
            const BarBox& s = sample[i];
            bar->line(s.box.x1, s.box.y1, s.box.x2, s.box.y2, BoxKind::FilledBox, palette::kSampleBars);
            const BarBox& t = second[i];
            if (t.count <= 0) continue;
            // The outline is drawn 2 wide, and the width is restored so the next filled bar uses
            // 1.
            bar->setDrawWidth(2);
            bar->line(t.box.x1, t.box.y1, t.box.x2, t.box.y2, BoxKind::Box, palette::kSecondFile);
            bar->setDrawWidth(1);
        }
    } else if (d.settings.Spe_Log == 1) {
        const Surface* speStrip = port.surface("pictSPscale");
        // Without the scale strip, a width of 400 is used.
        const double stripWidth = speStrip ? std::abs(speStrip->scale().width) : 400;
        // Tick_X ends at the right edge of the last drawn bar, or 0 when none is drawn; on this
        // axis only the sample's bars are drawn.
        d.spectrum.Tick_X = 0;
        b.Tick_X_Prev = 0;
        for (const BarBox& s : logBars(b.Bar_Counts, b.Bar_Max_Count, w, d.speOptions.Spe_Log_Min, axisMax,
                                       stripWidth, boxHeight)) {
            bar->line(s.box.x1, s.box.y1, s.box.x2, s.box.y2, BoxKind::FilledBox, palette::kSampleBars);
            d.spectrum.Tick_X = s.box.x2;
            b.Tick_X_Prev = s.box.x2;
        }
    }
}

}  // namespace frmMain

}  // namespace ft
