/*
 * Lets the user type a new axis limit. A label click disables the other plots and the opposite
 * label, hides the clicked label and opens its entry box prefilled with that label's value. Enter
 * checks the value. A refusal keeps the plots disabled and the box focused. An accepted value
 * re-enables the plots and writes the label caption and the stored option. It also sets Spe_Recalc
 * and calls SPcalculatePlot. Spe_Pct_False is set when the new limit leaves grains outside the
 * plot.
 */
#include "sarvel/main_window/core/spectrum_axis_entry.h"

#include "sarvel/sample/core/round_scale.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// Bounds for the maximum; both ends are accepted, so 1 and 5000 pass.
constexpr double kMinAxisMax = 1;     // Ma
constexpr double kMaxAxisMax = 5000;  // Ma
// Disabled while a box is open, so no other plot click can run until a value is accepted.
const char* const kOtherPlots[] = {"pictXY", "pictSPE", "pictBAR", "pictRAD", "lblX", "lblY"};

void setPlotsEnabled(MainWindowPort& port, bool on, const char* oppositeLabel) {
    for (const char* c : kOtherPlots) port.setEnabled(c, on);
    port.setEnabled(oppositeLabel, on);
}

void openEntry(MainWindowPort& port, const char* box, const char* label, const char* opposite) {
    setPlotsEnabled(port, false, opposite);
    port.setVisible(label, false);
    port.setVisible("lblSpe10", false);
    port.setVisible("lblSpeNew", true);
    port.setVisible(box, true);
    // The box is prefilled with the label's value in the same number form the label uses.
    port.setCaption(box, plainDecimal(textToNumber(port.caption(label))));
    port.setFocus(box);
}

// A refused value: the message, an empty box that keeps the focus, nothing stored.
void refuse(MainWindowPort& port, const char* box, const char* text) {
    port.message(exclamation(text));
    port.setCaption(box, "");
    port.setFocus(box);
}

// Zeroes the x of the last two cursor lines, so the next spectrum click's erasing stroke lands at
// x 0 rather than at an old place.
void forgetCursorLines(Adatok1& d) {
    d.cursors.Spe_Cut_X[1] = 0;
    d.cursors.Spe_Cut_X[2] = 0;
}

std::string outsideWarning(const char* side, const char* which, const char* how) {
    return std::string("WARNING ! Grains are outside the plot!") + "\r\r" +
           "The newly calculated plot will not contain the '" + side + "' part of the age spectrum " +
           "and the percentage values will be not correct!" + "\r\r" + "Click the " + which +
           " label on the horizontal axis of the plot " + how +
           "If all grain will be in the plot area SARVEL will recalculate the curve automatically.";
}

}  // namespace

std::string olderGrainsOutsideWarning() { return outsideWarning("older", "greater", "and set a higher value. "); }
std::string youngerGrainsOutsideWarning() { return outsideWarning("younger", "smaller", "and set less value. "); }

namespace frmMain {

void lblSpe3_Click(Adatok1& /*d*/, MainWindowPort& port) {
    openEntry(port, "txtSpeMaxInp", "lblSpe3", "lblSpe1");
}

void lblSpe1_Click(Adatok1& d, MainWindowPort& port) {
    // On a linear axis the minimum is fixed at 0.
    if (d.settings.Spe_Log == 0) return;
    openEntry(port, "txtSpeMinInp", "lblSpe1", "lblSpe3");
}

void txtSpeMaxInp_KeyPress(Adatok1& d, MainWindowPort& port, int keyAscii) {
    if (keyAscii != kEnterKey) {
        forgetCursorLines(d);
        return;
    }
    const char* box = "txtSpeMaxInp";
    const double v = textToNumber(port.caption(box));
    // The checks run in this order. Only a value that passes the range checks is rewritten in
    // plain form before being compared with the minimum. On a logarithmic axis with minimum 5,
    // entering 3 is refused as not above the minimum.
    if (v < kMinAxisMax) return refuse(port, box, kMaxBelowOne);
    if (v > kMaxAxisMax) return refuse(port, box, kMaxAbove5000);
    port.setCaption(box, plainDecimal(v));
    if (d.settings.Spe_Log == 1 && v <= textToNumber(port.caption("lblSpe1")))
        return refuse(port, box, kMaxNotAboveMin);

    Spectrum_Model& sp = d.spectrum;
    // The value is still kept when the oldest grain lies beyond it; only the percentages are
    // flagged.
    if (v < sp.Age_Max) {
        port.message(exclamation(olderGrainsOutsideWarning()));
        sp.Spe_Pct_False = true;
    }
    setPlotsEnabled(port, true, "lblSpe1");
    port.setVisible("lblSpe3", true);
    port.setCaption("lblSpe3", plainDecimal(v));
    port.setVisible("lblSP(3)", false);  // the chi-square group is not drawn again
    d.speOptions.Spe_Max_Last = v;
    // On a linear axis the middle label is rewritten here as half the new maximum; for example,
    // 600 gives "300".
    if (d.settings.Spe_Log == 0) {
        port.setCaption("lblSpe10", plainDecimal(v / 2));
        port.setVisible("lblSpe10", true);
    }
    port.setVisible("lblSpeNew", false);
    port.setVisible(box, false);
    if (Surface* spe = port.surface("pictSPE")) spe->cls();
    // The flag is cleared only when grains had been outside and the new maximum is strictly above
    // the oldest grain; a maximum equal to it neither sets nor clears the flag.
    if (sp.Spe_N_Outside > 0 && v > sp.Age_Max) sp.Spe_Pct_False = false;
    forgetCursorLines(d);
    d.flags.Spe_Recalc = true;
    port.SPcalculatePlot();
}

void txtSpeMinInp_KeyPress(Adatok1& d, MainWindowPort& port, int keyAscii) {
    if (keyAscii != kEnterKey) {
        forgetCursorLines(d);
        return;
    }
    const char* box = "txtSpeMinInp";
    const double v = textToNumber(port.caption(box));
    // The maximum is read from lblSpe3's caption, so the minimum is compared with what the axis
    // shows.
    if (v <= 0) return refuse(port, box, kMinNotPositive);
    if (v >= axisMaximumFromCaption(port.caption("lblSpe3"))) return refuse(port, box, kMinNotBelowMax);

    Spectrum_Model& sp = d.spectrum;
    // A minimum above the youngest grain warns and flags. Otherwise the flag clears only when
    // grains were outside and the oldest grain is below the shown maximum.
    if (v > sp.Age_Min) {
        port.message(exclamation(youngerGrainsOutsideWarning()));
        // Kept through the redraw, as after a maximum that leaves grains outside.
        sp.Spe_Pct_False = true;
    } else if (sp.Spe_N_Outside > 0 && sp.Age_Max < axisMaximumFromCaption(port.caption("lblSpe3"))) {
        sp.Spe_Pct_False = false;  // every grain fits again
    }
    setPlotsEnabled(port, true, "lblSpe3");
    port.setVisible("lblSpe1", true);
    port.setCaption("lblSpe1", plainDecimal(v));
    d.speOptions.Spe_Log_Min = v;
    port.setVisible("lblSpeNew", false);
    port.setVisible(box, false);
    if (Surface* spe = port.surface("pictSPE")) spe->cls();
    forgetCursorLines(d);
    d.flags.Spe_Recalc = true;
    port.repaint();
    port.SPcalculatePlot();
}

}  // namespace frmMain

}  // namespace ft
