/*
 * Builds the zeta-method age window's layout once and caches it in a function-local static. Every
 * caller shares the same WindowDesign. Controls are added by indexed name and position to a
 * design::Table, and take() moves them into the design. The option buttons use their frame's name
 * as parent, so their positions are measured inside that frame. The other controls have an empty
 * parent and are placed in the window.
 */
#include "sarvel/calibration/core/frm_age_design.h"

#include "sarvel/calibration/core/calculator_design_font.h"
#include "platform/core/design_table.h"
#include "sarvel/calibration/core/calculator_layout.h"

namespace ft {

const WindowDesign& frmAgeDesign() {
    static const WindowDesign design = [] {
        using namespace calculator;
        design::Table t(design::rowsIn(kCalculatorFont, VerticalAlign::Middle));
        // The first three rows sit at 120, 520 and 920, a step of 400. The Nd row also carries the
        // "or" label and the irradiation-code combo to its right.
        t.label("lblRizsa(0)", "", 120, 120, kLabelWidth, 315, "Zeta:");
        t.textBox("txtA(0)", "", kBoxLeft, 120, kBoxWidth, 315);
        t.label("lblRizsa(1)", "", 120, 520, kLabelWidth, 315, "Zeta st. dev. (1s):");
        t.textBox("txtA(1)", "", kBoxLeft, 520, kBoxWidth, 315);
        t.label("lblRizsa(2)", "", 120, 920, kLabelWidth, 315, "Nd:");
        t.textBox("txtA(2)", "", kBoxLeft, 920, kBoxWidth, 315);
        t.label("lblRizsa(3)", "", kOrLeft, 920, 300, 315, "or");
        t.label("lblRizsa(4)", "", kOrLeft + 340, 920, 1060, 315, "Irrad. Code:");
        t.comboBox("comboIrr", "", kComboLeft, 920, kRight - kComboLeft, 315);

        t.frame("Frame1", "", 120, 1340, kRight - 120, 480);
        const char* minerals[4] = {"Apatite", "Zircon", "Sphene", "Other"};
        // The index k starts at 1 to match the optMin(1..4) names. Lefts inside Frame1 step by
        // 1580: 120, 1700, 3280 and 4860.
        for (int k = 1; k <= 4; ++k)
            t.option("optMin(" + std::to_string(k) + ")", "Frame1", 120 + (k - 1) * 1580, 120, 1400, 280,
                     minerals[k - 1]);
        t.frame("Frame2", "", 120, 1900, kRight - 120, 800);
        // Glass 4 takes the special glass's name at every activation.
        const char* glasses[6] = {"CN 1", "CN 2", "CN 5", "", "NBS 962", "NBS 963"};
        // Six glasses fill a grid of three columns and two rows. Column is (k-1) % 3 and row is
        // (k-1) / 3, so k = 5 lands at left 2220 and top 460 inside Frame2.
        for (int k = 1; k <= 6; ++k)
            t.option("optGlass(" + std::to_string(k) + ")", "Frame2", 120 + ((k - 1) % 3) * 2100,
                     120 + ((k - 1) / 3) * 340, 1900, 280, glasses[k - 1]);

        const char* countLabels[4] = {"Ns:", "Ni:", "Ns/Ni or density ratio", "Rho D       [10^5 tr/cm^2]:"};
        for (int i = 0; i < 4; ++i) {
            // Rows run from 2820 to 4020. Label names continue at lblRizsa(5..8) after the five
            // above.
            const int top = 2820 + i * 400;
            t.label("lblRizsa(" + std::to_string(5 + i) + ")", "", 120, top, kLabelWidth, 315, countLabels[i]);
            t.textBox("txtB(" + std::to_string(i) + ")", "", kBoxLeft, top, kBoxWidth, 315);
        }
        const char* resultLabels[3] = {"FT age [Ma]:", "1x st. dev.:", "2x st. dev.:"};
        for (int i = 0; i < 3; ++i) {
            const int top = 2820 + i * 400;
            // Only the first three count rows get a result beside them. Their captions are
            // lblRizsa(9..11) and the values are the bordered lblAge(0..2).
            t.label("lblRizsa(" + std::to_string(9 + i) + ")", "", kResultLeft, top, 1300, 315, resultLabels[i]);
            t.label("lblAge(" + std::to_string(i) + ")", "", kComboLeft, top, kRight - kComboLeft, 315).border = true;
        }
        // Shares the fourth (RhoD) row at 4020, in the right column, and starts hidden.
        t.label("lblGeomFactor", "", kResultLeft, 4020, kRight - kResultLeft, 315).visible = false;

        const char* names[4] = {"cmdCalc", "cmdNew", "cmdCopy", "cmdClose"};
        const char* captions[4] = {"Calculate Age", "New Calculation", "Copy to Clipboard", "Close"};
        for (int i = 0; i < 4; ++i)
            t.button(names[i], "", 120 + i * kButtonStep, 4560, kButtonWidth, 420, captions[i]);

        WindowDesign w;
        w.name = "frmAge";
        w.caption = "Age calculation by manual data input";
        // The height 5100 is the button row's 4560 + 420 plus a 120 margin.
        w.sizes = {{kRight + 120, 5100}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
