#include "qualto/windows/core/frm_help_qto_design.h"

#include <string>
#include <tuple>

#include "qualto/diagrams/core/qto_palette.h"
#include "qualto/windows/core/help_window.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft::qto {

namespace {

constexpr FontDesign kTextFont{9.75, false, false, "Arial"};
constexpr FontDesign kTabFont{8.25, false, false, "Arial"};
constexpr FontDesign kHeadFont{12, true, false, "Times New Roman"};
constexpr FontDesign kLegendHeadFont{10, true, false, "Arial"};
constexpr FontDesign kMainWindowFont{8.25, false, false, kSystemFace};
// The legend's samples and meanings in the dialog size: each meaning on its line, the
// warning sample in two lines beside its own.
constexpr FontDesign kLegendFont{8.25, false, false, "Arial"};
// The legend's first component line is the darker grey, not the spectrum's light grey.
constexpr Rgb kComponentLegendGrey = QBColor(kGrey);

// Every item hides the parts of the others first: at design they lie over each other.
const std::vector<std::string> kParts = {"lblRizsa(19)", "lblRizsa(20)", "lblHEAD",   "txtREF",
                                         "pictFilesWMF", "pictColors",   "SSTab2"};

ControlDesign& text(design::Table& t, const std::string& name, const std::string& parent, int l, int top, int w, int h,
                    std::string caption = {}) {
    ControlDesign& d = t.label(name, parent, l, top, w, h, std::move(caption));
    d.wordWrap = true;
    return d;
}

void tipsTabs(design::Table& t) {
    const std::string tabs = "SSTab2";
    ControlDesign& panel =
        t.tabs(tabs, "", 360, 360, 7500, 5880, {"One Component", "Two Components", "Two C. - Mapping", "Three Components"});
    panel.mayOverlap = kParts;
    panel.font = kTabFont;  // all four captions in a row
    text(t, "lblRizsa(18)", tabs, 240, 360, 6900, 1500, kOneComponentTip).page = 0;

    text(t, "lblRizsa(21)", tabs, 240, 240, 6900, 300, "The approach for fitting can be made in the following steps:")
        .page = 1;
    const std::tuple<int, int, const char*> steps[] = {
        {14, 600, "Step #1:   Coarse search with mouse clicks on the yellow bars (left click: mean; right click: st. dev.)."},
        {16, 1200, "Step #2:   Refining with typing new values."},
        {15, 1500, "Step #3:   SIMPLEX process."},
        {17, 1800, "Step #4:   Replace Pu values and repeat the SIMPLEX process."}};
    for (int i = 0; i < 4; ++i) {
        const auto [index, top, caption] = steps[i];
        text(t, elementName("lblRizsa", index), tabs, 600, top, 6600, index == 14 ? 600 : 300, caption).page = 1;
        t.image(elementName("pictKapocs", i), tabs, 240, top, 300, 300).page = 1;
    }
    // As the main window shows it, in its face; it does nothing here.
    ControlDesign& button = t.button("cmdPs_Pu", tabs, 6240, 2280, 852, 300, "Ps --> Pu");
    button.page = 1;
    button.font = kMainWindowFont;
    t.image("pictAge2", tabs, 240, 2280, 5880, 3120).page = 1;

    ControlDesign& mapping = t.textBox("txtMapping", tabs, 240, 240, 3600, 5160);
    mapping.wordWrap = true;  // a box of many lines
    mapping.page = 2;
    t.image("pictMap", tabs, 3960, 240, 3300, 5160).page = 2;

    t.image("pictThree", tabs, 240, 240, 6900, 3600).page = 3;
    text(t, "lblRizsa(23)", tabs, 240, 3960, 6900, 1440, "Label1").page = 3;
}

void colourLegend(design::Table& t) {
    const std::string box = "pictColors";
    ControlDesign& legend = t.picture(box, "", 360, 360, 5160, 4740);
    legend.visible = false;
    legend.backColor = kDesignWhite;
    legend.mayOverlap = kParts;
    const auto heading = [&](int i, int top, const char* caption) {
        t.label(elementName("lblLegendHead", i), box, 240, top, 2400, 300, caption).font = kLegendHeadFont;
    };
    // A line of the legend's text face is 270 twips high.
    const auto meaning = [&](int i, int top, const char* caption, int height = 270) {
        text(t, elementName("lblLegend", i), box, 1560, top, 3480, height, caption).font = kLegendFont;
    };
    heading(0, 120, "Data Input");
    ControlDesign& stripe = t.picture("pictLegendStripe", box, 240, 540, 1200, 132);
    stripe.backColor = kClickInput;
    meaning(0, 420, "Left mouse click: MEAN");
    meaning(1, 690, "Right mouse click: S.D.");
    ControlDesign& entry = t.label("lblLegendEntry", box, 240, 1020, 600, 288, "123");
    entry.font = kLegendFont;
    entry.backColor = kEntryYellow;
    entry.border = true;
    meaning(2, 1044, "Type and press ENTER");

    heading(1, 1560, "Colors");
    t.line("linLegend(0)", box, 240, 2100, 1200, 2100, kMeasured, 2);
    meaning(3, 1980, "Measured values");
    t.line("linLegend(1)", box, 720, 2340, 720, 2880, kDifference, 4);
    meaning(4, 2400, "Difference between measured and user defined calculation", 540);
    t.line("linLegend(2)", box, 240, 3240, 840, 3240, kUserModel, 2);
    t.label("lblLegendWord(0)", box, 900, 3120, 600, 240, "black").font = kLegendFont;
    meaning(5, 3120, "User defined parameters and results");
    t.line("linLegend(3)", box, 240, 3600, 840, 3600, kSimplexModel, 2);
    ControlDesign& blue = t.label("lblLegendWord(1)", box, 900, 3480, 600, 240, "blue");
    blue.foreColor = kSimplexModel;
    blue.font = kLegendFont;
    meaning(6, 3480, "SIMPLEX parameters and results");
    // The warning's sample in two lines, ending before its meaning.
    ControlDesign& warning = t.label("lblLegendWord(2)", box, 120, 3840, 1425, 540, "No convergence ...");
    warning.foreColor = kQtoWarning;
    warning.wordWrap = true;
    warning.font = kLegendFont;
    meaning(7, 3840, "Warning messages");
    t.line("linLegend(4)", box, 240, 4500, 1200, 4500, kComponentLegendGrey, 2);
    t.line("linLegend(5)", box, 240, 4680, 1200, 4680, kSimplexComponents, 2);
}

}  // namespace

const WindowDesign& frmHelpQtoDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kTextFont));
        text(t, "lblRizsa(19)", "", 360, 360, 6732, 4000).visible = false;
        text(t, "lblRizsa(20)", "", 360, 5000, 7732, 2172).visible = false;
        ControlDesign& head = t.label("lblHEAD", "", 120, 240, 7575, 375);
        head.font = kHeadFont;
        head.mayOverlap = kParts;
        ControlDesign& refs = t.textBox("txtREF", "", 120, 720, 7500, 5900);
        refs.wordWrap = true;  // a box of many lines
        refs.font = kTabFont;  // the file's lines of up to 78 characters each on one line
        refs.visible = false;
        t.image("pictFilesWMF", "", 360, 2100, 7732, 2800).visible = false;
        colourLegend(t);
        tipsTabs(t);
        t.button("cmdClose", "", 3360, 6960, 1215, 375, "Close").isCancel = true;

        WindowDesign w;
        w.name = "frmHelp_QTO";
        w.caption = "Qualto Help";
        // The sizes of the items: Scope, Tips, Color Code, File Formats, References and About.
        w.sizes = {{8000, 8000}, {7596, 5500}, {8256, 7740}, {5988, 6228}, {8596, 8200}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
