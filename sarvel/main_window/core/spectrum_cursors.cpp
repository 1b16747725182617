/*
 * Handles clicks on the spectrum and the histogram. A left click on the spectrum first erases the
 * line and radial ray from two clicks back by drawing over them in inverting modes. It then draws
 * the new dotted line and works out the age, grid position and cumulative percentage for the
 * linear or logarithmic axis. The age's ray direction is stored in both the radial and cursor
 * state and drawn, and two labels are shown. Finally the line and ray histories shift by one and
 * the label pair toggles. A right click on either plot only opens the spectrum options.
 */
#include "sarvel/main_window/core/spectrum_cursors.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sarvel/sample/core/palette.h"
#include "sarvel/main_window/core/spectrum_geometry.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/element_name.h"
#include "platform/core/decimal_log.h"

namespace ft {

namespace {

constexpr int kRightButton = 2;
constexpr double kCursorLabelHeight = 23;  // spectrum units
constexpr double kPercentLabelDrop = 24;   // the percentage label sits this far below

// What one click computes before anything is drawn or shown.
struct CursorClick {
    std::optional<RayDirection> ray;
    std::string ageCaption;
    long long percent = 0;
};

// The age for the ray is axisMax / kGridAxisEnd × x. The previous grid index is saved before the
// new one is set, and the percentage is read from the running sum at that index.
CursorClick linearClick(Adatok1& d, double axisMax, double x) {
    Spectrum_Cursors& c = d.cursors;
    CursorClick k;
    // The young end has no logarithm: no ray, and the percentage of position 0.
    if (x > 0) k.ray = ageRayDirection(axisMax / kGridAxisEnd * x, d.radial);
    k.ageCaption = linearCursorAgeCaption(axisMax, x);
    c.Spe_Cut_Idx_Prev = c.Spe_Cut_Idx;
    c.Spe_Cut_Idx = x > 0 ? linearCursorIndex(x, axisMax, d.spectrum.Spe_Scale_Max) : 0;
    k.percent = cumulativePercent(d.spectrum.Spe_Cum, c.Spe_Cut_Idx);
    return k;
}

// Reverses logCursorPosition's conversion, so the age equals the clicked logarithmic age unless
// the position was capped at kGridLast. The position is kept unrounded in Spe_Log_Tmp[2] and
// Spe_Cut_Log_Idx. The caption and the percentage use nearestEven of the age and of the position.
CursorClick logClick(Adatok1& d, double axisMax, double x, double boxWidth) {
    Spectrum_Cursors& c = d.cursors;
    Spectrum_Model& sp = d.spectrum;
    CursorClick k;
    const double pos = logCursorPosition(x, boxWidth, d.speOptions.Spe_Log_Min, axisMax, sp.Spe_Scale_Max);
    sp.Spe_Log_Tmp[2] = pos;
    c.Spe_Cut_Log_Idx_Prev = c.Spe_Cut_Log_Idx;
    c.Spe_Cut_Log_Idx = pos;
    const double age = sp.Spe_Scale_Max > 0 ? pos / (kGridAxisEnd / sp.Spe_Scale_Max) : 0;
    k.ray = ageRayDirection(age, d.radial);
    k.ageCaption = std::to_string(nearestEven(age)) + "Ma";
    k.percent = cumulativePercent(sp.Spe_Cum, nearestEven(pos));
    return k;
}

void showLabel(MainWindowPort& port, const std::string& label, const std::string& caption, double x, double top,
               bool oldSideLeft) {
    port.setVisible(label, true);
    port.setCaption(label, caption);
    const double w = port.labelSizeInBox(label, "pictSPE").width;
    port.placeInBox(label, "pictSPE", cursorLabelLeft(x, w, oldSideLeft), top, w, kCursorLabelHeight);
}

}  // namespace

std::string linearCursorAgeCaption(double axisMax, double x) {
    // Zero, negative and NaN positions all show "0Ma"; a non-finite age also shows 0.
    if (!(x > 0)) return "0Ma";
    const double age = std::floor(axisMax / kGridAxisEnd * x);
    return std::to_string(std::isfinite(age) ? static_cast<long long>(age) : 0) + "Ma";
}

int linearCursorIndex(double x, double axisMax, double curveMax) {
    if (!(curveMax > 0)) return 0;
    // Grid position floor(x·M/S), clamped to 0…kGridLast; for example, x 100, M 500 and S 1000
    // give 50. Without a positive curve maximum the result is 0.
    const double i = std::floor(x * axisMax / curveMax);
    if (!(i >= 0)) return 0;
    return i > kGridLast ? kGridLast : static_cast<int>(i);
}

double logCursorPosition(double x, double boxWidth, double logMin, double axisMax, double curveMax) {
    if (!(boxWidth > 0) || !(logMin > 0) || !(axisMax > 0) || !(curveMax > 0)) return 0;
    // The fraction across the box maps logarithmically from minimum to maximum, so fraction 0
    // gives the minimum and fraction 1 the maximum. With minimum 1 and maximum 1000, fraction 0.5
    // gives about 31.6. That age is then turned into a grid position by kGridAxisEnd over the
    // curve maximum.
    const double f = x / boxWidth;
    const double p = std::pow(10.0, lg(logMin) + f * (lg(axisMax) - lg(logMin))) * kGridAxisEnd / curveMax;
    if (!std::isfinite(p)) return 0;
    return std::min(p, static_cast<double>(kGridLast));
}

namespace frmMain {

void pictSPE_MouseDown(Adatok1& d, MainWindowPort& port, int button, int /*shift*/, double x, double /*y*/) {
    if (!port.sampleIsOpen()) return;
    if (button == kRightButton) {
        port.setVisible("frmSpectOptions", true);
        return;
    }
    Surface* spe = port.surface("pictSPE");
    Surface* rad = port.surface("pictRAD");
    const int log = d.settings.Spe_Log;
    if (spe) {
        // NotCopyPen and MergeNotPen make a stroke drawn over an existing line undo it; this is
        // how the older line and ray are erased.
        spe->setDrawStyle(LineStyle::Dotted);
        spe->setDrawMode(DrawMode::NotCopyPen);
    }
    if (rad) rad->setDrawMode(DrawMode::MergeNotPen);
    if (log != 0 && log != 1) return;

    Spectrum_Cursors& c = d.cursors;
    // Far above the scale's top, so the line spans the whole box.
    const double top = port.controlBounds("pictSPE").top;
    if (spe) spe->lineFore(c.Spe_Cut_X[2], 0, c.Spe_Cut_X[2], top, BoxKind::Line);
    // The old ray is erased only when its stored x is positive.
    if (rad && c.RAD_Ray_X[2] > 0)
        if (const auto r = rayFromArc(c.RAD_Ray_X[2], c.RAD_Ray_Y[2]))
            rad->line(r->x1, r->y1, r->x2, r->y2, BoxKind::Line, palette::kCursorRay);
    if (spe) {
        spe->setDrawMode(DrawMode::CopyPen);
        spe->lineFore(x, 0, x, top, BoxKind::Line);
    }
    if (rad) rad->setDrawMode(DrawMode::CopyPen);

    c.RAD_Cut_X_Prev = c.RAD_Cut_X;
    c.RAD_Cut_Y_Prev = c.RAD_Cut_Y;
    const double axisMax = axisMaximumFromCaption(port.caption("lblSpe3"));
    const double boxWidth = spe ? std::abs(spe->scale().width) : 400;
    const CursorClick k = log == 0 ? linearClick(d, axisMax, x) : logClick(d, axisMax, x, boxWidth);

    // With no ray, as after a click at or left of the young end on a linear axis, a default
    // direction is stored and nothing is drawn on the radial plot.
    const RayDirection dir = k.ray.value_or(RayDirection{});
    d.radial.RAD_Pt_X = dir.dx;
    d.radial.RAD_Pt_Y = dir.dy;
    c.RAD_Cut_X = dir.dx;
    c.RAD_Cut_Y = dir.dy;
    if (rad && k.ray)
        if (const auto r = rayFromArc(dir.dx, dir.dy)) rad->line(r->x1, r->y1, r->x2, r->y2, BoxKind::Line, palette::kCursorRay);

    const int p = c.Spe_Cut_Pair;
    const bool mirrored = d.settings.Spe_Old_Side == 1;
    // The labels go at the scale's top, or at kSpectrumTop without a surface; the percentage label
    // sits kPercentLabelDrop lower.
    const double scaleTop = spe ? spe->scale().top : kSpectrumTop;
    showLabel(port, elementName("lblSPCut", p), k.ageCaption, x, scaleTop, mirrored);
    showLabel(port, elementName("lblSPProc", p), std::to_string(k.percent) + "%", x,
              scaleTop - kPercentLabelDrop, mirrored);

    // Slot 2 now holds the line the next click will erase, and slot 1 holds this click.
    c.Spe_Cut_X[2] = c.Spe_Cut_X[1];
    c.Spe_Cut_X[1] = x;
    c.RAD_Ray_X[2] = c.RAD_Ray_X[1];
    c.RAD_Ray_Y[2] = c.RAD_Ray_Y[1];
    c.RAD_Ray_X[1] = dir.dx;
    c.RAD_Ray_Y[1] = dir.dy;
    // The pair index alternates 0 and 1, so the label pairs of the last two clicks stay shown.
    c.Spe_Cut_Pair = (c.Spe_Cut_Pair + 1) % 2;
    if (spe) spe->setDrawStyle(LineStyle::Solid);
}

void pictBAR_MouseDown(Adatok1& /*d*/, MainWindowPort& port, int button, int /*shift*/, double /*x*/,
                       double /*y*/) {
    if (button == kRightButton && port.sampleIsOpen()) port.setVisible("frmSpectOptions", true);
}

}  // namespace frmMain

}  // namespace ft
