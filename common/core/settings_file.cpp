/*
 * Reads and writes the settings file as a fixed order of items, most of them a value followed by a
 * label the reader skips. readSettingsFile clears the irradiation list, reads the file whole and
 * hands it to readAll. On any ReadError it returns false, and settings read before the error stay
 * changed. settingsFileContent writes the same order, so its output reads back through readAll.
 * The ADATOK1 wrappers add the window side: an error message on a failed read, and an overwrite
 * question and atomic write on save.
 */
#include "common/core/settings_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/core/file_fields.h"
#include "formats/core/typed_item_reader.h"
#include "platform/core/atomic_file.h"
#include "platform/core/item_file.h"

namespace ft {

namespace {

// A flag outside the short range fails the read.
constexpr int kShortMin = -32768;  // the flags of the file are short integers
constexpr int kShortMax = 32767;
// There are seven reserve lines of value and label: the reader skips 2 × 7 items and the writer
// writes 0 "Reserve" seven times.
constexpr int kReserveLines = 7;

// One value followed by its label.
int readFlag(TypedItemReader& r) {
    const int v = r.whole(kShortMin, kShortMax);
    r.skip(1);
    return v;
}

// A value the settings editor may leave empty (its numeric test lets an empty field
// pass): a number or empty, read as 0.
double readLabelled(TypedItemReader& r) {
    const double v = r.numberOrEmpty();
    r.skip(1);
    return v;
}

// The geometry factor: whatever is not a number reads as 0, which means 0.5.
double readGeometryFactor(TypedItemReader& r) {
    // Any non-number reads as 0. Only a number that is not finite fails the read.
    const double v = itemNumber(r.item());
    if (!std::isfinite(v)) throw TypedItemReader::ReadError{};
    r.skip(1);
    return v;
}

std::string readLabelledText(TypedItemReader& r) {
    std::string v = r.text();
    r.skip(1);
    return v;
}

void readAll(Adatok1& a, TypedItemReader& r) {
    Settings_Record& s = a.settings;
    Calibration_Record& c = a.calibration;

    a.files.Default_Path = readLabelledText(r);
    c.Grid_Area_Set = readLabelled(r);
    s.Zeta_From = readFlag(r);
    c.Lambda_F = readLabelled(r);
    c.Lambda_F_Err = readLabelled(r);
    // Tables are filled glass by glass, three minerals each, indices from 1. This is the row order
    // the writer uses, six lines of three items.
    for (int glass = 1; glass <= 6; ++glass)
        for (int mineral = 1; mineral <= 3; ++mineral) s.Zeta_Tab[mineral][glass] = r.numberOrEmpty();
    for (int glass = 1; glass <= 6; ++glass)
        for (int mineral = 1; mineral <= 3; ++mineral) s.Zeta_Err_Tab[mineral][glass] = r.numberOrEmpty();
    s.Age_Prompt = readFlag(r);
    s.Weight_Prompt = readFlag(r);
    s.Bar_Width = readLabelled(r);
    s.Spe_Old_Side = readFlag(r);
    s.Spe_Log = readFlag(r);
    s.Spe_Mode = readFlag(r);
    c.Special_Glass = readLabelledText(r);
    for (int g = 1; g <= 6; ++g) s.Glass_U[g] = r.numberOrEmpty();
    // This skips the label after the values; the same applies after the range ratios and
    // activation constants.
    r.skip(1);
    for (int m = 1; m <= 3; ++m) s.Range_Ratio[m] = r.numberOrEmpty();
    r.skip(1);
    for (int m = 1; m <= 3; ++m) s.Acti_Const[m] = r.numberOrEmpty();
    r.skip(1);
    s.RAD_Age_Line = readFlag(r);
    s.RAD_Labels = readFlag(r);
    c.Geom_Factor = readGeometryFactor(r);
    r.skip(2 * kReserveLines);
    s.Settings_Comment = readLabelledText(r);

    // Irradiation pairs up to the end of the file; blank lines at the end are no pair.
    int n = 0;
    while (!r.atEnd()) {
        // More than kMaxIrradiations pairs fails the read. Irr_Last ends at the last index read,
        // or stays -1 when there are none.
        if (n == kMaxIrradiations) throw TypedItemReader::ReadError{};
        s.Irr_Code[n] = r.text();
        s.Irr_Nd[n] = r.numberOrEmpty();
        s.Irr_Last = n;
        ++n;
    }
}

}  // namespace

bool readSettingsFile(Adatok1& a, const std::string& path) {
    Settings_Record& s = a.settings;
    // The list is cleared before the file is opened, so a file with fewer pairs, or an unreadable
    // path, leaves no old entries.
    s.Irr_Code.fill(std::string());
    s.Irr_Nd.fill(0.0);
    s.Irr_Last = -1;

    std::string content;
    // An empty path fails without any read.
    if (path.empty() || !readWholeFile(path, content)) return false;
    TypedItemReader r(std::move(content));
    try {
        readAll(a, r);
    } catch (const TypedItemReader::ReadError&) {
        return false;
    }
    // A geometry factor of 0, including one read from a non-number such as "x", becomes 0.5.
    if (a.calibration.Geom_Factor == 0) a.calibration.Geom_Factor = 0.5;
    s.Irr_Modify = false;
    return true;
}

std::string settingsFileContent(const Adatok1& a) {
    const Settings_Record& s = a.settings;
    const Calibration_Record& c = a.calibration;
    ItemWriter w;
    // flag and labelled write the same shape, number then label then line end. They differ only in
    // taking an int or a double.
    auto flag = [&](int v, const char* label) { w.number(v).text(label).endLine(); };
    auto labelled = [&](double v, const char* label) { w.number(v).text(label).endLine(); };

    w.text(a.files.Default_Path).text("Default Path").endLine();
    labelled(c.Grid_Area_Set, "Microscope grid size");
    flag(s.Zeta_From, "Zeta from DATA / SETTING files: 0 / 1");
    labelled(c.Lambda_F, "Lambda F");
    labelled(c.Lambda_F_Err, "Lambda F error");
    for (int glass = 1; glass <= 6; ++glass) {
        // Empty table entries stay empty, matching the reader's numberOrEmpty.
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
    // Irr_Last is capped at the last slot. At -1 no pair lines are written.
    const int last = std::min(s.Irr_Last, kMaxIrradiations - 1);
    for (int j = 0; j <= last; ++j) w.text(s.Irr_Code[j]).number(s.Irr_Nd[j]).endLine();
    return w.content();
}

std::string defaultSettingsPath(const Adatok1& a) {
    return (std::filesystem::path(a.files.App_Path) / kDefaultSettingsFile).string();
}

namespace ADATOK1 {

namespace {

bool readOrSay(Adatok1& a, MainWindowPort& port, const std::string& path) {
    // A failed read shows the load error with the path, titled with the program name.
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
    // The main window is shown only after a successful read from the chosen path.
    port.setVisible("frmMain", true);
    return true;
}

bool WriteSettingFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // An existing file is kept unless the answer is Yes; a new path is written without asking.
    if (fileExists(path) && port.message(overwriteQuestion()) != MsgAnswer::Yes) return false;
    // A failed write shows the save error and returns false.
    if (!writeFileAtomically(path, settingsFileContent(a)).ok) {
        port.message(exclamation(std::string(kSaveErrorText)));
        return false;
    }
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
