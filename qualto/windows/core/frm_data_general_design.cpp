#include "qualto/windows/core/frm_data_general_design.h"

#include "platform/core/design_table.h"
#include "platform/core/start_window_design.h"

namespace ft::qto {

const WindowDesign& frmDataGeneralDesign() {
    static const WindowDesign design = [] {
        using start_design::kWindowFont;
        const Rgb yellow = Rgb::fromRgb(255, 255, 128);  // paler than the entry yellow
        design::Table t(design::rowsIn(kWindowFont));
        t.label("lblRizsa(0)", "", 240, 120, 1020, 270, "File Name:");
        t.label("lblRizsa(15)", "", 1320, 120, 3972, 270, "NEW INPUT");
        const char* captions[] = {"Locality", "Sample code", "Stratigraphy"};
        for (int i = 0; i < 3; ++i) {
            t.label("lblRizsa(" + std::to_string(i + 1) + ")", "", 240, 480 + 600 * i, 1812, 240, captions[i]);
            t.textBox("txtInp(" + std::to_string(i) + ")", "", 240, 720 + 600 * i, 1812, 288);
        }
        t.textBox("txtInp(3)", "", 240, 2520, 1812, 288).visible = false;
        t.textBox("txtInp(10)", "", 240, 2520, 1812, 288).visible = false;
        t.grid("Grid1", "", 2400, 600, 2652, 3660, 301, 4);
        t.button("cmdCancel", "", 720, 3120, 975, 495, "Cancel");

        // Beyond the design size: shown when the user enlarges the window.
        t.button("cmdOK", "", 960, 5640, 975, 495, "OK");
        t.button("cmdUndo", "", 6900, 960, 975, 375, "Undo").visible = false;
        t.label("lblAblak", "", 6096, 1440, 1800, 288).visible = false;
        const char* sums[] = {"Sum Ns", "Sum Ni", "Crystals"};
        const int sumLabels[] = {9, 12, 13};
        for (int i = 0; i < 3; ++i) {
            t.label("lblRizsa(" + std::to_string(sumLabels[i]) + ")", "", 5520, 1920 + 360 * i, 1020, 270, sums[i]);
            t.label("lblSum(" + std::to_string(i) + ")", "", 6600, 1920 + 360 * i, 1020, 270);
        }
        ControlDesign& prompt =
            t.label("lblRizsa(7)", "", 5160, 3480, 3000, 480, "Give the number of crystal to delete and ENTER");
        prompt.wordWrap = true;
        prompt.visible = false;
        ControlDesign& number = t.textBox("txtDelNumber", "", 5160, 4080, 900, 288);
        number.backColor = yellow;
        number.visible = false;
        t.button("cmdDelete", "", 5160, 5280, 1500, 495, "Delete a crystal").visible = false;
        t.button("cmdCancDel", "", 6840, 5280, 1500, 495, "Cancel Deleting").visible = false;

        WindowDesign w;
        w.name = "frmDATA_GENERAL";
        w.caption = "Sample Description";
        w.sizes = {{kGeneralClientWidth, kGeneralClientHeight}, {kGeneralEnlargedWidth, kGeneralEnlargedHeight}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
