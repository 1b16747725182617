#include "sarvel/calibration/core/frm_age_design.h"

#include "sarvel/calibration/core/calculator_design_font.h"
#include "platform/core/design_table.h"

namespace ft {

const WindowDesign& frmAgeDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kCalculatorFont, VerticalAlign::Middle));
        t.label("lblRizsa(0)", "", 120, 120, 1900, 315, "Zeta:");
        t.textBox("txtA(0)", "", 2100, 120, 1100, 315);
        t.label("lblRizsa(1)", "", 120, 520, 1900, 315, "Zeta st. dev. (1s):");
        t.textBox("txtA(1)", "", 2100, 520, 1100, 315);
        t.label("lblRizsa(2)", "", 120, 920, 1900, 315, "Nd:");
        t.textBox("txtA(2)", "", 2100, 920, 1100, 315);
        t.label("lblRizsa(3)", "", 3300, 920, 300, 315, "or");
        t.label("lblRizsa(4)", "", 3650, 920, 1000, 315, "Irrad. Code:");
        t.comboBox("comboIrr", "", 4700, 920, 1500, 315);

        t.frame("Frame1", "", 120, 1340, 6080, 480);
        const char* minerals[4] = {"Apatite", "Zircon", "Sphene", "Other"};
        for (int k = 1; k <= 4; ++k)
            t.option("optMin(" + std::to_string(k) + ")", "Frame1", 120 + (k - 1) * 1480, 120, 1400, 280,
                     minerals[k - 1]);
        t.frame("Frame2", "", 120, 1900, 6080, 800);
        // Glass 4 takes the special glass's name at every activation.
        const char* glasses[6] = {"CN 1", "CN 2", "CN 5", "", "NBS 962", "NBS 963"};
        for (int k = 1; k <= 6; ++k)
            t.option("optGlass(" + std::to_string(k) + ")", "Frame2", 120 + ((k - 1) % 3) * 1980,
                     120 + ((k - 1) / 3) * 340, 1900, 280, glasses[k - 1]);

        const char* countLabels[4] = {"Ns:", "Ni:", "Ns/Ni or density ratio", "Rho D       [10^5 tr/cm^2]:"};
        for (int i = 0; i < 4; ++i) {
            const int top = 2820 + i * 400;
            t.label("lblRizsa(" + std::to_string(5 + i) + ")", "", 120, top, 1900, 315, countLabels[i]);
            t.textBox("txtB(" + std::to_string(i) + ")", "", 2100, top, 1100, 315);
        }
        const char* resultLabels[3] = {"FT age [Ma]:", "1x st. dev.:", "2x st. dev.:"};
        for (int i = 0; i < 3; ++i) {
            const int top = 2820 + i * 400;
            t.label("lblRizsa(" + std::to_string(9 + i) + ")", "", 3500, top, 1300, 315, resultLabels[i]);
            t.label("lblAge(" + std::to_string(i) + ")", "", 4850, top, 1350, 315).border = true;
        }
        t.label("lblGeomFactor", "", 3500, 4020, 2700, 315).visible = false;

        const char* names[4] = {"cmdCalc", "cmdNew", "cmdCopy", "cmdClose"};
        const char* captions[4] = {"Calculate Age", "New Calculation", "Copy to Clipboard", "Close"};
        for (int i = 0; i < 4; ++i) t.button(names[i], "", 120 + i * 1540, 4560, 1460, 420, captions[i]);

        WindowDesign w;
        w.name = "frmAge";
        w.caption = "Age calculation by manual data input";
        w.sizes = {{6320, 5100}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
