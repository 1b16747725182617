/*
 * Decides whether Save may go on, builds the settings that would be written, and commits them to
 * the program-wide settings. checkSave runs its tests in a fixed order and stops at the first
 * failure with a message and focus. It builds the file content with contentToSave, so the negative
 * test sees exactly what would be written. commitSave builds the same content again and copies it,
 * the pending Choices and the check boxes into Settings_Record and Calibration_Record. Then
 * applyPrompts reshapes the main window's result block. savePreset gives the file name the Save As
 * dialog starts with.
 */
#include "sarvel/settings_editor/core/settings_save.h"

#include <cctype>
#include <initializer_list>
#include <vector>

#include "sarvel/sample/core/settings_file.h"
#include "platform/core/element_name.h"
#include "platform/core/message.h"
#include "platform/core/text_to_number.h"
#include "sarvel/settings_editor/core/negative_refusal.h"
#include "sarvel/settings_editor/core/settings_texts.h"

namespace ft::frmSettings {

namespace {

// The weighted-age, skewness and kurtosis rows of the main window's results.
constexpr const char* kWeightRows[9] = {"lblDataName(17)", "lblDataName(24)", "lblData(26)",
                                        "lblData(28)",     "lblData(31)",     "lblData(27)",
                                        "lblData(32)",     "lblData(36)",     "lblData(37)"};
constexpr int kFrame2Short = 900;   // twips, without the weighted rows
constexpr int kFrame2Full = 1332;  // twips, with them

// Numbers at Save come from the boxes' current text, not from the shared data.
double number(const ControlPort& port, const std::string& box) { return textToNumber(port.caption(box)); }

// The refusal's listIndex stays -1 unless the caller sets it.
SaveCheck refuse(ControlPort& window, const std::string& text, const std::string& field) {
    window.message(exclamation(text, std::string()));
    window.setFocus(field);
    return {false, field};
}

// The boxes whose numbers go into the file as they are typed: each must be a number
// (or empty), so that the file can be read again.
std::vector<std::string> numericBoxes() {
    std::vector<std::string> boxes{"Text3"};
    for (int g = 1; g <= 6; ++g) boxes.push_back(elementName("txtGlassU", g));
    for (int m = 1; m <= 3; ++m) boxes.push_back(elementName("txtRangeR", m));
    for (int m = 1; m <= 3; ++m) boxes.push_back(elementName("txtConst", m));
    return boxes;
}

}  // namespace

SaveCheck checkSave(const Adatok1& a, ControlPort& window) {
    if (window.caption("txtPath").empty()) return refuse(window, "Define a working directory!", "txtPath");
    // Written as !(x > 0) rather than x <= 0, so a NaN is refused too.
    if (!(number(window, "Text1") > 0)) return refuse(window, kGridAreaNotPositive, "Text1");
    // A width of 2 passes; 1.5 is refused.
    if (number(window, "Text4") < 2)
        return refuse(window, "Width of intervals on bar diagram must be >= 2!", "Text4");
    if (!(number(window, "Text7") > 0))
        return refuse(window, "The geometry factor must be a positive number!", "Text7");
    const Settings_Record& s = a.settings;
    // A positive zeta with a zero deviation is refused, and focus goes to the deviation's box:
    // mineral 1, glass 1 focuses ZErrFields(0).
    for (std::size_t m = 1; m <= 3; ++m)
        for (std::size_t g = 1; g <= 6; ++g)
            if (s.Zeta_Tab[m][g] > 0 && s.Zeta_Err_Tab[m][g] == 0)
                return refuse(window, "Zeta value must be accompanied by zeta standard deviation.",
                              elementName("ZErrFields", static_cast<int>((m - 1) * 6 + g - 1)));
    // numericOrEmpty has already beeped and shown the message; only the focus is set here.
    for (const std::string& box : numericBoxes())
        if (!numericOrEmpty(window, window.caption(box))) {
            window.setFocus(box);
            return {false, box};
        }
    // What the readers would refuse must not be written.
    const SettingsFileContent saved = contentToSave(a, window);
    // Only the first negative value is reported; each later one shows up on a later Save.
    if (const auto negative = firstNegativeSetting(saved)) {
        const NegativeRefusal r = negativeRefusal(*negative, saved, a.calibration.Special_Glass);
        SaveCheck check = refuse(window, r.text, r.box);
        // Lets the window select the irradiation's line when an Nd is refused.
        check.listIndex = r.listIndex;
        return check;
    }
    // The file quotes its texts: a double quote inside one would break it.
    for (const char* box : {"txtPath", "Text6", "Text5"})
        if (window.caption(box).find('"') != std::string::npos) return refuse(window, kQuoteRefused, box);
    // Every test passed; the field is empty.
    return {true, {}};
}

SettingsFileContent contentToSave(const Adatok1& a, const ControlPort& window) {
    // Starts from the shared data, so the zeta tables and irradiations are included as the boxes
    // and list left them. The committed boxes then override it.
    SettingsFileContent f = settingsContentOf(a);
    f.Grid_Area_Set = number(window, "Text1");
    f.Lambda_F = number(window, "Text2");
    f.Lambda_F_Err = number(window, "Text3");
    f.Bar_Width = number(window, "Text4");
    f.Settings_Comment = window.caption("Text6");
    f.Default_Path = window.caption("txtPath");
    f.Special_Glass = window.caption("Text5");
    f.Geom_Factor = number(window, "Text7");
    for (int g = 1; g <= 6; ++g) f.Glass_U[static_cast<std::size_t>(g)] = number(window, elementName("txtGlassU", g));
    for (int m = 1; m <= 3; ++m) {
        f.Range_Ratio[static_cast<std::size_t>(m)] = number(window, elementName("txtRangeR", m));
        f.Acti_Const[static_cast<std::size_t>(m)] = number(window, elementName("txtConst", m));
    }
    return f;
}

void commitSave(Adatok1& a, const ControlPort& window, MainWindowPort& main, const Choices& c, const SaveInput& in) {
    // Built from the window again, so it is the same content checkSave has just tested.
    const SettingsFileContent f = contentToSave(a, window);
    Settings_Record& s = a.settings;
    Calibration_Record& cal = a.calibration;
    cal.Grid_Area_Set = f.Grid_Area_Set;
    // The sample's grid area is also reset to the saved value, replacing any immediate Text1 edit.
    cal.Grid_Area = cal.Grid_Area_Set;
    s.Zeta_From = c.Zeta_From_Choice;
    cal.Lambda_F = f.Lambda_F;
    cal.Lambda_F_Err = f.Lambda_F_Err;
    s.Bar_Width = f.Bar_Width;
    s.Settings_Comment = f.Settings_Comment;
    a.files.Default_Path = f.Default_Path;
    cal.Special_Glass = f.Special_Glass;
    s.Spe_Mode = c.Spe_Mode_Choice;
    s.Spe_Old_Side = c.Spe_Old_Side_Choice;
    s.Spe_Log = c.Spe_Log_Choice;
    // The value optRADage_Click wrote into radOptions.
    s.RAD_Age_Line = a.radOptions.RAD_Age_Line_New;
    s.RAD_Labels = in.Check3;
    s.Age_Prompt = in.Check2;
    s.Weight_Prompt = in.Check1;
    cal.Geom_Factor = f.Geom_Factor;
    // applyPrompts reads only the two prompts, which are already set above.
    applyPrompts(s, main);
    s.Glass_U = f.Glass_U;
    s.Range_Ratio = f.Range_Ratio;
    s.Acti_Const = f.Acti_Const;
}

std::string savePreset(const std::string& setFileName) {
    // The start window records the default file as "SV-BASE.SET"; on a case-sensitive
    // file system that name would write a second file beside the one read at start.
    std::string lower = setFileName;
    // The cast to unsigned char keeps std::tolower defined for characters with the high bit set.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Any capitalisation of the default name returns kDefaultSettingsFile's own spelling. Any
    // other name comes back unchanged, with its case kept.
    return lower == kDefaultSettingsFile ? std::string(kDefaultSettingsFile) : setFileName;
}

void applyPrompts(const Settings_Record& s, MainWindowPort& main) {
    // The age-result frame is visible only when the age prompt is 1.
    if (s.Age_Prompt == 0 || s.Age_Prompt == 1) main.setVisible("Frame2", s.Age_Prompt == 1);
    if (s.Weight_Prompt == 0 || s.Weight_Prompt == 1) {
        const bool shown = s.Weight_Prompt == 1;
        // Showing the weighted rows needs the taller frame; hiding them shrinks it to the short
        // height.
        main.setHeight("Frame2", shown ? kFrame2Full : kFrame2Short);
        for (const char* label : kWeightRows) main.setVisible(label, shown);
    }
}

}  // namespace ft::frmSettings
