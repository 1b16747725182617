/*
 * Builds the control table of the radial-plot options window. It is built on the first call, and
 * every later call returns the same design. The three frames for the scales and the central value
 * share one helper. The helper places a two-button choice, an entry box and a unit label. The
 * remaining frames, check boxes, the font-size box and the two buttons are laid out directly in
 * twips. The design table sizes its rows to the window font, and its controls are moved into the
 * window design at the end.
 */
#include "sarvel/plot_options/core/frm_rad_options_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont{8.25, false, false, "Arial"};

// A scale or value frame: automatic/manual (or mean/given) with its box and unit.
void modeFrame(design::Table& t, int index, int top, const char* caption, const char* options,
               const char* automatic, const char* manual, const char* unit) {
    // The frame and its box take the same index, so frames 0 to 2 hold txtRO(0) to txtRO(2), in
    // the View's box order. Boxes 3 and 4 are placed outside these frames.
    const std::string frame = elementName("frmRO", index);
    t.frame(frame, "", 120, top, 2895, 1095, caption);
    t.option(elementName(options, 0), frame, 120, 300, 1455, 255, automatic);
    t.option(elementName(options, 1), frame, 120, 660, 1455, 255, manual);
    t.textBox(elementName("txtRO", index), frame, 1620, 600, 735, 315).backColor = kDesignWhite;
    t.label(elementName("lblROunit", index), frame, 2400, 660, 435, 255, unit);
}

}  // namespace

const WindowDesign& frmRADOptionsDesign() {
    // A function-local static set by a lambda. It is built once, and the language makes that first
    // initialisation run once even if several first calls happen at the same time.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        modeFrame(t, 0, 120, "Vertical Scale", "optRvert", "Automatic", "Manual", "S.E.");
        modeFrame(t, 1, 1320, "Horizontal Scale", "optRhor", "Automatic", "Manual", "%");
        modeFrame(t, 2, 2520, "Central Value", "optRage", "Mean Age", "A Given Age", "Ma");

        t.frame("frmRO(3)", "", 3120, 120, 3015, 1335, "Data Points");
        t.option("optPoint(0)", "frmRO(3)", 120, 300, 1095, 255, "Cross");
        t.option("optPoint(1)", "frmRO(3)", 120, 600, 1095, 255, "X");
        t.option("optPoint(2)", "frmRO(3)", 120, 900, 1095, 255, "Square");
        t.label("lblPointSize", "frmRO(3)", 1320, 300, 1575, 255, "Size:    (0.5 - 4)");
        // Only the point-size box starts yellow. This matches the View, whose txtRO(4) alone
        // starts with kEditable; the other boxes start white.
        t.textBox("txtRO(4)", "frmRO(3)", 1320, 660, 735, 315).backColor = kEntryYellow;

        t.frame("frmRO(4)", "", 3120, 1560, 3015, 1095, "Age Lines");
        t.option("optAgeLine(0)", "frmRO(4)", 120, 240, 2775, 255, "None");
        t.option("optAgeLine(1)", "frmRO(4)", 120, 510, 2775, 255, "Dashed line");
        t.option("optAgeLine(2)", "frmRO(4)", 120, 780, 2775, 255, "Solid");

        t.frame("frmRO(5)", "", 3120, 2760, 3015, 1575, "Age Labels");
        t.option("optRageLab(0)", "frmRO(5)", 120, 240, 1215, 255, "Automatic");
        t.option("optRageLab(1)", "frmRO(5)", 1440, 240, 1215, 255, "Manual");
        for (int i = 0; i < 7; ++i) {
            // Seven boxes in two rows. Entries 0 to 3 sit at lefts 120, 840, 1560 and 2280 with
            // top 600. Entries 4 to 6 wrap back to lefts 120, 840 and 1560 with top 1020.
            const int left = 120 + (i % 4) * 720;
            const int top = i < 4 ? 600 : 1020;
            t.textBox(elementName("txtRageLab", i), "frmRO(5)", left, top, 615, 315).backColor = kDesignWhite;
        }

        t.checkBox("chkRlabel", "", 120, 3720, 1455, 255, "Show labels");
        t.label("Label4", "", 120, 4080, 915, 255, "Font size:");
        t.textBox("txtRO(3)", "", 1080, 4020, 615, 315).backColor = kDesignWhite;
        t.checkBox("chkRbig", "", 1800, 3720, 1215, 255, "Big Plot");

        t.button("cmdOK", "", 1200, 4560, 1455, 375, "OK").isDefault = true;
        t.button("cmdCancel", "", 3600, 4560, 1455, 375, "Cancel").isCancel = true;

        WindowDesign w;
        w.name = "frmRADOptions";
        w.caption = "RADIAL PLOT OPTIONS";
        w.sizes = {{6255, 5100}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
