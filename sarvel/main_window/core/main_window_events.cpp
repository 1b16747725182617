/*
 * Lays out and updates the main window's controls through a MainWindowPort, taking each control's
 * designed bounds from findDesign as the base for every move. loadMainWindow applies the load menu
 * profile, then sets up the geometry-factor labels, the age frame's rows according to the
 * settings, the X-Y scale strips, and the spectrum and histogram stack with their user scales.
 * activateMainWindow draws tick marks into the strips in the 0..10 user units that the load sets
 * on them. secondFileDescription builds a message from the second file's fields, with lines
 * separated by carriage returns.
 */
#include "sarvel/main_window/core/main_window_events.h"

#include <initializer_list>
#include <string>

#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/sample/core/palette.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

// Falls back to a default-constructed ControlDesign when the name has no design, so callers read
// fields instead of dereferencing a null pointer.
ControlDesign designOf(const char* name) {
    const ControlDesign* d = findDesign(name);
    return d ? *d : ControlDesign{};
}

void place(MainWindowPort& port, const char* name, int left, int top, int width, int height) {
    port.setBounds(name, left, top, width, height);
}

// Moves a control to another top, keeping its designed left, width and height.
void moveTop(MainWindowPort& port, const char* name, int top) {
    const ControlDesign d = designOf(name);
    place(port, name, d.left, top, d.width, d.height);
}

void showAll(MainWindowPort& port, std::initializer_list<const char*> names, bool visible) {
    for (const char* n : names) port.setVisible(n, visible);
}

// Without an age prompt, Frame2 is hidden and frmXYCheck shrinks. Frame2's height and rows are
// still set below, so the weight check applies to them either way.
void ageFrame(const Settings_Record& settings, MainWindowPort& port) {
    if (settings.Age_Prompt == 0) {
        port.setVisible("Frame2", false);
        port.setHeight("frmXYCheck", 1350);  // its age rows are not shown
    }
    port.setHeight("Frame2", 1332);
    // These five rows are shown first, so each load starts from the same state before the weight
    // check may hide them again.
    showAll(port, {"lblDataName(17)", "lblDataName(24)", "lblData(26)", "lblData(28)", "lblData(31)"}, true);
    if (settings.Weight_Prompt == 0) {
        // No weighted ages: their two rows, the weighted age in Frame2, skewness and kurtosis go.
        port.setHeight("Frame2", 900);
        // The first five names are the ones just shown, so with Weight_Prompt at 0 they end
        // hidden. The last four are hidden only here.
        showAll(port,
                {"lblDataName(17)", "lblDataName(24)", "lblData(26)", "lblData(28)", "lblData(31)", "lblData(27)",
                 "lblData(32)", "lblData(36)", "lblData(37)"},
                false);
    }
}

void xyStrips(MainWindowPort& port) {
    const ControlDesign xy = designOf("pictXY");
    const ControlDesign vert = designOf("pictXYvertBar");
    const ControlDesign hor = designOf("pictXYhorBar");
    // The vertical strip sits flush against pictXY's left edge with pictXY's height, and the
    // horizontal strip sits right under it with pictXY's width. For example, pictXY at left 1000,
    // top 500, height 3000 with a 200-wide strip gives the strip left 800, top 500, height 3000.
    place(port, "pictXYvertBar", xy.left - vert.width, xy.top, vert.width, xy.height);
    place(port, "pictXYhorBar", xy.left, xy.top + xy.height, xy.width, hor.height);
    // Both strips get a 0..10 scale in each direction, and activateMainWindow's tick loops draw in
    // exactly these units.
    port.setUserScale("pictXYvertBar", 0, 0, 10, 10);
    port.setUserScale("pictXYhorBar", 0, 0, 10, 10);
}

// The spectrum, its strip, the histogram, its strip and the histogram's count strip,
// stacked under each other on one left edge.
void spectrumBoxes(MainWindowPort& port) {
    // Each box's top is the box above's top plus its height. With pictSPE at top 300 and height
    // 2000, pictSPscale goes to 2300, pictBAR to 2400 and pictBARscale to 4350.
    const ControlDesign spe = designOf("pictSPE");
    const int left = spe.left;
    const int top = spe.top;
    const int height = spe.height;
    place(port, "pictSPE", left, top, kSpectrumWidth, height);
    // The negative height makes y count upward: the upper edge reads kSpectrumScaleTop and the
    // lower edge 0.
    port.setUserScale("pictSPE", 0, kSpectrumScaleTop, kSpectrumWidth, -kSpectrumScaleTop);
    place(port, "pictSPscale", left, top + height, kSpectrumWidth, kSpectrumStripHeight);
    const int barTop = top + height + kSpectrumStripHeight;
    place(port, "pictBAR", left, barTop, kSpectrumWidth, kBarHeight);
    port.setUserScale("pictBAR", 0, kBarHeight, kSpectrumWidth, -kBarHeight);
    const int barScaleTop = barTop + kBarHeight;
    place(port, "pictBARscale", left, barScaleTop, kSpectrumWidth, kSpectrumStripHeight);
    // The count strip stands left of the histogram, as wide as the strips are high, spanning
    // pictBAR's rows.
    place(port, "pictVertBar", left - kSpectrumStripHeight, barTop, kSpectrumStripHeight, kBarHeight);
    port.setUserScale("pictVertBar", 0, kBarHeight, kSpectrumStripHeight, -kBarHeight);

    // These controls keep their designed left edge but follow the stack, 150 units below the
    // histogram strip's top, whatever pictSPE's designed height is.
    for (const char* n : {"lblSpe1", "lblSpe3", "lblSpe10", "lblSpe100", "lblSpe1000", "txtSpeMaxInp", "txtSpeMinInp"})
        moveTop(port, n, barScaleTop + 150);
    moveTop(port, "lblSpeNew", barScaleTop + 100);

    // The cursor labels, 23 units high, at the spectrum's upper edge and just below it.
    for (const char* n : {"lblSPCut(0)", "lblSPCut(1)"}) {
        const ControlDesign d = designOf(n);
        port.placeInBox(n, "pictSPE", d.left, kSpectrumScaleTop, d.width, 23);
    }
    for (const char* n : {"lblSPProc(0)", "lblSPProc(1)"}) {
        const ControlDesign d = designOf(n);
        // Placed 24 units lower, one more than the label height, so these labels do not overlap
        // the cut labels.
        port.placeInBox(n, "pictSPE", d.left, kSpectrumScaleTop - 24, d.width, 23);
    }
}

// Ends the current line. Called twice after the heading, it leaves one blank line.
void emptyLine(std::string& text) { text += '\r'; }

}  // namespace

void loadMainWindow(Adatok1& s, MainWindowPort& port) {
    menus::windowLoad().applyTo(port);
    port.setEnabled("frmZeta.cmdActual", false);

    // Both labels start hidden and are shown only when the factor differs from exactly 0.5. The
    // comparison is exact, so any other value, however close, shows them.
    port.setVisible("lblGeomFac", false);
    port.setVisible("lblGeomF", false);
    if (s.calibration.Geom_Factor != 0.5) {
        port.setVisible("lblGeomFac", true);
        port.setVisible("lblGeomF", true);
        port.setCaption("lblGeomF", generalNumber(s.calibration.Geom_Factor));
    }
    ageFrame(s.settings, port);
    xyStrips(port);

    s.spectrum.Spe_Pct_False = false;
    port.setVisible("lblSP(4)", false);
    spectrumBoxes(port);

    const ControlDesign len = designOf("pictLen");
    // Same upward-y pattern as the histogram: 0 at the bottom edge, the box height at the top.
    port.setUserScale("pictLen", 0, len.height, len.width, -len.height);
    const ControlDesign info = designOf("pictInfo");
    // Only the width changes to 2055; the panel keeps its designed position and height and then
    // starts hidden.
    place(port, "pictInfo", info.left, info.top, 2055, info.height);
    port.setVisible("pictInfo", false);
    port.setVisible("lblSP(3)", false);
}

void activateMainWindow(Adatok1& s, MainWindowPort& port) {
    // Drawn again at every activation, over the old ticks.
    if (Surface* vert = port.surface("pictXYvertBar"))
        for (int i = 0; i <= 10; ++i) vert->line(5, i, 10, i, BoxKind::Line, kInk);
    // Skipped when the port has no surface. Tick i stands at x 0.995 i, so the last tick lands at
    // 9.95 rather than at the scale's edge of 10.
    if (Surface* hor = port.surface("pictXYhorBar"))
        for (int i = 0; i <= 10; ++i) hor->line(0.995 * i, 0, 0.995 * i, 5, BoxKind::Line, kInk);

    // The length plot is redrawn only when at least one length is loaded.
    if (s.lengths.N_Lengths > 0) port.LENplot();
    if (s.flags.Recalc_Pending) ADATOK1::CalcBasicValues(s, port);

    // Zeta_From values other than 0 and 1 leave the label's style as it was.
    if (s.settings.Zeta_From == 0) port.setFontStyle("lblData(17)", false, false);
    if (s.settings.Zeta_From == 1) port.setFontStyle("lblData(17)", true, true);
}

MessageRequest secondFileDescription(const Adatok1& s) {
    const Second_File_Info& f = s.second;
    std::string text = "Description of the second file:";
    emptyLine(text);
    emptyLine(text);
    // The crystal count is written with std::to_string. The last field below gets no trailing
    // carriage return.
    text += "Crystals : " + std::to_string(f.N_Crystals_2) + '\r';
    text += "Locality : " + f.Locality_2 + '\r';
    text += "Sample code : " + f.Sample_Code_2 + '\r';
    text += "Stratigraphy : " + f.Stratigraphy_2 + '\r';
    text += "Petrography : " + f.Petrography_2;
    // The request has an empty title, an exclamation icon and an OK button; the final 1 is passed
    // as is.
    return MessageRequest{text, std::string(), MsgIcon::Exclamation, MsgButtons::OK, 1};
}

}  // namespace ft
