// The spectrum with its strips and axis labels, the radial plot and the two
// distinction legends of the main window's design.
#include <initializer_list>
#include <tuple>

#include "sarvel/main_window/core/main_design_table.h"
#include "sarvel/sample/core/palette.h"

namespace ft::design {

namespace {

ControlDesign& hiddenLabel(MainTable& t, std::string name, const std::string& parent, int l, int top, int w,
                           std::string text = {}) {
    ControlDesign& d = t.label(std::move(name), parent, l, top, w, 228, std::move(text));
    d.visible = false;
    return d;
}

// Two lines of the prompt with their border: 33 pixels and one to spare.
ControlDesign& yellowPrompt(MainTable& t, const char* name, int l, int top) {
    ControlDesign& d = t.label(name, "", l, top, 1440, 510, "Give new value and ENTER");
    d.backColor = kEntryYellow;
    d.border = true;
    d.wordWrap = true;
    d.visible = false;
    return d;
}

ControlDesign& shape(MainTable& t, const char* name, const std::string& parent, int l, int top, Rgb fill) {
    ControlDesign& d = t.add(ControlKind::Shape, name, parent, l, top, 150, 150);
    d.backColor = fill;
    d.foreColor = fill;
    return d;
}

// A small upright cross: Line1(i) across, Line2(i) down.
void legendCross(MainTable& t, int i, const std::string& parent, int cx, int cy, Rgb color) {
    t.line(elementName("Line1", i), parent, cx - 80, cy, cx + 80, cy, color);
    t.line(elementName("Line2", i), parent, cx, cy - 80, cx, cy + 80, color).mayOverlap = {elementName("Line1", i)};
}

}  // namespace

void addSpectrumControls(MainTable& t) {
    ControlDesign& spe = t.picture("pictSPE", "", 6480, 3120, 4572, 2340);
    spe.border = true;
    spe.pointer = MousePointer::Cross;
    // Below the lowest point of the unit-ratio tick at the box's upper edge.
    ControlDesign& peaks = t.label("lblSP(1)", "pictSPE", 3840, 240, 600, 228);
    peaks.backColor = kEntryYellow;
    ControlDesign& chi = t.label("lblSP(3)", "pictSPE", 24, 24, 300, 228, "chi");
    chi.foreColor = palette::kChiText;
    for (int i = 0; i <= 1; ++i) {
        ControlDesign& cut = hiddenLabel(t, elementName("lblSPCut", i), "pictSPE", 1200 + 1600 * i, 0, 700);
        cut.foreColor = kCaptionBlue;
        ControlDesign& pct = t.label(elementName("lblSPProc", i), "pictSPE", 1200 + 1600 * i, 240, 700, 228);
        pct.foreColor = kCaptionBlue;
        pct.visible = i == 0;
    }
    t.picture("pictSPscale", "", 6480, 5460, 4572, 100);
    ControlDesign& bar = t.picture("pictBAR", "", 6480, 5560, 4572, 1950);
    bar.border = true;
    bar.pointer = MousePointer::Cross;
    t.picture("pictBARscale", "", 6480, 7510, 4572, 100);
    t.picture("pictVertBar", "", 6380, 5560, 100, 1950);
    // Left of the histogram's count strip, in the gap beside the radial plot: "300".
    ControlDesign& side = t.label("lblBARside", "", 6095, 6440, 285, 228);
    side.align = TextAlign::Right;
    side.font = kSmallItalic;
    side.font.italic = false;

    // The axis labels under the histogram strip; the axis drawing places them across.
    struct Tick {
        const char* name;
        int left;
    };
    for (const Tick& k : {Tick{"lblSpe1", 6420}, Tick{"lblSpe100", 7500}, Tick{"lblSpe10", 8500},
                          Tick{"lblSpe1000", 9600}, Tick{"lblSpe3", 10560}}) {
        ControlDesign& d = t.label(k.name, "", k.left, 7660, 560, 170);
        if (std::string(k.name) == "lblSpe3") d.pointer = MousePointer::IBeam;
    }
    for (auto [name, l, top] : {std::tuple{"txtSpeMaxInp", 8760, 3612}, std::tuple{"txtSpeMinInp", 8880, 3960}}) {
        ControlDesign& box = t.add(ControlKind::TextBox, name, "", l, top, 615, 285);
        box.backColor = kEntryYellow;
        box.visible = false;
    }
    // Right of "[Ma]"; the load moves it under the histogram's strip.
    yellowPrompt(t, "lblSpeNew", 9060, 7428);
    t.label("lblRizsa(4)", "", 8508, 7836, 500, 228, "[Ma]");
}

void addRadialAndLegendControls(MainTable& t) {
    ControlDesign& cover = t.picture("pictBigCover", "", 6240, 3240, 252, 252);
    cover.visible = false;

    // Far enough left of the histogram's count strip for a count of "300" between them.
    ControlDesign& rad = t.picture("pictRAD", "", 2175, 4080, 3920, 3920);
    rad.border = true;
    rad.pointer = MousePointer::Cross;
    const std::string p = "pictRAD";
    static const char* const kStandard[] = {"-2", "-1", "0", "1", "2"};
    for (int i = 0; i <= 4; ++i) hiddenLabel(t, elementName("lblRY", i), p, 60, 600 + 600 * i, 240, kStandard[i]);
    for (int i = 0; i <= 9; ++i) hiddenLabel(t, elementName("lblRX", i), p, 300 + 340 * i, 3500, 330);
    for (int i = 0; i <= 9; ++i) {
        ControlDesign& a = hiddenLabel(t, elementName("lblRAD", i), p, 3300, 300 + 300 * i, 480);
        if (i == 4) a.pointer = MousePointer::IBeam;
    }
    for (int i = 1; i <= 2; ++i) {
        ControlDesign& g = hiddenLabel(t, elementName("lblRL", i), p, 600 * i, 1800, 300);
        g.foreColor = palette::kRadialGrainLabel;
        g.transparent = true;
    }
    hiddenLabel(t, "lblRADhor", p, 900, 3620, 1400, " Rel. error [%] ");
    hiddenLabel(t, "lblRADma", p, 3300, 60, 420, "[Ma]");
    hiddenLabel(t, "lblRADout", p, 2300, 3400, 1300, "Points outside!").foreColor = kWarningRed;
    ControlDesign& centr = hiddenLabel(t, "lblRADcentr", p, 60, 60, 1500, "Horizontal value:");
    centr.font = kCaptionFont;
    centr.foreColor = kCaptionBlue;
    hiddenLabel(t, "lblRADcentVal", p, 200, 300, 700);

    // Distinction by value: crosses below the cut value, squares from it on.
    // Under the result frame, clear of the radial plot's frame beside it.
    ControlDesign& dist = t.add(ControlKind::Frame, "frameDist", "", 60, 7056, 2052, 900, "Dist inction according to ");
    dist.visible = false;
    const std::string d = "frameDist";
    t.label("lblMuticsak", d, 120, 220, 1800, 228);
    legendCross(t, 1, d, 260, 594, palette::kBelowCut);
    t.label("lblRizsa(0)", d, 420, 480, 160, 228, "<");
    t.label("lblMutiMennyi", d, 600, 480, 760, 228).align = TextAlign::Center;
    t.label("lblRizsa(1)", d, 1380, 480, 160, 228, "<");
    shape(t, "Shape1", d, 1600, 519, palette::kFromCut);

    // Distinction by property: the chosen population, then the rest.
    // A little narrower than designed: the result panel moves it beside the radial plot.
    ControlDesign& prop = t.add(ControlKind::Frame, "frameProp", "", 4260, 6744, 2085, 1140, " Distinction according to ");
    prop.visible = false;
    const std::string q = "frameProp";
    t.label("lblMuticsak2", q, 120, 220, 1860, 210);
    shape(t, "Shape3", q, 180, 480, palette::kPopulation);
    t.label("lblMicsoda", q, 420, 450, 1560, 210);
    t.label("lblRizsa(5)", q, 420, 670, 900, 210, "deselected");
    t.label("lblRizsa(2)", q, 120, 900, 750, 210, "The rest:");
    legendCross(t, 2, q, 960, 1005, palette::kRest);
    t.label("lblRizsa(3)", q, 1140, 900, 900, 210, "deselected");
}

}  // namespace ft::design
