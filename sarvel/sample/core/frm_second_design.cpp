/*
 * Builds the second-file window's design once, on first call, as a table of controls. It holds
 * three column titles, eight header rows (each a title label and two value labels), text boxes for
 * the editable items, two notes and three buttons. It stores two client sizes, one for saving and
 * one for comparison.
 */
#include "sarvel/sample/core/frm_second_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"
#include "sarvel/sample/core/palette.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont{8, false, false, kSystemFace};
constexpr FontDesign kTitleFont{10, true, false, "Times New Roman"};

// Rows from the top: file name, crystals, locality, sample code, stratigraphy,
// petrography, RhoD, irradiation code; the row of item k is at kRowTop[k] twips.
constexpr int kRowTop[8] = {720, 1680, 2040, 2400, 2760, 1200, 3120, 3480};
// Titles follow item order, not top-down order. For example, item 5 (Crystals) at 1200 sits
// between File name (720) and Locality (1680).
const char* const kRowTitles[8] = {"File name:",   "Locality:", "Sample code:", "Stratigraphy:",
                                   "Petrography:", "Crystals:", "RhoD:",        "Irrad. code:"};

}  // namespace

const WindowDesign& frmSecondDesign() {
    // Made in a static initialiser, so the table is built once and every caller gets the same
    // reference.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont, VerticalAlign::Middle));
        const char* columnTitles[3] = {"File I", "File II", "Amalgamated File"};
        const int columnLeft[3] = {1200, 3120, 5040};
        const int columnWidth[3] = {1900, 1900, 2000};
        for (int c = 0; c < 3; ++c) {
            ControlDesign& title =
                t.label(elementName("lblSECrizsa", 8 + c), "", columnLeft[c], 120, columnWidth[c], 400, columnTitles[c]);
            title.font = kTitleFont;
        }
        for (int k = 0; k < 8; ++k) {
            t.label(elementName("lblSECrizsa", k), "", 120, kRowTop[k], 1160, 300, kRowTitles[k]);
            t.label(elementName("lblSEC", k), "", 1320, kRowTop[k], 1800, 300);
            t.label(elementName("lblSEC2", k), "", 3240, kRowTop[k], 1700, 300).foreColor = palette::kSecondFile;
        }
        for (int k : kSecondTextBoxes) {
            // Each box starts 30 twips above its row's top and is 330 high, against the labels'
            // 300.
            ControlDesign& box = t.textBox(elementName("txtComp", k), "", 5280, kRowTop[k] - 30, 2300, 330);
            // Items 6 and 7 (RhoD and irradiation code) get the entry-yellow background.
            if (k == 6 || k == 7) box.backColor = kEntryYellow;
        }
        t.label("Label12", "", 5160, 600, 2500, 1000,
                "The two data sets were plotted by different symbols only in this run. The new file will not "
                "distinguish them.")
            .wordWrap = true;
        t.label("Label1", "", 108, 4656, 4800, 300, "Load File II only when RhoD values are identical.");
        t.button("cmdOK", "", 1320, 3960, 1500, 420, "OK");
        t.button("cmdCancel", "", 3240, 3960, 1500, 420, "Cancel");
        t.button("cmdSave", "", 5160, 3960, 1500, 420, "Save As");

        WindowDesign w;
        w.name = "frmSecond";
        w.caption = "Load second file ?";
        // Both sizes are stored as client areas, the outer size less the frame: saving's 7800 by
        // 5000 becomes 7680 by 4535.
        w.sizes = {clientOfSecond(kSecondSavingSize), clientOfSecond(kSecondComparisonSize)};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
