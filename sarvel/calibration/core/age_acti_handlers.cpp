/*
 * Drives the activation-method age calculator through its named controls, reading calibration
 * values from the state and never writing them. Loading shows the shared geometry-factor note, and
 * each activation refills lambda F and its error. A calculation runs the shared positive checks
 * first. It then passes the box numbers and calibration constants to activationAgeTexts and shows
 * the three texts it returns. A new sample empties the sample boxes and results but keeps the txtA
 * constants.
 */
#include "sarvel/calibration/core/age_acti_handlers.h"

#include "sarvel/calibration/core/age_handlers.h"
#include "sarvel/calibration/core/clipboard_lines.h"
#include "sarvel/calibration/core/single_age.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::frmAge_Acti {

namespace {

// Checked in this order: the first box that is not positive is reported, emptied and focused.
const std::vector<PositiveCheck> kChecks = {
    {"txtA(0)", "The entered Lambda F valaue is not a positive number!"},
    {"txtA(1)", "The entered Lambda F error is not a positive number!"},
    {"txtA(2)", "The entered fluence is not a positive number!"},
    {"txtA(3)", "The entered fluence error is not a positive number!"},
    {"txtB(0)", "The entered Ns valaue is not a positive number!"},
    {"txtB(1)", "The entered Ni valaue is not a positive number!"},
    {"txtB(2)", "The entered Ns/Ni or Density Ratio valaue is not a positive number!"},
};

double number(const ControlPort& port, const char* box) { return textToNumber(port.caption(box)); }

}  // namespace

void Form_Load(const Adatok1& st, ControlPort& port) { showGeomFactor(st.calibration, port); }

void Form_Activate(const Adatok1& st, ControlPort& port) {
    port.setCaption("txtA(0)", generalNumber(st.calibration.Lambda_F));
    port.setCaption("txtA(1)", generalNumber(st.calibration.Lambda_F_Err));
}

void cmdCalc_Click(const Adatok1& st, ControlPort& port) {
    if (!positiveInputs(port, kChecks)) return;
    const Calibration_Record& c = st.calibration;
    // The lambda F error is checked but enters no formula.
    const ActivationAgeInput in{number(port, "txtA(0)"), number(port, "txtA(2)"), number(port, "txtA(3)"),
                                number(port, "txtB(0)"), number(port, "txtB(1)"), number(port, "txtB(2)"),
                                c.Geom_Factor,           c.Lambda_D,              c.U_Iso_Ratio,
                                c.U235_Sigma};
    showResults(port, activationAgeTexts(in));
}

void cmdNew_Click(ControlPort& port) {
    for (const char* box : {"txtB(0)", "txtB(1)", "txtB(2)", "lblAge(0)", "lblAge(1)", "lblAge(2)"})
        port.setCaption(box, "");
    port.setFocus("txtB(0)");
}

std::string copyText(const ControlPort& port) {
    // The value line starts with a blank under the title heading, so each later value sits under
    // its own heading: eleven headings, eleven values.
    std::vector<std::string> values{" "};
    for (const char* c : {"txtA(0)", "txtA(1)", "txtB(0)", "txtB(1)", "txtA(2)", "txtA(3)", "txtB(2)", "lblAge(0)",
                          "lblAge(1)", "lblAge(2)"})
        values.push_back(port.caption(c));
    return clipboardLines({"Age calculation", "LambdaF:", "Lambda err.:", "Ns:", "Ni:", "Fluence:", "Fluence err.:",
                           "Density ratio:", "Age:", "\xC2\xB1 1s:", "\xC2\xB1 2s:"},
                          values);
}

}  // namespace ft::frmAge_Acti
