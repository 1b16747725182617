#include "sarvel/calibration/core/frm_age_acti_design.h"

#include "sarvel/calibration/core/calculator_design_font.h"
#include "platform/core/design_table.h"

namespace ft {

const WindowDesign& frmAgeActiDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kCalculatorFont, VerticalAlign::Middle));
        t.label("lblRizsa(0)", "", 120, 120, 1900, 315, "Lambda F:");
        t.textBox("txtA(0)", "", 2100, 120, 1100, 315);
        t.label("lblRizsa(1)", "", 3300, 120, 300, 315, "\xC2\xB1");
        t.textBox("txtA(1)", "", 3650, 120, 1100, 315);
        t.label("lblRizsa(2)", "", 120, 520, 1900, 315, "Fluent   [10^15] :");
        t.textBox("txtA(2)", "", 2100, 520, 1100, 315);
        t.label("lblRizsa(3)", "", 3300, 520, 300, 315, "\xC2\xB1");
        t.textBox("txtA(3)", "", 3650, 520, 1100, 315);

        const char* countLabels[3] = {"Ns:", "Ni:", "Ns/Ni or density ratio"};
        for (int i = 0; i < 3; ++i) {
            const int top = 1100 + i * 400;
            t.label("lblRizsa(" + std::to_string(4 + i) + ")", "", 120, top, 1900, 315, countLabels[i]);
            t.textBox("txtB(" + std::to_string(i) + ")", "", 2100, top, 1100, 315);
        }
        const char* resultLabels[3] = {"FT age [Ma]:", "1x st. dev.:", "2x st. dev.:"};
        for (int i = 0; i < 3; ++i) {
            const int top = 1100 + i * 400;
            t.label("lblRizsa(" + std::to_string(7 + i) + ")", "", 3500, top, 1300, 315, resultLabels[i]);
            t.label("lblAge(" + std::to_string(i) + ")", "", 4850, top, 1350, 315).border = true;
        }
        t.label("lblGeomFactor", "", 3500, 2300, 2700, 315).visible = false;

        const char* names[4] = {"cmdCalc", "cmdNew", "cmdCopy", "cmdClose"};
        const char* captions[4] = {"Calculate Age", "New Calculation", "Copy to Clipboard", "Close"};
        for (int i = 0; i < 4; ++i) t.button(names[i], "", 120 + i * 1540, 2840, 1460, 420, captions[i]);

        WindowDesign w;
        w.name = "frmAge_Acti";
        w.caption = "Age calculation for activation method";
        w.sizes = {{6320, 3380}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
