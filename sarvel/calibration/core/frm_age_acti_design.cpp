/*
 * Builds the activation-method age window's layout on the first call and keeps it in a
 * function-local static, so every call returns the same WindowDesign by reference. Each label,
 * text box and button goes into a design::Table under an indexed name with its left, top, width
 * and height. take() then moves the collected controls into the window design. The window's
 * constructor finds controls by these names, for example the four buttons, so renaming a control
 * here breaks that lookup.
 */
#include "sarvel/calibration/core/frm_age_acti_design.h"

#include "sarvel/calibration/core/calculator_design_font.h"
#include "platform/core/design_table.h"
#include "sarvel/calibration/core/calculator_layout.h"

namespace ft {

const WindowDesign& frmAgeActiDesign() {
    static const WindowDesign design = [] {
        using namespace calculator;
        design::Table t(design::rowsIn(kCalculatorFont, VerticalAlign::Middle));
        const char* valueLabels[2] = {"Lambda F:", "Fluent   [10^15] :"};
        for (int i = 0; i < 2; ++i) {
            // Row tops step by 400 with boxes 315 high, leaving a gap of 85 between rows: i = 0
            // gives 120 and i = 1 gives 520.
            const int top = 120 + i * 400;
            // Names interleave across the two rows. Row i uses lblRizsa(2i) for its caption and
            // lblRizsa(2i+1) for the separator. It uses txtA(2i) for the value and txtA(2i+1) for
            // the error, so row 1 holds txtA(2) and txtA(3).
            t.label("lblRizsa(" + std::to_string(2 * i) + ")", "", 120, top, kLabelWidth, 315, valueLabels[i]);
            t.textBox("txtA(" + std::to_string(2 * i) + ")", "", kBoxLeft, top, kBoxWidth, 315);
            t.label("lblRizsa(" + std::to_string(2 * i + 1) + ")", "", kOrLeft, top, 300, 315, "\xC2\xB1");
            t.textBox("txtA(" + std::to_string(2 * i + 1) + ")", "", kOrLeft + 340, top, kBoxWidth, 315);
        }

        const char* countLabels[3] = {"Ns:", "Ni:", "Ns/Ni or density ratio"};
        for (int i = 0; i < 3; ++i) {
            const int top = 1100 + i * 400;
            // Label indices continue at 4 after the first loop's lblRizsa(0..3), giving rows at
            // 1100, 1500 and 1900.
            t.label("lblRizsa(" + std::to_string(4 + i) + ")", "", 120, top, kLabelWidth, 315, countLabels[i]);
            t.textBox("txtB(" + std::to_string(i) + ")", "", kBoxLeft, top, kBoxWidth, 315);
        }
        const char* resultLabels[3] = {"FT age [Ma]:", "1x st. dev.:", "2x st. dev.:"};
        for (int i = 0; i < 3; ++i) {
            const int top = 1100 + i * 400;
            // Results share their rows with the counts but sit in the right-hand column.
            // lblRizsa(7..9) are their captions, and the bordered lblAge(0..2) hold the values.
            t.label("lblRizsa(" + std::to_string(7 + i) + ")", "", kResultLeft, top, 1300, 315, resultLabels[i]);
            t.label("lblAge(" + std::to_string(i) + ")", "", kComboLeft, top, kRight - kComboLeft, 315).border = true;
        }
        // Sits at 2300, below the third row, which ends at 1900 + 315 = 2215. It starts hidden.
        t.label("lblGeomFactor", "", kResultLeft, 2300, kRight - kResultLeft, 315).visible = false;

        const char* names[4] = {"cmdCalc", "cmdNew", "cmdCopy", "cmdClose"};
        const char* captions[4] = {"Calculate Age", "New Calculation", "Copy to Clipboard", "Close"};
        for (int i = 0; i < 4; ++i)
            t.button(names[i], "", 120 + i * kButtonStep, 2840, kButtonWidth, 420, captions[i]);

        WindowDesign w;
        w.name = "frmAge_Acti";
        w.caption = "Age calculation for activation method";
        // The width repeats the 120 left margin on the right. The height 3380 is the button row's
        // 2840 + 420 plus a 120 margin.
        w.sizes = {{kRight + 120, 3380}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
