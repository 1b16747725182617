/*
 * Rules behind the settings editor's controls, each reading and writing controls by name through
 * ControlPort and the shared Adatok1. Form_Load copies the settings and calibration into the boxes
 * and returns the View for the options and check boxes. Form_Activate refreshes the file-name and
 * special-glass labels each time it runs. The LostFocus handlers test an edited box and store its
 * number in the shared data at once. Most option clicks only record pending Choices for Save to
 * commit, but optRADage writes RAD_Age_Line_New directly.
 */
#include "sarvel/settings_editor/core/settings_form.h"

#include <algorithm>

#include "platform/core/element_name.h"
#include "platform/core/message.h"
#include "platform/core/number_format.h"
#include "platform/core/numeric_message.h"
#include "platform/core/text_to_number.h"
#include "sarvel/settings_editor/core/settings_texts.h"

namespace ft::frmSettings {

namespace {

// Labels that carry the special glass's name: its zeta rows and its uranium row.
constexpr const char* kSpecialGlassLabels[4] = {"lblRizsa(13)", "lblRizsa(21)", "lblRizsa(29)", "lblRizsa(36)"};

// Every numeric box is filled through generalNumber.
std::string plain(double v) { return generalNumber(v); }

// A zeta cell as its box shows it: 0 and empty show an empty box.
std::string zetaCell(const NumberOrEmpty& v) { return v.isEmpty() || v == 0 ? std::string() : plain(v); }

// Keeps a stored option in 0..hi so that a button with that index exists. With hi = 2, a Spe_Mode
// of 5 selects button 2 and -1 selects button 0.
int clamp(int v, int hi) { return std::clamp(v, 0, hi); }

// The immediate edit's common part: test, empty and refocus on failure; the value of
// what the box then holds.
double testedValue(Adatok1& a, ControlPort& port, const std::string& box) {
    // On a failed test the box is emptied before it is read again, so a refused text is never
    // stored as typed. Check_Failed is cleared and focus goes back to the box.
    if (!numericOrEmpty(port, port.caption(box))) {
        a.flags.Check_Failed = 0;
        port.setCaption(box, "");
        port.setFocus(box);
    }
    return textToNumber(port.caption(box));
}

// Maps a box index to the 1-based [mineral][glass] cell. For example, k = 13 gives [3][2]. Row 0
// and columns 0 and 7 are never reached.
NumberOrEmpty& zetaOf(std::array<std::array<NumberOrEmpty, 8>, 5>& table, int k) {
    return table[static_cast<std::size_t>(k / 6 + 1)][static_cast<std::size_t>(k % 6 + 1)];
}

}  // namespace

// An empty text passes silently; only a non-numeric one beeps and shows the message.
bool numericOrEmpty(ControlPort& port, const std::string& text) {
    if (text.empty() || isNumericText(text)) return true;
    port.beep();
    port.message(exclamation(kNotNumericMessage, std::string()));
    return false;
}

View Form_Load(const Adatok1& a, ControlPort& port) {
    const Settings_Record& s = a.settings;
    const Calibration_Record& c = a.calibration;
    port.setCaption("Text1", plain(c.Grid_Area_Set));
    port.setCaption("Text2", plain(c.Lambda_F));
    port.setCaption("Text3", plain(c.Lambda_F_Err));
    port.setCaption("Text4", plain(s.Bar_Width));
    port.setCaption("Text6", s.Settings_Comment);
    port.setCaption("Text7", plain(c.Geom_Factor));
    port.setCaption("txtPath", a.files.Default_Path);

    View v;
    // Check boxes are limited to 0 or 1; a window shows a box as checked only when its value is 1.
    v.Check1 = clamp(s.Weight_Prompt, 1);
    v.Check2 = clamp(s.Age_Prompt, 1);
    v.Check3 = clamp(s.RAD_Labels, 1);
    v.optZetaFrom = clamp(s.Zeta_From, 1);
    // optSP and optRADage have three buttons each, so their limit is 2.
    v.optSP = clamp(s.Spe_Mode, 2);
    v.optSPold = clamp(s.Spe_Old_Side, 1);
    v.optSPlin = clamp(s.Spe_Log, 1);
    v.optRADage = clamp(s.RAD_Age_Line, 2);

    // Eighteen cells: three minerals times six glasses, in the same order zetaOf uses.
    for (int k = 0; k < 18; ++k) {
        const auto m = static_cast<std::size_t>(k / 6 + 1), g = static_cast<std::size_t>(k % 6 + 1);
        port.setCaption(elementName("ZetFields", k), zetaCell(s.Zeta_Tab[m][g]));
        port.setCaption(elementName("ZErrFields", k), zetaCell(s.Zeta_Err_Tab[m][g]));
    }
    port.setCaption("lblCIM", uraniumNote());
    // Glasses 1..6 only; index 0 of Glass_U is not shown.
    for (int g = 1; g <= 6; ++g) port.setCaption(elementName("txtGlassU", g), plain(s.Glass_U[static_cast<std::size_t>(g)]));
    for (int m = 1; m <= 3; ++m) {
        port.setCaption(elementName("txtRangeR", m), plain(s.Range_Ratio[static_cast<std::size_t>(m)]));
        port.setCaption(elementName("txtConst", m), plain(s.Acti_Const[static_cast<std::size_t>(m)]));
    }
    return v;
}

void Form_Activate(const Adatok1& a, ControlPort& port) {
    port.setVisible("cmdAccept", true);
    port.setCaption("lblSetFileName", a.files.Set_File_Name);
    // Every label that carries the special glass's name follows the current name, as does its box
    // Text5.
    for (const char* label : kSpecialGlassLabels) port.setCaption(label, a.calibration.Special_Glass);
    port.setCaption("Text5", a.calibration.Special_Glass);
}

void Text1_LostFocus(Adatok1& a, ControlPort& port, bool edited) {
    // The loaded sample's grid area; the settings' own changes only on Save.
    if (edited) a.calibration.Grid_Area = testedValue(a, port, "Text1");
}

void Text2_LostFocus(Adatok1& a, ControlPort& port, bool edited) {
    if (edited) a.calibration.Lambda_F = testedValue(a, port, "Text2");
}

void ZetFields_LostFocus(Adatok1& a, ControlPort& port, int index, bool edited) {
    // Indexes outside the 18 cells are ignored.
    if (!edited || index < 0 || index >= 18) return;
    zetaOf(a.settings.Zeta_Tab, index) = testedValue(a, port, elementName("ZetFields", index));
}

void ZErrFields_LostFocus(Adatok1& a, ControlPort& port, int index, bool edited) {
    if (!edited || index < 0 || index >= 18) return;
    zetaOf(a.settings.Zeta_Err_Tab, index) = testedValue(a, port, elementName("ZErrFields", index));
}

void optZetaFrom_Click(const Adatok1& a, ControlPort& port, Choices& c, int index) {
    c.Zeta_From_Choice = index;
    // The stored Zeta_From is clamped as in Form_Load. Because of this, the click that loading
    // makes on the stored option never shows the warning; only a real change does.
    if (index != clamp(a.settings.Zeta_From, 1)) port.message(exclamation(kZetaSourceChanged));
}

void optSP_Click(Choices& c, int index) { c.Spe_Mode_Choice = index; }
void optSPlin_Click(Choices& c, int index) { c.Spe_Log_Choice = index; }
void optSPold_Click(Choices& c, int index) { c.Spe_Old_Side_Choice = index; }
// Shared with the radial-plot options; the age line itself changes only on Save.
void optRADage_Click(Adatok1& a, int index) { a.radOptions.RAD_Age_Line_New = index; }

// The help messages have an empty title.
void cmdHelpUran_Click(ControlPort& port) { port.message(exclamation(helpUranium(), std::string())); }
void cmdHelpZeta_Click(ControlPort& port) { port.message(exclamation(helpZetaConstant(), std::string())); }
void cmdHelpActi_Click(ControlPort& port) { port.message(exclamation(helpActivationConstant(), std::string())); }

}  // namespace ft::frmSettings
