/*
 * Draws the main window's radial plot on the pictRAD surface through MainWindowPort, using the
 * numbers computeRadialModel leaves in a.radial. RADIALplot fixes the order: labels are shown and
 * the box is sized, the model is computed, and then come the fixed labels, frame, standardised
 * scale, grain points with their numbers, error scale and age labels. Several steps keep counters
 * in Radial_Model between passes; RAD_Label_Count, for instance, lets the next pass drop the
 * grain-number labels this one created. Labels are measured after their caption is set, because
 * the port sizes a label from the caption it holds.
 */
#include "sarvel/main_window/core/radial_plot.h"

#include <optional>
#include <string>

#include "sarvel/sample/core/palette.h"
#include "platform/core/element_name.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {


// Places a label of pictRAD at (left, top) with the size its caption gives it.
BoxExtent placeLabel(MainWindowPort& port, const std::string& label, double left, double top) {
    // The size comes from the label's current caption, so callers set the caption before placing.
    const BoxExtent e = port.labelSizeInBox(label, kRadialBox);
    port.placeInBox(label, kRadialBox, left, top, e.width, e.height);
    return e;
}

BoxExtent sizeOf(MainWindowPort& port, const std::string& label) { return port.labelSizeInBox(label, kRadialBox); }

void setSize(const Adatok1& a, MainWindowPort& port) {
    const int big = a.radOptions.RAD_Big;
    // RAD_Big values other than 0 and 1 leave the box bounds, fonts and cover as they were.
    if (big == 0) {
        port.setBounds(kRadialBox, 2175, 4080, 3920, 3920);
        port.setFontSize("lblRADcentr", 9);
        port.setFontSize("lblRADhor", 8);
        port.setFontSize("lblRADma", 8);
        port.setVisible("pictBigCover", false);
    } else if (big == 1) {
        port.setBounds(kRadialBox, 3800, 1000, 6500, 6500);
        for (const char* c : {"lblRADcentr", "lblRADhor", "lblRADma"}) port.setFontSize(c, 12);
        // Down to the window's lower edge: "[Ma]" under the spectrum axis is hidden whole.
        port.setBounds("pictBigCover", 2040, 300, 9492, 7860);
        port.setVisible("pictBigCover", true);
    }
}

void placeFixedLabels(Adatok1& a, MainWindowPort& port) {
    const double width = radial::kScale.width;
    const BoxExtent hor = sizeOf(port, "lblRADhor");
    placeLabel(port, "lblRADhor", width / 5, hor.height - 18);
    placeLabel(port, "lblRADma", width - 12 - sizeOf(port, "lblRADma").width, 110);
    placeLabel(port, "lblRADout", width - 12 - sizeOf(port, "lblRADout").width, hor.height - 20);
    // The out-of-frame notice is positioned but hidden here; drawPoints shows it as soon as a
    // grain lies outside.
    port.setVisible("lblRADout", false);
    placeLabel(port, "lblRADcentr", -10, 110);
    // The caption is set before placing because placeLabel sizes the label from it, and it needs
    // RAD_Central, so computeRadialModel must already have run.
    port.setCaption("lblRADcentVal", formatPattern(a.radial.RAD_Central, "#.0"));
    placeLabel(port, "lblRADcentVal", 2, 98);
}

void drawFrame(Surface& s) {
    for (const Segment& l : radial::frameLines()) drawSegment(s, l);
    s.arc(radial::kOriginX, radial::kOriginY, radial::kArcRadius, radial::kArcStart, radial::kArcEnd);
}

void drawStandardisedScale(const Adatok1& a, MainWindowPort& port, Surface& s) {
    for (const radial::YTick& t : radial::yTicks(a.radial.RAD_Y_Range)) {
        // The tick value offset by 2 gives the label index, so a tick at -2 uses lblRY(0) and one
        // at 2 uses lblRY(4), the five labels RADIALplot makes visible at the start.
        const std::string label = elementName("lblRY", t.value + 2);
        // A tick whose label is not shown still has its tick drawn and its label placed, only
        // hidden.
        if (!t.labelShown) port.setVisible(label, false);
        drawSegment(s, t.tick);
        const BoxExtent e = sizeOf(port, label);
        const Point at = textTopLeft(t.label, e.width, e.height, radial::kScale.height < 0);
        placeLabel(port, label, at.x, at.y);
    }
}

// The grain numbers exist as lblRL(1) and lblRL(2) from the start; the pass makes the
// others and the next pass drops them again.
void dropGrainNumbers(Adatok1& a, MainWindowPort& port) {
    int& count = a.radial.RAD_Label_Count;
    // Labels 1 and 2 are never unloaded; only those numbered 3 up to the recorded count go.
    for (int i = 3; i <= count; ++i) port.unloadControl(elementName("lblRL", i));
    count = 2;
}

void grainNumber(Adatok1& a, MainWindowPort& port, int i, const Point& p, bool drawn) {
    Radial_Model& m = a.radial;
    m.RAD_Labels_Shown = true;
    const int labels = a.settings.RAD_Labels;
    // With RAD_Labels 0, every existing number label is hidden again on each grain's call; values
    // other than 0 and 1 change no label at all.
    if (labels == 0) {
        for (int k = 1; k <= m.RAD_Label_Count; ++k) port.setVisible(elementName("lblRL", k), false);
        return;
    }
    if (labels != 1) return;
    const std::string label = elementName("lblRL", i);
    // Labels from 3 upward are created for every grain, plotted or not, and RAD_Label_Count
    // records the highest one so the next pass's dropGrainNumbers unloads them all.
    if (i > 2) {
        m.RAD_Label_Count = i;
        port.loadControl(label);
    }
    port.setCaption(label, std::to_string(i));
    const BoxExtent e = sizeOf(port, label);
    // Centres the number horizontally on the point and places its top at the label's height plus 2
    // below the point's y.
    placeLabel(port, label, p.x - e.width / 2, p.y + e.height + 2);
    port.setVisible(label, drawn);
}

void drawPoints(Adatok1& a, MainWindowPort& port, Surface& s) {
    Radial_Model& m = a.radial;
    const Grain_Record& g = a.grains;
    if (g.N_Crystals >= 1) {
        port.setFontSize("lblRL(1)", a.radOptions.RAD_Font_Size);
        port.setFontSize("lblRL(2)", a.radOptions.RAD_Font_Size);
    }
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool placed = hasRadialCoordinates(g, i, m.RAD_Central);
        // Grains without coordinates get a default Point{}, used only to place their hidden number
        // label.
        const Point p = placed ? radial::position(m.RAD_X[k], m.RAD_Y[k], m.RAD_X_Max, m.RAD_Y_Range) : Point{};
        // After the loop RAD_Pt_X and RAD_Pt_Y hold the last grain's position.
        m.RAD_Pt_X = p.x;
        m.RAD_Pt_Y = p.y;
        bool drawn = false;
        if (placed && radial::isOutside(p)) {
            port.setVisible("lblRADout", true);
        } else if (placed) {
            drawRadialSymbol(s, radialSymbolFor(a, i), p);
            drawn = true;
        }
        grainNumber(a, port, i, p, drawn);
    }
}

void drawErrorScale(Adatok1& a, MainWindowPort& port, Surface& s) {
    Radial_Model& m = a.radial;
    // All ten error labels are blanked and hidden first, so labels unused in this pass do not keep
    // old numbers.
    for (int k = 0; k <= 9; ++k) {
        const std::string label = elementName("lblRX", k);
        port.setVisible(label, false);
        port.setCaption(label, "");
    }
    const auto ticks = radial::errorTicks(m.RAD_X_Max);
    for (const radial::ErrorTick& t : ticks)
        if (t.drawn) drawSegment(s, t.tick);
    // A label's width is that of the number it would show.
    const auto labels = radial::placeErrorLabels(ticks, [&port](int index, const std::string& text) {
        // The candidate's text is set before measuring, so the returned width belongs to that
        // text.
        const std::string label = elementName("lblRX", index);
        port.setCaption(label, text);
        return sizeOf(port, label).width;
    });
    m.RAD_Err_Label_Count = static_cast<int>(labels.size());
    // With no labels placed, the last label position falls back to kPrecisionX.
    m.RAD_Last_Err_Label_X = labels.empty() ? radial::kPrecisionX : labels.back().x;
    // Labels from the placed count up to 9 lose any caption, including one the measuring callback
    // wrote.
    for (int k = m.RAD_Err_Label_Count; k <= 9; ++k) port.setCaption(elementName("lblRX", k), "");
    for (const radial::ErrorLabel& l : labels) {
        const std::string label = elementName("lblRX", l.index);
        port.setCaption(label, std::to_string(l.percent));
        placeLabel(port, label, l.left, -4);
        port.setVisible(label, true);
    }
}

void drawAgeMark(Surface& s, const radial::AgeLabel& l, int ageLine) {
    const auto mark = radial::ageMark(l, ageLine);
    if (!mark) return;
    drawStroke(s, {{mark->line.start(), mark->line.end()}, mark->pen});
}

void drawAgeLabels(Adatok1& a, MainWindowPort& port, Surface& s) {
    Radial_Model& m = a.radial;
    // All ten age labels are hidden first; only those placed in this pass are shown again.
    for (int k = 0; k <= 9; ++k) port.setVisible(elementName("lblRAD", k), false);
    const auto heightOf = [&port](int index, const std::string& text) {
        const std::string label = elementName("lblRAD", index);
        port.setCaption(label, text);
        return sizeOf(port, label).height;
    };
    std::vector<radial::AgeLabel> labels;
    // Only the automatic mode records the label count and the last label's y; the manual mode
    // leaves both from before, and any other mode places no label.
    if (a.radOptions.RAD_Age_Label_Mode == 0) {
        labels = radial::placeAutoAgeLabels(m.RAD_Central, m.RAD_X_Max, m.RAD_Y_Range, heightOf);
        m.RAD_Age_Label_Count = static_cast<int>(labels.size());
        m.RAD_Last_Age_Label_Y = labels.empty() ? 0 : labels.back().label.y;
    } else if (a.radOptions.RAD_Age_Label_Mode == 1) {
        labels = radial::placeManualAgeLabels(a.radOptions.RAD_Age_Labels, m.RAD_Central, m.RAD_X_Max,
                                              m.RAD_Y_Range, heightOf);
    }
    for (const radial::AgeLabel& l : labels) {
        const std::string label = elementName("lblRAD", l.index);
        port.setCaption(label, l.text);
        placeLabel(port, label, l.left, l.top);
        port.setVisible(label, true);
        drawAgeMark(s, l, a.settings.RAD_Age_Line);
    }
}

}  // namespace

void drawRadialSymbol(Surface& s, const RadialSymbol& symbol, Point at) {
    const auto segments = symbolSegments(symbol, at);
    if (segments.empty()) return;
    // The width changes only when it differs from 1 and is set back to 1 at the end, so later
    // drawing keeps width 1.
    if (symbol.lineWidth != 1) s.setDrawWidth(symbol.lineWidth);
    // A foreground symbol passes no colour to the drawing calls; any other symbol passes its own
    // colour.
    const std::optional<Rgb> color = symbol.foreground ? std::nullopt : std::optional<Rgb>(symbol.color);
    // A square's segment runs corner to corner.
    const Segment& b = segments.front();
    switch (symbol.kind) {
    case RadialSymbolKind::OpenSquare:
        // The open square sets the foreground colour itself and resets it to kInk afterwards
        // instead of passing a colour.
        s.setForeColor(symbol.color);
        drawBox(s, {b.x1, b.y1, b.x2, b.y2, false});
        s.setForeColor(kInk);
        break;
    case RadialSymbolKind::FilledSquare: drawBox(s, {b.x1, b.y1, b.x2, b.y2, true}, color); break;
    default:
        for (const Segment& l : segments) drawSegment(s, l, color);
    }
    if (symbol.lineWidth != 1) s.setDrawWidth(1);
}

void pictRAD_MouseDown(MainWindowPort& port, int button) {
    if (button == 2 && port.sampleIsOpen()) port.setVisible("frmRADOptions", true);
}

void RADIALplot(Adatok1& a, MainWindowPort& port) {
    for (const char* c : {"lblRADcentr", "lblRADcentVal", "lblRADma", "lblRADhor"}) port.setVisible(c, true);
    for (int k = 0; k <= 4; ++k) port.setVisible(elementName("lblRY", k), true);
    setSize(a, port);
    Surface* s = port.surface(kRadialBox);
    // Without a surface only the model is computed; the labels have already been made visible and
    // the box sized.
    if (!s) {
        computeRadialModel(a);
        return;
    }
    s->setScale(radial::kScale);
    s->cls();
    computeRadialModel(a);
    placeFixedLabels(a, port);
    drawFrame(*s);
    drawStandardisedScale(a, port, *s);
    // Old grain numbers must be dropped before drawPoints creates new ones, since both use
    // RAD_Label_Count.
    dropGrainNumbers(a, port);
    drawPoints(a, port, *s);
    drawErrorScale(a, port, *s);
    drawAgeLabels(a, port, *s);
    port.setVisible("frmMain", true);
}

}  // namespace ft
