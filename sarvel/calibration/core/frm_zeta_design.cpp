/*
 * Builds the zeta calibration window's layout once and caches it in a function-local static shared
 * by every caller. The six standard options sit in Frame1 with empty captions. A separate label
 * beside each one carries the standard's text. Four controls for the Other standard's age and
 * error start hidden, and the handlers toggle them as a group. The rows below hold Nd with its
 * irradiation code, the counts, a button that takes values from the main window, the three zeta
 * results and the command buttons.
 */
#include "sarvel/calibration/core/frm_zeta_design.h"

#include "sarvel/calibration/core/calculator_design_font.h"
#include "platform/core/design_table.h"
#include "sarvel/calibration/core/calculator_layout.h"

namespace ft {

namespace {

// Builds the control names the handlers look up: indexed("txtB", 2) gives "txtB(2)".
std::string indexed(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

}  // namespace

const WindowDesign& frmZetaDesign() {
    static const WindowDesign design = [] {
        using namespace calculator;
        design::Table t(design::rowsIn(kCalculatorFont, VerticalAlign::Middle));
        t.frame("Frame1", "", 120, 120, 3300, 2350);
        const char* standards[6] = {"Fish Canyon       27.9 \xC2\xB1 0.5 Ma", "Durango             31.4 \xC2\xB1 0.5 Ma",
                                    "Buluk Member    16.4 \xC2\xB1 0.2 Ma",   "Tardree              58.7 \xC2\xB1 1.1 Ma",
                                    "Mt. Dromedary   98.7 \xC2\xB1 0.6 Ma",  "Other"};
        for (int k = 1; k <= 6; ++k) {
            // Tops inside the frame step by 360 from 150, so the sixth option, Other, is at 1950.
            const int top = 150 + (k - 1) * 360;
            // The option has no caption. Its text is the lblRizsa label beside it, and
            // lblRizsa(0..5) follow k - 1.
            t.option(indexed("optGlass", k), "Frame1", 150, top, 300, 300, "");
            t.label(indexed("lblRizsa", k - 1), "Frame1", 480, top, 2700, 300, standards[k - 1]);
        }
        // The Other standard's age and 1s: shown only while Other is chosen.
        t.textBox("txtA(1)", "", 3600, 1950, 900, 315).visible = false;
        // The age box txtA(1) is left of the error box txtA(0). cmdCalc_Click reads the age from
        // txtA(1) and the error from txtA(0).
        t.label("Label2", "", 4550, 1950, 250, 315, "\xC2\xB1").visible = false;
        t.textBox("txtA(0)", "", 4850, 1950, 900, 315).visible = false;
        t.label("Label1", "", 5800, 1950, 450, 315, "Ma").visible = false;

        // Label numbering continues at lblRizsa(6..8) after the six standard labels.
        t.label("lblRizsa(6)", "", 120, 2600, kLabelWidth, 315, "Nd:");
        t.textBox("txtA(2)", "", kBoxLeft, 2600, kBoxWidth, 315);
        t.label("lblRizsa(7)", "", kOrLeft, 2600, 300, 315, "or");
        t.label("lblRizsa(8)", "", kOrLeft + 340, 2600, 1060, 315, "Irrad. Code:");
        t.comboBox("comboIrr", "", kComboLeft, 2600, kRight - kComboLeft, 315);

        const char* countLabels[4] = {"Ns:", "Ni:", "Ns/Ni or density ratio", "Rho D       [10^5 tr/cm^2]:"};
        for (int i = 0; i < 4; ++i) {
            const int top = 3050 + i * 400;
            // Four rows from 3050 to 4250 use lblRizsa(9..12). The boxes are txtB(0..3), with RhoD
            // in txtB(3).
            t.label(indexed("lblRizsa", 9 + i), "", 120, top, kLabelWidth, 315, countLabels[i]);
            t.textBox(indexed("txtB", i), "", kBoxLeft, top, kBoxWidth, 315);
        }
        t.label("lblGeomFactor", "", kResultLeft, 3050, kRight - kResultLeft, 315).visible = false;
        // Beside the counts in the right column. Its click copies the main window's values into
        // the boxes.
        t.button("cmdActual", "", kResultLeft, 3850, kRight - kResultLeft, 420, "Take Values from the Actual File");

        const char* resultLabels[3] = {"Zeta:", "1x st. dev.:", "1x st. dev. without the uncert. of Age Std."};
        for (int i = 0; i < 3; ++i) {
            const int top = 4800 + i * 400;
            // Results start at 4800, below the counts, with captions lblRizsa(13..15) and values
            // in the bordered lblZeta(0..2).
            t.label(indexed("lblRizsa", 13 + i), "", 120, top, 3500, 315, resultLabels[i]);
            t.label(indexed("lblZeta", i), "", 3700, top, 1500, 315).border = true;
        }

        const char* names[4] = {"cmdCalc", "cmdNew", "cmdCopy", "cmdClose"};
        const char* captions[4] = {"Calculate Zeta", "New Calculation", "Copy to Clipboard", "Close"};
        for (int i = 0; i < 4; ++i)
            t.button(names[i], "", 120 + i * kButtonStep, 6100, kButtonWidth, 420, captions[i]);

        WindowDesign w;
        w.name = "frmZeta";
        w.caption = "Zeta calculation by manual data input";
        // The height 6640 is the button row's 6100 + 420 plus a 120 margin.
        w.sizes = {{kRight + 120, 6640}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
