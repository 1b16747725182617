/*
 * Builds, once each, the control tables of the X-Y plot options dialog and of the outlier report
 * window. Three helpers add the options dialog's regions to one shared design::Table in turn: the
 * axis choice, the distinction frame, then the buttons. frmXYOptionsDesign then moves the
 * accumulated controls into a WindowDesign. Controls name their container by the name of a frame,
 * and each frame is added to the table before the controls placed in it.
 */
#include "sarvel/plot_options/core/frm_xy_options_design.h"

#include "sarvel/sample/core/palette.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/color.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

// kWindowFont sets the table's rows through design::rowsIn; the heading labels and the report
// label replace the font on their own control only.
constexpr FontDesign kWindowFont{8.25, false, false, "Arial"};
constexpr FontDesign kHeadingFont{9.75, true, false, "Arial"};
constexpr FontDesign kReportFont{10, false, false, "Courier New"};

// The axis table's captions, in code order.
constexpr const char* kAxisCaptions[] = {"Ns",
                                         "Ni",
                                         "Area",
                                         "RhoS",
                                         "RhoI",
                                         "Chlorine (wt %)",
                                         "Fluorine (wt %)",
                                         "Dpar (\xC2\xB5m)",
                                         "Aver. length (\xC2\xB5m)",
                                         "Age (Ma)",
                                         "Age error (Ma)",
                                         "Uranium (ppm)"};

// Row k of both axis columns sits at kRowTop + k * kRowStep inside its frame. For the twelfth
// caption, k = 11, the top is 180 + 3300 = 3480 and the bottom 3480 + 255 = 3735, which is within
// the frames' 3780 height.
constexpr int kRowTop = 180, kRowStep = 300, kRowHeight = 255;

// Samples of the plot symbols of the distinction, drawn as the main window's legend
// draws them: a small upright cross (Line1(i) across, Line2(i) down) and a filled square.
void sampleCross(design::Table& t, int i, const std::string& parent, int cx, int cy, Rgb color) {
    // The cross reaches 80 twips each way from (cx, cy), and callers pass cy at the vertical
    // centre of the row it stands in.
    t.line(elementName("Line1", i), parent, cx - 80, cy, cx + 80, cy, color);
    // mayOverlap names Line1, so the two strokes, which cross at (cx, cy) by design, are allowed
    // to overlap in the table.
    t.line(elementName("Line2", i), parent, cx, cy - 80, cx, cy + 80, color).mayOverlap = {elementName("Line1", i)};
}

void sampleSquare(design::Table& t, const char* name, const std::string& parent, int left, int top, Rgb fill) {
    // The square is 150 by 150 twips, and both its back and fore colour carry the fill colour.
    ControlDesign& d = t.add(ControlKind::Shape, name, parent, left, top, 150, 150);
    d.backColor = fill;
    d.foreColor = fill;
}

void axisTable(design::Table& t) {
    t.label("lblRizsa(0)", "", 120, 60, 3360, 255, "A  x  e  s").font = kHeadingFont;
    t.label("lblRizsa(3)", "", 120, 360, 840, 255, "Vertical");
    t.label("lblRizsa(4)", "", 1080, 360, 1200, 255, "Horizontal");
    t.frame("Frame4", "", 120, 660, 735, 3780);
    t.frame("Frame3", "", 960, 660, 2520, 3780);
    // There is one row per XY parameter, and kAxisCaptions is indexed by k, so it needs a caption
    // for every row. The vertical buttons carry no caption: the row's text stands beside the
    // horizontal button at the same top.
    for (int k = 0; k < kXYParamCount; ++k) {
        const int top = kRowTop + k * kRowStep;
        t.option(elementName("optVER", k), "Frame4", 240, top, 300, kRowHeight, "");
        t.option(elementName("optHOR", k), "Frame3", 120, top, 2280, kRowHeight, kAxisCaptions[k]);
    }
    t.checkBox("Check2", "", 120, 4560, 1560, 255, "Origin line");
    t.checkBox("Check3", "", 1800, 4560, 1680, 255, "Regression line");
}

void distinctionFrame(design::Table& t) {
    t.label("lblRizsa(5)", "", 3720, 60, 5085, 255, "D i s t i n c t i o n").font = kHeadingFont;
    t.frame("Frame6", "", 3720, 360, 5085, 4200);
    const char* modes[] = {" No distinction", " Symbols according to values",
                           " Symbols or deselection according to properties"};
    for (int i = 0; i < 3; ++i)
        t.option(elementName("optDistinction", i), "Frame6", 120, 180 + i * 300, 4800, 255, modes[i]);

    // By value the row reads as the main window's legend does: crosses below the cut
    // value, squares from it on.
    t.comboBox("comboVal", "Frame6", 120, 1140, 1560, 315).backColor = kDesignWhite;
    // cy 1297 is the centre of the combo row, 1140 + 315 / 2. The square further on is centred the
    // same way: 1222 + 150 / 2 = 1297.
    sampleCross(t, 1, "Frame6", 1860, 1297, palette::kBelowCut);
    t.label("lblRizsa(1)", "Frame6", 2040, 1170, 240, 255, "<");
    t.textBox("txtCutValue", "Frame6", 2400, 1140, 1200, 315).backColor = kDesignWhite;
    t.label("lblRizsa(2)", "Frame6", 3720, 1170, 240, 255, "<");
    sampleSquare(t, "Shape1", "Frame6", 3990, 1222, palette::kFromCut);

    t.comboBox("comboProp", "Frame6", 120, 1620, 2280, 315).backColor = kDesignWhite;
    t.comboBox("comboPara", "Frame6", 2520, 1620, 2400, 315).backColor = kDesignWhite;
    t.label("Label1", "Frame6", 120, 1980, 4800, 255, "(refresh this roll-down list in each case)");

    t.frame("Frame1", "Frame6", 120, 2340, 4800, 1140);
    const char* rests[] = {"Deselect the rest", "Plot the rest as: ", "Deselect this population"};
    for (int i = 0; i < 3; ++i)
        t.option(elementName("optRest", i), "Frame1", 120, 180 + i * 300, i == 1 ? 1800 : 3000, 255, rests[i]);
    // The rest are plotted as crosses.
    sampleCross(t, 2, "Frame1", 2040, 607, palette::kRest);
    t.checkBox("chkDeselect", "Frame6", 120, 3600, 2400, 255, "Deselect the rest").visible = false;
}

void buttons(design::Table& t) {
    t.checkBox("Check1", "", 120, 4860, 1560, 255, "Error crosses").visible = false;
    // OK is marked as the default button and Cancel as the cancel button.
    t.button("cmdOK", "", 3720, 4680, 1215, 375, "OK").isDefault = true;
    t.button("cmdCancel", "", 5055, 4680, 1215, 375, "Cancel").isCancel = true;
    t.button("cmdOutliers", "", 6390, 4680, 2415, 375, "Outlier Tests");
}

}  // namespace

// The lambda runs only on the first call, and C++ makes that initialisation thread-safe. Every
// call returns the same design, which lives until the program ends.
const WindowDesign& frmXYOptionsDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        axisTable(t);
        distinctionFrame(t);
        buttons(t);
        WindowDesign w;
        w.name = "frmXYOptions";
        w.caption = "X-Y PLOT OPTIONS";
        w.sizes = {{8928, 5490}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

const WindowDesign& frmOutlierReportDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        // The report label uses a monospaced font, a border and word wrap, so long report lines
        // wrap inside the 5400-twip box.
        ControlDesign& report = t.label("lblReport", "", 120, 120, 5400, 1500);
        report.font = kReportFont;
        report.border = true;
        report.wordWrap = true;
        report.backColor = kDesignWhite;
        t.button("cmdCopy", "", 2880, 1800, 1215, 375, "&Copy");
        // Close is the cancel button, so the cancel key closes the report window.
        t.button("cmdClose", "", 4305, 1800, 1215, 375, "&Close").isCancel = true;
        WindowDesign w;
        w.name = "frmOutlierReport";
        w.caption = "Outlier tests";
        w.sizes = {{5640, 2295}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
