/*
 * Draws the age axis shared by the spectrum and the bar histogram. SPdrawScale clears both tick
 * strips, then stops if Spe_Log is neither 0 nor 1. Otherwise it reads the axis maximum back from
 * the caption of lblSpe3 and writes the linear or logarithmic labels. It then sets the horizontal
 * scales of the four boxes and places the end labels and entry boxes, and draws the ticks last.
 * Label captions are set before any label is placed, because placement uses each label's current
 * width. On a logarithmic axis the loop also leaves the x of the last tick drawn in
 * d.spectrum.Tick_X.
 */
#include "sarvel/main_window/core/spectrum_axis.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "sarvel/sample/core/round_scale.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/number_format.h"
#include "platform/core/decimal_log.h"

namespace ft {

namespace {

// Ticks run down from y 0, so a short tick covers the top 50 units of a strip and a long one the
// top 90.
constexpr double kShortTick = 50;  // strip units (twips from the top edge)
constexpr double kLongTick = 90;

void setHorizontal(Surface* s, double left, double width) {
    if (!s) return;
    ScaleRect r = s->scale();
    r.left = left;
    r.width = width;
    s->setScale(r);
}

void tick(Surface* s, double x, double length) {
    if (s) s->lineFore(x, 0, x, length, BoxKind::Line);
}

// Left edge and width of the spectrum box, in twips.
struct Frame {
    double left = 0, width = 0;
};

// Centres lblSpe1 (minimum) and lblSpe3 (maximum) on the box edges by subtracting half their
// widths; side 1 swaps the edges. In the normal orientation the maximum entry box is pulled 0.8 of
// its width left of the right edge, so most of it stays over the box. The minimum box moves only
// on a logarithmic axis. Any other side leaves every position unchanged.
void placeEndLabels(MainWindowPort& port, const Frame& spe, int oldSide, bool logAxis) {
    const double w1 = port.controlBounds("lblSpe1").width;
    const double w3 = port.controlBounds("lblSpe3").width;
    const double wMax = port.controlBounds("txtSpeMaxInp").width;
    const double wMin = port.controlBounds("txtSpeMinInp").width;
    if (oldSide == 0) {
        port.setLeft("lblSpe1", spe.left - w1 / 2);
        port.setLeft("lblSpe3", spe.left + spe.width - w3 / 2);
        port.setLeft("txtSpeMaxInp", spe.left + spe.width - 0.8 * wMax);
        if (logAxis) port.setLeft("txtSpeMinInp", spe.left - wMin / 2);
    } else if (oldSide == 1) {
        port.setLeft("lblSpe3", spe.left - w3 / 2);
        port.setLeft("lblSpe1", spe.left + spe.width - w1 / 2);
        port.setLeft("txtSpeMaxInp", spe.left - wMax / 2);
        if (logAxis) port.setLeft("txtSpeMinInp", spe.left + spe.width - wMin / 2);
    }
}

// The middle label shows half the maximum centred on the box; for example, a maximum of 300 gives
// "150". The decade labels are hidden.
void linearAxis(MainWindowPort& port, const Frame& spe, double axisMax) {
    port.setCaption("lblSpe1", "0");
    port.setCaption("lblSpe10", plainDecimal(axisMax / 2));
    port.setLeft("lblSpe10", spe.left + spe.width / 2 - port.controlBounds("lblSpe10").width / 2);
    port.setVisible("lblSpe10", true);
    port.setVisible("lblSpe100", false);
    port.setVisible("lblSpe1000", false);
}

// The decade labels are hidden first and shown again only when they fall inside the axis. "10"
// shows when the minimum is below 8, and "100" when the minimum is below 80 and the maximum
// exceeds 100. "1000" shows when the maximum exceeds 1000. For example, minimum 5 and maximum 500
// show "10" and "100" only.
void logAxis(Adatok1& d, MainWindowPort& port, double axisMax) {
    const double min = d.speOptions.Spe_Log_Min;
    port.setCaption("lblSpe1", plainDecimal(min));
    port.setVisible("lblSpe10", false);
    port.setCaption("lblSpe10", "10");
    if (min < 8) port.setVisible("lblSpe10", true);
    port.setVisible("lblSpe100", false);
    port.setCaption("lblSpe100", "100");
    if (min < 80) port.setVisible("lblSpe100", true);
    // This runs after the minimum test, so a maximum of 100 or less hides "100" even when the
    // minimum allowed it.
    if (axisMax <= 100) port.setVisible("lblSpe100", false);
    port.setVisible("lblSpe1000", false);
    port.setCaption("lblSpe1000", "1000");
    if (axisMax > 1000) port.setVisible("lblSpe1000", true);
}

// Tick x is computed in strip units: the strip's own |ScaleWidth|, or 400 without a strip. Decade
// labels are placed in twips by scaling x by the pictSPscale width over kGridAxisEnd. On the
// mirrored side that distance is measured back from the right end of the strip.
void logTicks(Adatok1& d, MainWindowPort& port, const Frame& spe, double axisMax, Surface* speStrip,
              Surface* barStrip) {
    const double stripUnits = speStrip ? std::abs(speStrip->scale().width) : 400;
    const double stripTwips = port.controlBounds("pictSPscale").width;
    const int oldSide = d.settings.Spe_Old_Side;
    for (const LogTick& t : logAxisTicks(d.speOptions.Spe_Log_Min, axisMax, stripUnits)) {
        d.spectrum.Tick_X = t.x;
        tick(speStrip, t.x, kShortTick);
        tick(barStrip, t.x, kShortTick);
        // Every tick gets a short stroke on both strips; only 10, 100 and 1000 also get the long
        // stroke and a label named "lblSpe" plus the age.
        if (!t.decade) continue;
        tick(speStrip, t.x, kLongTick);
        tick(barStrip, t.x, kLongTick);
        const std::string label = "lblSpe" + plainDecimal(t.age);
        const double w = port.controlBounds(label).width;
        const double along = t.x / kGridAxisEnd * stripTwips;
        if (oldSide == 0) port.setLeft(label, spe.left + along - w / 2);
        if (oldSide == 1) port.setLeft(label, spe.left + stripTwips - along - w / 2);
    }
}

}  // namespace

std::optional<AxisScales> axisScales(int speLog, int oldSide) {
    // The normal orientation counts from the left; the strips span 401 units against 400 for the
    // boxes.
    if (oldSide == 0) return AxisScales{0, 400, 0, 401, 0, 400, 0, 401};
    if (oldSide != 1) return std::nullopt;
    // Mirrored: the spectrum strip of the logarithmic axis spans 400, the others 401.
    const double speStrip = speLog == 1 ? -400 : -401;
    // A left of 400 with a negative width makes x grow leftward, which mirrors the axis.
    return AxisScales{400, -400, 400, speStrip, 400, -400, 400, -401};
}

std::vector<Segment> linearAxisTicks() {
    std::vector<Segment> out;
    // There are eleven short ticks, at 0, 40 … 400. The 200 one is followed by its long stroke,
    // giving twelve segments.
    for (int x = 0; x <= 400; x += 40) {
        out.push_back({double(x), 0, double(x), kShortTick});
        if (x == 200) out.push_back({200, 0, 200, kLongTick});
    }
    return out;
}

double pictureScaleWidth(MainWindowPort& port, const std::string& box, int speLog, int oldSide) {
    // The live surface wins when its width is positive and finite. Otherwise the table of
    // axisScales applies, and an unknown side falls back to 400.
    if (const Surface* s = port.surface(box)) {
        const double w = std::abs(s->scale().width);
        if (w > 0 && std::isfinite(w)) return w;
    }
    const auto scales = axisScales(speLog, oldSide);
    if (!scales) return 400;
    if (box == "pictSPscale") return std::abs(scales->speStripWidth);
    if (box == "pictBAR") return std::abs(scales->barWidth);
    // Any box name other than the two strips and "pictBAR" gets the spectrum width.
    return std::abs(scales->speWidth);
}

bool isLogTickText(const std::string& text) {
    // Any single character passes. Longer texts need a leading digit 1–9 and only zeros after it:
    // "300" passes, while "250" and "12000" fail.
    if (text.size() == 1) return true;
    if (text.size() < 2 || text.size() > 4) return false;
    if (text[0] < '1' || text[0] > '9') return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0'; });
}

std::vector<LogTick> logAxisTicks(double logMin, double axisMax, double stripWidth) {
    std::vector<LogTick> out;
    // The result is empty when the minimum is not positive, the maximum is not above it, or the
    // maximum is not finite; NaN fails every comparison.
    if (!(logMin > 0) || !(axisMax > logMin) || !std::isfinite(axisMax)) return out;
    // The axis is stepped in whole years from its minimum; only the ages near the whole
    // candidates 1..9, 10..90, 100..900, 1000..9000 can pass the text test.
    std::set<double> ages;
    for (double decade = 1; decade <= 1000; decade *= 10) {
        for (int digit = 1; digit <= 9; ++digit) {
            // This gives the whole-year step from the minimum nearest the candidate. With minimum
            // 3, candidate 10 gives k 7 and t 10, which passes. With minimum 2.5 it gives k 8 and
            // t 10.5, whose text fails. Candidates below the minimum give a negative k and are
            // skipped.
            const double k = std::round(digit * decade - logMin);
            if (k < 0) continue;
            const double t = logMin + k;
            if (t > axisMax) continue;
            // The set drops repeated ages and keeps them ascending, so the ticks come out in age
            // order.
            if (isLogTickText(generalNumber(t))) ages.insert(t);
        }
    }
    const double span = lg(axisMax) - lg(logMin);
    for (double t : ages) {
        const std::string text = generalNumber(t);
        const bool decade = text == "10" || text == "100" || text == "1000";
        // Position is the logarithmic fraction of the strip. With minimum 1, maximum 1000 and
        // width 400, age 10 sits at 1/3 of 400, about 133.3.
        out.push_back({t, (lg(t) - lg(logMin)) / span * stripWidth, decade});
    }
    return out;
}

namespace frmMain {

void SPdrawScale(Adatok1& d, MainWindowPort& port) {
    Surface* speStrip = port.surface("pictSPscale");
    Surface* barStrip = port.surface("pictBARscale");
    // The strips are cleared before the Spe_Log check, so an unsupported axis type leaves them
    // blank.
    if (speStrip) speStrip->cls();
    if (barStrip) barStrip->cls();

    const int log = d.settings.Spe_Log;
    const int oldSide = d.settings.Spe_Old_Side;
    if (log != 0 && log != 1) return;
    // The maximum comes from the label's caption, so the entry handlers must write lblSpe3 before
    // this runs.
    const double axisMax = axisMaximumFromCaption(port.caption("lblSpe3"));
    const ControlBounds speBox = port.controlBounds("pictSPE");
    const Frame spe{speBox.left, speBox.width};

    if (log == 0)
        linearAxis(port, spe, axisMax);
    else
        logAxis(d, port, axisMax);

    // When the side is neither 0 nor 1, the scales and end labels stay as they were, but ticks are
    // still drawn.
    if (const auto s = axisScales(log, oldSide)) {
        setHorizontal(port.surface("pictSPE"), s->speLeft, s->speWidth);
        setHorizontal(speStrip, s->speStripLeft, s->speStripWidth);
        setHorizontal(port.surface("pictBAR"), s->barLeft, s->barWidth);
        setHorizontal(barStrip, s->barStripLeft, s->barStripWidth);
        placeEndLabels(port, spe, oldSide, log == 1);
    }

    if (log == 0) {
        for (const Segment& t : linearAxisTicks()) {
            tick(speStrip, t.x1, t.y2);
            tick(barStrip, t.x1, t.y2);
        }
    } else {
        logTicks(d, port, spe, axisMax, speStrip, barStrip);
    }
}

}  // namespace frmMain

}  // namespace ft
