/*
 * Handles the zeta calibration window's events by acting on controls by name through a
 * ControlPort. Standard carries the window's state between events. optGlass_Click records the
 * chosen standard, and cmdCalc_Click fills in its age, error and name once all checks pass.
 * cmdCalc_Click then feeds the standard and the typed counts to zetaCalibrationTexts and writes
 * the three lblZeta labels. copyText later reads those labels and the stored name back.
 * cmdActual_Click and comboIrr_Click prefill boxes, and cmdNew_Click clears the counts and
 * results.
 */
#include "sarvel/calibration/core/zeta_handlers.h"

#include <array>
#include <vector>

#include "sarvel/calibration/core/age_handlers.h"
#include "sarvel/calibration/core/clipboard_lines.h"
#include "sarvel/calibration/core/single_age.h"
#include "platform/core/message.h"
#include "platform/core/text_to_number.h"

namespace ft::frmZeta {

namespace {

// Standards 1..5 in option order, with ages and errors in Ma. The names are the ones written to
// the clipboard.
constexpr std::array<AgeStandard, 5> kStandards{{
    {"Fisch Canyon", 27.9, 0.5},
    {"Durango", 31.4, 0.5},
    {"Buluk Member", 16.4, 0.2},
    {"Tardree Rhyolite", 58.7, 1.1},
    {"Mount Dromedary", 98.7, 0.6},
}};

// Checked in this order, after the standard's own checks. cmdCalc_Click stops when positiveInputs
// reports a failure.
const std::vector<PositiveCheck> kCountChecks = {
    {"txtA(2)", "The entered Nd valaue is not a positive number!"},
    {"txtB(0)", "The entered Ns valaue is not a positive number!"},
    {"txtB(1)", "The entered Ni valaue is not a positive number!"},
    {"txtB(2)", "The entered Ns/Ni or Density Ratio valaue is not a positive number!"},
    {"txtB(3)", "The entered Rho D valaue is not a positive number!"},
};
// Same order as ResultTexts: zeta, its 1s error, then the 1s error without the standard's
// uncertainty.
const char* const kResults[3] = {"lblZeta(0)", "lblZeta(1)", "lblZeta(2)"};
const char* const kOtherInputs[4] = {"txtA(1)", "Label2", "txtA(0)", "Label1"};
// The main window's File > Close: enabled while a sample is open.
constexpr const char* kMainClose = "frmMain.mnuFileItem(2)";

// Reads a box's caption through textToNumber. The checks only compare the result with > 0.
double number(const ControlPort& port, const char* box) { return textToNumber(port.caption(box)); }

}  // namespace

// Converts the 1-based option index to the array slot. at() throws std::out_of_range for 0 or 6,
// and cmdCalc_Click only calls this for 1..5. For example, index 2 gives Durango, 31.4 ± 0.5 Ma.
const AgeStandard& builtInStandard(int index) { return kStandards.at(static_cast<std::size_t>(index - 1)); }

void Form_Load(const Adatok1& st, ControlPort& port) {
    // Standard_Choice is 0 at load, so the Other inputs start hidden. The geometry-factor note
    // follows the calibration settings.
    showGeomFactor(st.calibration, port);
    for (const char* c : kOtherInputs) port.setVisible(c, false);
}

void optGlass_Click(ControlPort& port, Standard& standard, int index) {
    standard.Standard_Choice = index;
    // Only index 6 shows the four Other controls, and every other choice hides them.
    for (const char* c : kOtherInputs) port.setVisible(c, index == kOtherStandard);
}

void cmdCalc_Click(const Adatok1& st, ControlPort& port, Standard& standard) {
    // Stays at 0 until an option has been clicked, so calculating first asks for a standard.
    if (standard.Standard_Choice < 1 || standard.Standard_Choice > kOtherStandard) {
        port.message(exclamation("Select an Age Standard!", std::string()));
        return;
    }
    const bool other = standard.Standard_Choice == kOtherStandard;
    // With Other chosen, both the age (txtA(1)) and the error (txtA(0)) must be above 0. Focus
    // goes to the age box.
    if (other && !(number(port, "txtA(1)") > 0 && number(port, "txtA(0)") > 0)) {
        port.message(
            exclamation("The entered value for age or standard dev. is not a positive number!", std::string()));
        port.setFocus("txtA(1)");
        return;
    }
    if (!positiveInputs(port, kCountChecks)) return;

    // Standard's fields change only after every check passed, so copyText keeps naming the last
    // standard actually used.
    if (other) {
        standard.Standard_Age = number(port, "txtA(1)");
        standard.Standard_Error = number(port, "txtA(0)");
        standard.Standard_Name = "Other";
    } else {
        const AgeStandard& s = builtInStandard(standard.Standard_Choice);
        standard.Standard_Age = s.age;
        standard.Standard_Error = s.error;
        standard.Standard_Name = s.name;
    }
    // Positional aggregate initialisation must follow the struct's field order: age, error, nd
    // from txtA(2), then ns, ni, ratio and rhoD from txtB(0..3), then geometry factor and lambda
    // D. Reordering the struct's fields would misassign these values.
    const ZetaCalibrationInput in{standard.Standard_Age, standard.Standard_Error, number(port, "txtA(2)"),
                                  number(port, "txtB(0)"),   number(port, "txtB(1)"),  number(port, "txtB(2)"),
                                  number(port, "txtB(3)"),   st.calibration.Geom_Factor, st.calibration.Lambda_D};
    const ResultTexts texts = zetaCalibrationTexts(in);
    for (const char* label : kResults) port.setCaption(label, "");
    // zetaCalibrationTexts leaves the later texts empty when it stops early, so those labels end
    // up blank rather than keeping an old result.
    for (std::size_t i = 0; i < texts.size(); ++i) port.setCaption(kResults[i], texts[i]);
}

void cmdActual_Click(ControlPort& port) {
    // Copied as the main window shows them; the ratio is left to the user.
    port.setCaption("txtB(0)", port.caption("frmMain.lblData(2)"));
    port.setCaption("txtB(1)", port.caption("frmMain.lblData(3)"));
    port.setCaption("txtB(3)", port.caption("frmMain.lblData(13)"));
    port.setCaption("txtA(2)", port.caption("frmMain.lblData(19)"));
    port.setCaption("txtB(2)", "");
    // The main window's irradiation code goes into the combo as plain text.
    port.setCaption("comboIrr", port.caption("frmMain.lblData(12)"));
}

void cmdNew_Click(ControlPort& port) {
    // Nd, the chosen standard and the Other inputs are kept, so several samples can be run against
    // one standard.
    for (const char* box : {"txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)"}) port.setCaption(box, "");
    for (const char* label : kResults) port.setCaption(label, "");
    port.setFocus("txtB(0)");
}

std::string copyText(const Adatok1& st, const ControlPort& port, const Standard& standard) {
    // A file name is copied only while the main window's Close item is enabled. Otherwise the
    // field is empty.
    const std::string file = port.isEnabled(kMainClose) ? st.files.Data_File_Name : std::string();
    std::vector<std::string> values{" ", file, standard.Standard_Name};
    // Values follow the headings below: a blank under the title, then the file and standard, then
    // Ns, Ni, RhoD, Nd and the ratio. This differs from the on-screen order, and the three results
    // come last.
    for (const char* box : {"txtB(0)", "txtB(1)", "txtB(3)", "txtA(2)", "txtB(2)"}) values.push_back(port.caption(box));
    for (const char* label : kResults) values.push_back(port.caption(label));
    return clipboardLines({"Zeta calculation", "File name:", " Age Standard:", "Ns:", "Ni:", "RhoD:", "Nd:",
                           "Density ratio:", "Zeta:", "\xC2\xB1 1 s:", "\xC2\xB1 1s without unc. of. Age St.:"},
                          values);
}

void comboIrr_Click(const Adatok1& st, ControlPort& port) { fillNdFromCode(st.settings, port); }

void txtA_KeyDown(ControlPort& port, int index) {
    // Only the Nd box (index 2) reacts. Typing an Nd clears the combo so no irradiation code stays
    // shown for a typed value.
    if (index == 2) port.setCaption("comboIrr", "");
}

}  // namespace ft::frmZeta
