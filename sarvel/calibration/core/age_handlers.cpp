/*
 * Holds the rules the calculator windows share and those of the zeta-method calculator, all
 * working on controls by name through ControlPort. Input checking, result display and the
 * geometry-factor note serve every calculator. The zeta calculator adds a mineral-by-glass zeta
 * table lookup driven by Choices, which Form_Load resets to zero, and an irradiation list whose
 * chosen code fills Nd. A calculation reads seven boxes plus the geometry factor and decay
 * constant, and shows the three results of zetaAgeTexts.
 */
#include "sarvel/calibration/core/age_handlers.h"

#include "sarvel/calibration/core/clipboard_lines.h"
#include "sarvel/calibration/core/single_age.h"
#include "platform/core/message.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

const std::vector<PositiveCheck> kChecks = {
    {"txtA(0)", "The entered ZETA valaue is not a positive number!"},
    {"txtA(1)", "The entered ZETA ST. DEV. valaue is not a positive number!"},
    {"txtA(2)", "The entered Nd valaue is not a positive number!"},
    {"txtB(0)", "The entered Ns valaue is not a positive number!"},
    {"txtB(1)", "The entered Ni valaue is not a positive number!"},
    {"txtB(2)", "The entered Ns/Ni or Density Ratio valaue is not a positive number!"},
    {"txtB(3)", "The entered Rho D valaue is not a positive number!"},
};
const char* const kResults[3] = {"lblAge(0)", "lblAge(1)", "lblAge(2)"};

// An empty table cell shows as an empty box rather than as a number.
std::string cellText(const NumberOrEmpty& v) { return v.isEmpty() ? std::string() : generalNumber(v); }

double number(const ControlPort& port, const char* box) { return textToNumber(port.caption(box)); }

void fillZeta(const Adatok1& st, ControlPort& port, const frmAge::Choices& c) {
    // Only minerals 1..3 by glasses 1..6 are filled; other cells are empty.
    const bool inTable = c.Mineral_Choice >= 0 && c.Mineral_Choice < 5 && c.Glass_Choice >= 0 && c.Glass_Choice < 8;
    // The casts run for any choice, but the table is indexed only when inTable holds, so a
    // negative choice never reaches it.
    const auto m = static_cast<std::size_t>(c.Mineral_Choice), g = static_cast<std::size_t>(c.Glass_Choice);
    port.setCaption("txtA(0)", inTable ? cellText(st.settings.Zeta_Tab[m][g]) : std::string());
    port.setCaption("txtA(1)", inTable ? cellText(st.settings.Zeta_Err_Tab[m][g]) : std::string());
}

}  // namespace

void showGeomFactor(const Calibration_Record& c, ControlPort& port) {
    port.setVisible("lblGeomFactor", false);
    // The note is hidden first, so a factor of exactly 0.5 leaves it hidden and any other value
    // shows it with the factor between blanks.
    if (c.Geom_Factor != 0.5) {
        port.setCaption("lblGeomFactor", "  Geometry factor: " + generalNumber(c.Geom_Factor) + "  ");
        port.setVisible("lblGeomFactor", true);
    }
}

// All captions are gathered first and handed to firstNonPositive, which gives the index of the
// failing box or a negative value when all pass.
bool positiveInputs(ControlPort& port, const std::vector<PositiveCheck>& checks) {
    std::vector<std::string> fields;
    for (const auto& c : checks) fields.push_back(port.caption(c.box));
    const int bad = firstNonPositive(fields);
    if (bad < 0) return true;
    const PositiveCheck& c = checks[static_cast<std::size_t>(bad)];
    port.message(exclamation(c.message, std::string()));
    port.setCaption(c.box, "");
    port.setFocus(c.box);
    return false;
}

void showResults(ControlPort& port, const std::array<std::string, 3>& texts) {
    for (const char* label : kResults) port.setCaption(label, "");
    for (std::size_t i = 0; i < 3; ++i) port.setCaption(kResults[i], texts[i]);
}

void fillNdFromCode(const Settings_Record& s, ControlPort& port) {
    const std::string code = port.caption("comboIrr");
    // Every equal code writes its Nd: with repeated codes the last one wins.
    for (int j = 0; j <= s.Irr_Last && j < kMaxIrradiations; ++j)
        if (s.Irr_Code[static_cast<std::size_t>(j)] == code)
            port.setCaption("txtA(2)", generalNumber(s.Irr_Nd[static_cast<std::size_t>(j)]));
    // A code that matches no entry leaves txtA(2) as it was; focus moves to txtB(0) either way.
    port.setFocus("txtB(0)");
}

namespace frmAge {

// Uses the same bounds as fillNdFromCode, so list position j is settings entry j.
std::vector<std::string> irradiationCodes(const Settings_Record& s) {
    std::vector<std::string> codes;
    for (int j = 0; j <= s.Irr_Last && j < kMaxIrradiations; ++j) codes.push_back(s.Irr_Code[static_cast<std::size_t>(j)]);
    return codes;
}

void Form_Load(const Adatok1& st, ControlPort& port, Choices& choices) {
    showGeomFactor(st.calibration, port);
    // Resets to mineral 0 and glass 0 on each load, without filling the zeta boxes.
    choices = {};
}

// The fifth glass option takes the calibration's special glass name at every activation.
void Form_Activate(const Adatok1& st, ControlPort& port) { port.setCaption("optGlass(4)", st.calibration.Special_Glass); }

void cmdCalc_Click(const Adatok1& st, ControlPort& port) {
    if (!positiveInputs(port, kChecks)) return;
    const ZetaAgeInput in{number(port, "txtA(0)"), number(port, "txtA(1)"), number(port, "txtA(2)"),
                          number(port, "txtB(0)"), number(port, "txtB(1)"), number(port, "txtB(2)"),
                          number(port, "txtB(3)"), st.calibration.Geom_Factor, st.calibration.Lambda_D};
    showResults(port, zetaAgeTexts(in));
}

void cmdNew_Click(ControlPort& port) {
    for (const char* box : {"txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)"}) port.setCaption(box, "");
    for (const char* label : kResults) port.setCaption(label, "");
    port.setFocus("txtB(0)");
}

std::string copyText(const ControlPort& port) {
    // Order follows the headings (RhoD before Nd), not the box numbering; the leading blank stands
    // under the title heading.
    std::vector<std::string> values{" "};
    for (const char* box : {"txtA(0)", "txtA(1)", "txtB(0)", "txtB(1)", "txtB(3)", "txtA(2)", "txtB(2)"})
        values.push_back(port.caption(box));
    for (const char* label : kResults) values.push_back(port.caption(label));
    return clipboardLines({"Age calculation", "Zeta:", "Zeta err.:", "Ns:", "Ni:", "RhoD:", "Nd:", "Density ratio:",
                           "Age:", "\xC2\xB1 1s:", "\xC2\xB1 2s:"},
                          values);
}

void comboIrr_Click(const Adatok1& st, ControlPort& port) { fillNdFromCode(st.settings, port); }

void optMin_Click(const Adatok1& st, ControlPort& port, Choices& choices, int index) {
    choices.Mineral_Choice = index;
    fillZeta(st, port, choices);
}

void optGlass_Click(const Adatok1& st, ControlPort& port, Choices& choices, int index) {
    choices.Glass_Choice = index;
    fillZeta(st, port, choices);
}

void txtA_KeyDown(ControlPort& port, int index) {
    // A key in txtA(2), the Nd box, empties the irradiation code shown; keys in the other txtA
    // boxes change nothing.
    if (index == 2) port.setCaption("comboIrr", "");
}

}  // namespace frmAge
}  // namespace ft
