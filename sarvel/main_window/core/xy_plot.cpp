#include "sarvel/main_window/core/xy_plot.h"

#include <optional>

#include "sarvel/sample/core/palette.h"
#include "sarvel/main_window/core/xy_geometry.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/message.h"
#include "platform/core/number_format.h"
#include "platform/core/recording_surface.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// The maxima the axis captions show.
XYAxes captionAxes(const MainWindowPort& port) {
    return {textToNumber(port.caption("lblX")), textToNumber(port.caption("lblY"))};
}

// The first plot after XY_Plot_Count was reset chooses both maxima from the data and
// shows them; later plots keep the scale of the box (the last automatic one or a typed
// one).
std::optional<XYAxes> chooseAxes(Adatok1& d, MainWindowPort& port, Surface& box) {
    if (d.xyOptions.XY_Plot_Count != 0) return keptXYAxes(box.scale());
    const std::optional<XYAxes> axes = automaticXYAxes(d, port);
    if (!axes) return std::nullopt;
    box.setScale({0, axes->top, axes->width, -axes->top});
    port.setCaption("lblX", generalNumber(axes->width));
    port.setCaption("lblY", generalNumber(axes->top));
    return axes;
}

void drawSymbol(Surface& box, const XYSymbol& sym) {
    if (sym.lines.empty() && !sym.box) return;
    if (sym.foreColor) box.setForeColor(*sym.foreColor);
    if (sym.pen.width != 1) box.setDrawWidth(sym.pen.width);
    for (const Segment& s : sym.lines)
        if (isFinite(s)) drawSegment(box, s, sym.pen.color);
    if (sym.box && isFinite(*sym.box)) drawBox(box, *sym.box, sym.pen.color);
    if (sym.pen.width != 1) box.setDrawWidth(1);
    if (sym.foreColor) box.setForeColor(kInk);
}

void drawDots(Surface& box, const std::vector<Point>& dots) {
    for (const Point& p : dots) box.pset(p.x, p.y);
}

// Both lines dotted in red, the origin line first.
void drawLines(Surface& box, const XYLines& lines, double width) {
    box.setForeColor(palette::kXYLines);
    if (lines.originSlope) drawDots(box, xyLineDots(width, 0, *lines.originSlope));
    if (lines.regressionShown) drawDots(box, xyLineDots(width, lines.regression.a, lines.regression.b));
    box.setForeColor(kInk);
}

void showWarning(MainWindowPort& port, const char* label, const std::string& text) {
    port.setCaption(label, "");
    port.setVisible(label, false);
    if (text.empty()) return;
    port.setCaption(label, text);
    port.setVisible(label, true);
}

void showWarnings(MainWindowPort& port, const XYWarnings& w) {
    showWarning(port, "lblXYwarn2", w.outside);
    showWarning(port, "lblXYwarn1", w.zeroTracks);
    showWarning(port, "lblXYwarn4", w.missing);
}

}  // namespace

namespace ADATOK1 {

void XYplot(Adatok1& d, MainWindowPort& port) { XYplot(d, port, today()); }

void XYplot(Adatok1& d, MainWindowPort& port, const CalendarDate& today) {
    // Without a picture box the plot is computed all the same on a stand-in.
    RecordingSurface standIn;
    Surface* box = port.surface("pictXY");
    if (box == nullptr) {
        box = &standIn;
        const XYAxes shown = captionAxes(port);
        box->setScale({0, shown.top, shown.width, -shown.top});
    }
    box->cls();
    bool failed = false;

    copyXYValues(d);
    const std::optional<XYAxes> axes = chooseAxes(d, port, *box);
    if (axes) {
        setXYSymbolSizes(d, *axes, captionAxes(port));
        d.xyData.XY_N_Outside = countXYOutside(d, *axes);
        for (int i = 1; i <= d.grains.N_Crystals; ++i) drawSymbol(*box, xyGrainSymbol(d, i));
    } else {
        d.xyData.XY_N_Outside = 0;
        failed = true;
    }
    showWarnings(port, xyWarnings(d));

    // The stored choices stand for the options dialog's "Origin line" and "Regression
    // line" boxes, which it sets from them when it loads.
    const std::optional<XYRegression> regression = computeXYRegression(d);
    const std::optional<XYLines> lines = xyLines(d, regression);
    if (!lines) failed = true;
    if (axes && lines) drawLines(*box, *lines, axes->width);

    port.setCaption("lblXrizsa", d.xyData.XY_Label_X);
    port.setCaption("lblYrizsa", d.xyData.XY_Label_Y);

    if (!writeResultPanel(d, port, today, regression.has_value())) failed = true;
    if (failed) port.message(exclamation(kXYPlotError));
}

}  // namespace ADATOK1

}  // namespace ft
