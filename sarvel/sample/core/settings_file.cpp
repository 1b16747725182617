/*
 * Moves the settings between the model and the settings file in both directions. Reading seeds a
 * SettingsFileContent from the current model through settingsContentOf, lets parseSettingsFile
 * overwrite the fields it reaches, then copies the result back with take. Writing builds the
 * labelled text line by line with an ItemWriter. The ADATOK1 wrappers add the messages the user
 * sees: the load error for both readers, and the overwrite question and save error for the writer.
 */
#include "sarvel/sample/core/settings_file.h"

#include <algorithm>
#include <filesystem>

#include "sarvel/sample/core/file_messages.h"
#include "formats/core/settings_file.h"
#include "platform/core/atomic_file.h"
#include "platform/core/item_file.h"

namespace ft {

namespace {

// Zero-valued lines labelled "Reserve" sit between the geometry factor and the comment, so the
// comment falls on the 38th fixed line.
constexpr int kReserveLines = 7;

// Irr_Last of -1 marks an empty list, so loops running up to Irr_Last see no entry.
void clearIrradiations(Settings_Record& s) {
    s.Irr_Code.fill(std::string());
    s.Irr_Nd.fill(0.0);
    s.Irr_Last = -1;
}

// Copies every parsed field into the model, including the six kept in Calibration_Record and
// File_Names. A list longer than kMaxIrradiations is cut to the array size, and Irr_Last becomes
// the count minus one, which is -1 for an empty list.
void take(Adatok1& a, const SettingsFileContent& f) {
    Settings_Record& s = a.settings;
    Calibration_Record& c = a.calibration;
    a.files.Default_Path = f.Default_Path;
    c.Grid_Area_Set = f.Grid_Area_Set;
    s.Zeta_From = f.Zeta_From;
    c.Lambda_F = f.Lambda_F;
    c.Lambda_F_Err = f.Lambda_F_Err;
    s.Zeta_Tab = f.Zeta_Tab;
    s.Zeta_Err_Tab = f.Zeta_Err_Tab;
    s.Age_Prompt = f.Age_Prompt;
    s.Weight_Prompt = f.Weight_Prompt;
    s.Bar_Width = f.Bar_Width;
    s.Spe_Old_Side = f.Spe_Old_Side;
    s.Spe_Log = f.Spe_Log;
    s.Spe_Mode = f.Spe_Mode;
    c.Special_Glass = f.Special_Glass;
    s.Glass_U = f.Glass_U;
    s.Range_Ratio = f.Range_Ratio;
    s.Acti_Const = f.Acti_Const;
    s.RAD_Age_Line = f.RAD_Age_Line;
    s.RAD_Labels = f.RAD_Labels;
    c.Geom_Factor = f.Geom_Factor;
    s.Settings_Comment = f.Settings_Comment;
    const int n = std::min(static_cast<int>(f.irradiations.size()), kMaxIrradiations);
    for (int k = 0; k < n; ++k) {
        s.Irr_Code[k] = f.irradiations[static_cast<std::size_t>(k)].code;
        s.Irr_Nd[k] = f.irradiations[static_cast<std::size_t>(k)].Nd;
    }
    s.Irr_Last = n - 1;
}

}  // namespace

SettingsFileContent settingsContentOf(const Adatok1& a) {
    const Settings_Record& s = a.settings;
    const Calibration_Record& c = a.calibration;
    SettingsFileContent f;
    f.Default_Path = a.files.Default_Path;
    f.Grid_Area_Set = c.Grid_Area_Set;
    f.Zeta_From = s.Zeta_From;
    f.Lambda_F = c.Lambda_F;
    f.Lambda_F_Err = c.Lambda_F_Err;
    f.Zeta_Tab = s.Zeta_Tab;
    f.Zeta_Err_Tab = s.Zeta_Err_Tab;
    f.Age_Prompt = s.Age_Prompt;
    f.Weight_Prompt = s.Weight_Prompt;
    f.Bar_Width = s.Bar_Width;
    f.Spe_Old_Side = s.Spe_Old_Side;
    f.Spe_Log = s.Spe_Log;
    f.Spe_Mode = s.Spe_Mode;
    f.Special_Glass = c.Special_Glass;
    f.Glass_U = s.Glass_U;
    f.Range_Ratio = s.Range_Ratio;
    f.Acti_Const = s.Acti_Const;
    f.RAD_Age_Line = s.RAD_Age_Line;
    f.RAD_Labels = s.RAD_Labels;
    f.Geom_Factor = c.Geom_Factor;
    f.Settings_Comment = s.Settings_Comment;
    // The cap keeps an Irr_Last beyond the arrays from indexing past them, and -1 gives an empty
    // list.
    const int last = std::min(s.Irr_Last, kMaxIrradiations - 1);
    for (int j = 0; j <= last; ++j)
        f.irradiations.push_back({s.Irr_Code[static_cast<std::size_t>(j)], s.Irr_Nd[static_cast<std::size_t>(j)]});
    return f;
}

bool readSettingsFile(Adatok1& a, const std::string& path) {
    Settings_Record& s = a.settings;
    std::string content;
    // An empty path or an unreadable file clears only the irradiation list; every other setting
    // keeps its value.
    if (path.empty() || !readTextFile(path, content)) {
        clearIrradiations(s);
        return false;
    }
    // A read that stops early keeps the values it did not reach.
    SettingsFileContent f = settingsContentOf(a);
    const ParseStatus status = parseSettingsFile(std::move(content), f, kMaxIrradiations);
    // Read whole and refused for its values: nothing of it is taken.
    if (status.fault == ParseFault::NegativeValue) return false;
    // From here even a failed parse is taken. The list is cleared first so the file's pairs
    // replace the old ones rather than adding to them.
    clearIrradiations(s);
    take(a, f);
    // A partial read returns false after taking its values, and skips both the geometry-factor
    // default and the Irr_Modify reset.
    if (!status.ok()) return false;
    // A file that gives 0 for the geometry factor ends up with 0.5.
    if (a.calibration.Geom_Factor == 0) a.calibration.Geom_Factor = 0.5;
    s.Irr_Modify = false;
    return true;
}

std::string settingsFileContent(const Adatok1& a) {
    const Settings_Record& s = a.settings;
    const Calibration_Record& c = a.calibration;
    ItemWriter w;
    // flag takes an int and labelled a double, so each value reaches ItemWriter::number in its own
    // type.
    auto flag = [&](int v, const char* label) { w.number(v).text(label).endLine(); };
    auto labelled = [&](double v, const char* label) { w.number(v).text(label).endLine(); };

    w.text(a.files.Default_Path).text("Default Path").endLine();
    labelled(c.Grid_Area_Set, "Microscope grid size");
    flag(s.Zeta_From, "Zeta from DATA / SETTING files: 0 / 1");
    labelled(c.Lambda_F, "Lambda F");
    labelled(c.Lambda_F_Err, "Lambda F error");
    // Six lines, one per glass, each holding the three minerals' values. Empty cells are written
    // empty, and row 0, column 0 and the spare slots of the 5-by-8 tables are never written.
    for (int glass = 1; glass <= 6; ++glass) {
        for (int mineral = 1; mineral <= 3; ++mineral) w.numberOrEmpty(s.Zeta_Tab[mineral][glass]);
        w.endLine();
    }
    for (int glass = 1; glass <= 6; ++glass) {
        for (int mineral = 1; mineral <= 3; ++mineral) w.numberOrEmpty(s.Zeta_Err_Tab[mineral][glass]);
        w.endLine();
    }
    flag(s.Age_Prompt, "Age calculation prompt");
    flag(s.Weight_Prompt, "Wieghted ages too");
    labelled(s.Bar_Width, "Bar width");
    flag(s.Spe_Old_Side, "Old side of the age spectrum");
    flag(s.Spe_Log, "Linear or logaritmic age spectrum");
    flag(s.Spe_Mode, "Frequency or cumulative age spectrum");
    w.text(c.Special_Glass).text("Name of the preferred U-glass").endLine();
    // The six values share one label at the end of the line; the two mineral rows below follow the
    // same pattern.
    for (int g = 1; g <= 6; ++g) w.number(s.Glass_U[g]);
    w.text("U in glasses").endLine();
    for (int m = 1; m <= 3; ++m) w.number(s.Range_Ratio[m]);
    w.text("Ratio of ranges").endLine();
    for (int m = 1; m <= 3; ++m) w.number(s.Acti_Const[m]);
    w.text("U-constants for activation method").endLine();
    flag(s.RAD_Age_Line, "Radial plot age line 0=none; 1=dashed; 2=solid");
    flag(s.RAD_Labels, "Radial plot points labelled=1; not=0");
    labelled(c.Geom_Factor, "Geometry factor");
    for (int i = 0; i < kReserveLines; ++i) flag(0, "Reserve");
    w.text(s.Settings_Comment).text("Comments").endLine();
    // The irradiation pairs follow the comment line without labels, one pair per line, to the end
    // of the file.
    const int last = std::min(s.Irr_Last, kMaxIrradiations - 1);
    for (int j = 0; j <= last; ++j) w.text(s.Irr_Code[j]).number(s.Irr_Nd[j]).endLine();
    return w.content();
}

std::string defaultSettingsPath(const Adatok1& a) {
    // Depends on App_Path, which Main sets at start-up.
    return (std::filesystem::path(a.files.App_Path) / kDefaultSettingsFile).string();
}

namespace ADATOK1 {

namespace {

// On failure the load error carries the program title, and any values a partial read took stay in
// the model.
bool readOrSay(Adatok1& a, MainWindowPort& port, const std::string& path) {
    if (readSettingsFile(a, path)) return true;
    port.message(exclamation(loadErrorText(path), std::string(kProgramTitle)));
    return false;
}

}  // namespace

bool ReadSettingFile(Adatok1& a, MainWindowPort& port) {
    return readOrSay(a, port, defaultSettingsPath(a));
}

bool ReadSettingFileFrom(Adatok1& a, MainWindowPort& port, const std::string& path) {
    if (!readOrSay(a, port, path)) return false;
    // frmMain is shown only after a successful read.
    port.setVisible("frmMain", true);
    return true;
}

bool WriteSettingFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // An existing file is replaced only on Yes; any other answer returns false and writes nothing.
    if (fileExists(path) && port.message(overwriteQuestion()) != MsgAnswer::Yes) return false;
    // A failed write shows the save error and returns false.
    if (!writeTextFileAtomically(path, settingsFileContent(a)).ok) {
        port.message(exclamation(std::string(kSaveErrorText)));
        return false;
    }
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
