/*
 * Builds the general data editor's design on the first call and keeps it in a function-local
 * static that every later call returns. A table in the window font gathers the file-name labels,
 * the three header boxes, the grid, Cancel and OK, and the hidden Undo, sum and delete controls
 * right of the grid. The window then takes the table's controls together with its design size and
 * its opening size.
 */
#include "qualto/windows/core/frm_data_general_design.h"

#include "platform/core/design_table.h"
#include "platform/core/start_window_design.h"

namespace ft::qto {

namespace {

// The grid right of the header boxes, as wide as its columns need in the widest usual
// face with the vertical scroll bar.
constexpr int kGeneralGridLeft = 3480;
// With the grid's left at 3480 and this width, the grid ends at 8880. The controls right of it
// therefore start 240 further on, at 9120.
constexpr int kGeneralGridWidth = 5400;

}  // namespace

const WindowDesign& frmDataGeneralDesign() {
    static const WindowDesign design = [] {
        using start_design::kWindowFont;
        const Rgb yellow = Rgb::fromRgb(255, 255, 128);  // paler than the entry yellow
        design::Table t(design::rowsIn(kWindowFont));
        t.label("lblRizsa(0)", "", 240, 120, 1020, 270, "File Name:");
        t.label("lblRizsa(15)", "", 1320, 120, 7560, 270, "NEW INPUT");
        // Wide enough for a value file's stratigraphy of several words.
        const char* captions[] = {"Locality", "Sample code", "Stratigraphy"};
        // Each caption stands 240 above its box, and each pair stands 600 below the one before.
        // For example, i = 2 puts "Stratigraphy" at 1680 and its box at 1920.
        for (int i = 0; i < 3; ++i) {
            t.label("lblRizsa(" + std::to_string(i + 1) + ")", "", 240, 480 + 600 * i, 3000, 240, captions[i]);
            t.textBox("txtInp(" + std::to_string(i) + ")", "", 240, 720 + 600 * i, 3000, 288);
        }
        // Boxes 3 and 10 share one place below the third header box, and both start hidden.
        t.textBox("txtInp(3)", "", 240, 2520, 3000, 288).visible = false;
        t.textBox("txtInp(10)", "", 240, 2520, 3000, 288).visible = false;
        // The grid's last argument, 4, matches the four widths in kGeneralGridWidths.
        t.grid("Grid1", "", kGeneralGridLeft, 600, kGeneralGridWidth, 5280, 301, 4);
        t.button("cmdCancel", "", 720, 3120, 975, 495, "Cancel");
        t.button("cmdOK", "", 960, 5640, 975, 495, "OK");

        // Right of the grid, top down: Undo and the cell's echo, the sums, deleting.
        constexpr int right = kGeneralGridLeft + kGeneralGridWidth + 240;
        t.button("cmdUndo", "", right, 600, 975, 375, "Undo").visible = false;
        t.label("lblAblak", "", right, 1080, 1800, 288).visible = false;
        const char* sums[] = {"Sum Ns", "Sum Ni", "Crystals"};
        const int sumLabels[] = {9, 12, 13};
        // The three sum rows step 360 down from 1680, so the third row stands at 2400. Each
        // caption takes its index from sumLabels (9, 12, 13), and its value label stands 1080
        // further right.
        for (int i = 0; i < 3; ++i) {
            t.label("lblRizsa(" + std::to_string(sumLabels[i]) + ")", "", right, 1680 + 360 * i, 1020, 270, sums[i]);
            t.label("lblSum(" + std::to_string(i) + ")", "", right + 1080, 1680 + 360 * i, 1440, 270);
        }
        ControlDesign& prompt =
            t.label("lblRizsa(7)", "", right, 3000, 2520, 720, "Give the number of crystal to delete and ENTER");
        prompt.wordWrap = true;
        prompt.visible = false;
        ControlDesign& number = t.textBox("txtDelNumber", "", right, 3780, 900, 288);
        number.backColor = yellow;
        number.visible = false;
        t.button("cmdDelete", "", right, 4440, 1500, 495, "Delete a crystal").visible = false;
        t.button("cmdCancDel", "", right, 5040, 1500, 495, "Cancel Deleting").visible = false;

        WindowDesign w;
        w.name = "frmDATA_GENERAL";
        w.caption = "Sample Description";
        w.sizes = {{kGeneralClientWidth, kGeneralClientHeight}, {kGeneralOpenWidth, kGeneralOpenHeight}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
