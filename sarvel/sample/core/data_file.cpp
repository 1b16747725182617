/*
 * Loads a sample data file into the model and writes the model back out, keeping the main window's
 * menus and captions in step. Opening parses the whole file into a content struct first and copies
 * it into the model only after that succeeds, so a read failure leaves the model untouched. It
 * then looks up Nd, the mineral and glass indexes and, by setting, the zeta table. Saving composes
 * the text and writes it atomically. Only after that succeeds does it adjust zero-track grains,
 * clear the second-file header and mark the data unchanged. The main window caption is what tells
 * whether a path is already loaded.
 */
#include "sarvel/sample/core/data_file.h"

#include <algorithm>

#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/file_messages.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/sample/core/read_grains.h"
#include "sarvel/sample/core/read_header.h"
#include "sarvel/sample/core/startup.h"
#include "platform/core/atomic_file.h"

namespace ft::ADATOK1 {

namespace {

const std::string kCr2 = "\r\r";  // two carriage returns: an empty line in the box

// OpenDataFile compares the current caption with this text to tell whether the path is already
// loaded, so both places must build it the same way.
std::string mainCaption(const std::string& path) { return "SARVEL : " + path; }

// Grains are 1-based in the model and 0-based in f.grains. N_Zero_Ns restarts at 0, and every
// grain read starts accepted (N_Accepted equals N_Crystals).
void takeContent(Adatok1& a, const DataFileContent& f) {
    Grain_Record& g = a.grains;
    Calibration_Record& c = a.calibration;
    adoptHeader(headerTextsOf(a.header), f);
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Grid_Area = f.Grid_Area;
    c.Rho_D = f.Rho_D;
    c.Glass_Name = f.Glass_Name;
    c.Mineral_Name = f.Mineral_Name;

    g.N_Crystals = f.count;
    g.N_Zero_Ns = 0;
    // The older layout has no optional parameters: the slot keeps what it held.
    for (int i = 1; i <= f.count; ++i) adoptCountRow(g, i, f.grains[i - 1], f.currentLayout);
    g.N_Accepted = g.N_Crystals;
}

// True when irradiationIndex finds the sample's irradiation code among the settings' codes up to
// Irr_Last.
bool irradiationKnown(const Adatok1& a) {
    return irradiationIndex(a.settings.Irr_Code, a.settings.Irr_Last, a.header.Sample_Irr_Code).has_value();
}

// With no matching code, Nd keeps the value it held before.
void lookUpNd(Adatok1& a) {
    const Settings_Record& s = a.settings;
    if (const auto j = irradiationIndex(s.Irr_Code, s.Irr_Last, a.header.Sample_Irr_Code))
        a.calibration.Nd = s.Irr_Nd[static_cast<std::size_t>(*j)];
}

// Runs only when Zeta_From is 1. A positive table entry replaces the file's zeta and error. A zero
// entry keeps the file's zeta, warns and clears the font style of lblData(17). A negative entry
// changes nothing and shows nothing.
void takeSettingsZeta(Adatok1& a, MainWindowPort& port) {
    Calibration_Record& c = a.calibration;
    const double t = a.settings.Zeta_Tab[c.Mineral_Index][c.Glass_Index];
    if (t > 0) {
        c.Zeta = t;
        c.Zeta_Err = static_cast<float>(a.settings.Zeta_Err_Tab[c.Mineral_Index][c.Glass_Index]);
    } else if (t == 0) {
        port.message(exclamation(
            "The actual default is to calculate the age with the zeta of the SETTING file. "
            "However, there is no zeta in the SETTING file for the mineral / glass pair of: " +
            kCr2 + c.Mineral_Name + "    " + c.Glass_Name + kCr2 +
            "The age will be calculated with the zeta of the DATA file."));
        port.setFontStyle("lblData(17)", false, false);
    }
}

void reportUnknownIrradiation(const Adatok1& a, MainWindowPort& port) {
    port.message(exclamation(
        "The opened data file contains an irradiation code: " + a.header.Sample_Irr_Code + "." +
            kCr2 + "This irradiation code does not exist in the list of the setting file." + kCr2 +
            "1) Close the data file (it is loaded, but 'invisible')." + kCr2 +
            "2) Go to Settings menu 'ND values of Irradiations'." + kCr2 +
            "3) Type the irradiation code, ND and save the setting file." + kCr2 +
            "4) Open the data file again." + kCr2,
        std::string(kProgramTitle)));
}

}  // namespace

bool OpenDataFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    // Because the check is on the caption, reopening the loaded path returns false and rereads
    // nothing, even if the file changed on disk.
    if (port.caption("frmMain") == mainCaption(path)) return false;  // already the loaded sample

    std::string content;
    DataFileContent f;
    // Reading and parsing both finish before any model change, so a failure here leaves the model
    // as it was.
    if (!readTextFile(path, content) || !readsAsDataFile(std::move(content), f)) {
        port.message(exclamation(loadErrorText(path), std::string(kProgramTitle)));
        return false;
    }
    takeContent(a, f);

    Grain_Record& g = a.grains;
    Calibration_Record& c = a.calibration;
    // The name is cut from Dlg_File_Name, not from path; the caller must have set them to the same
    // file.
    GetDataFileName(a);
    port.SetXYParamChoices();
    a.composite.Comp_File_Count = 1;
    a.flags.Data_State = dataState::kSample;
    // The index goes into the thousandths: grain 1 gets 1.001, grain 25 gets 1.025.
    for (int i = 1; i <= g.N_Crystals; ++i) g.Gr_Label[i] = 1 + i / 1000.0;

    // The fluence error comes from the exact value rather than the float Zeta_Err.
    if (c.Glass_Name == "Activation") {  // the first two calibration items are the fluence
        c.Fluence = c.Zeta;
        c.Fluence_Err = f.Zeta_Err_Exact;
    }
    lookUpNd(a);
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);
    c.Glass_Index = glassIndexFor(c.Glass_Name);
    if (c.Glass_Index == kOwnGlass) c.Special_Glass = c.Glass_Name;
    if (a.settings.Zeta_From == 1) takeSettingsZeta(a, port);
    // Activation glass needs no irradiation code, so only other glasses are checked. After the
    // warning the file stays loaded and true is still returned.
    if (c.Glass_Index != kActivationGlass && !irradiationKnown(a)) reportUnknownIrradiation(a, port);

    menus::loadedSample(c.Glass_Index).applyTo(port);
    port.setEnabled("frmZeta.cmdActual", true);
    port.setCaption("frmMain", mainCaption(path));
    return true;
}

// N_Crystals is clamped to 0..kMaxGrains, so a negative count gives 0 and the loop stays within
// 1..kMaxGrains.
int acceptedGrainCount(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    int n = 0;
    for (int i = 1; i <= std::clamp(g.N_Crystals, 0, kMaxGrains); ++i)
        if (g.Reject_Flag[i] < 1) ++n;
    return n;
}

bool SaveDataFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // Only a selected-grains save can end with no grains, and readers refuse a file without
    // grains.
    if (a.flags.Save_Selected && acceptedGrainCount(a) < 1) {
        port.message(exclamation(kNoSelectedGrainText));
        return false;
    }
    // Declining the overwrite returns false with nothing changed.
    if (fileExists(path) && port.message(overwriteQuestion()) != MsgAnswer::Yes) return false;
    port.setCaption("lblWhat(0)", a.files.Data_File_Name);

    const bool selected = a.flags.Save_Selected;
    // Every model change comes after this point, so a failed write leaves the model and the old
    // file as they were.
    if (!writeTextFileAtomically(path, composeDataFile(a, selected)).ok) {
        port.message(exclamation(std::string(kSaveErrorText)));
        return false;
    }
    Grain_Record& g = a.grains;
    const int n = std::clamp(g.N_Crystals, 0, kMaxGrains);
    for (int i = 1; i <= n; ++i)  // written as 0, held as a zero-track grain
        if ((!selected || g.Reject_Flag[i] < 1) && g.Gr_Ns[i] < 1) g.Gr_Ns[i] = kZeroTrackNs;
    // Save_Selected holds for one save only and is cleared after each successful one.
    a.flags.Save_Selected = false;

    // Clearing the second-file header and setting Data_State to kSample leaves the saved file as
    // the single loaded sample.
    Second_File_Info& s = a.second;
    s.Locality_2.clear();
    s.Sample_Code_2.clear();
    s.Petrography_2.clear();
    s.Stratigraphy_2.clear();
    s.Sample_Irr_Code_2.clear();
    s.Zeta_2 = NumberOrEmpty{};
    s.Glass_Name_2.clear();
    s.Mineral_Name_2.clear();
    s.Rho_D_2 = 0;
    a.flags.Data_State = dataState::kSample;

    menus::dataFileSaved().applyTo(port);
    port.setCaption("frmMain", mainCaption(path));
    port.setCaption("Frame1", a.calibration.Mineral_Name);
    a.flags.Data_Changed = false;
    // The name is cut again after the save, so lblWhat(0) shows the file just written.
    GetDataFileName(a);
    port.setCaption("lblWhat(0)", a.files.Data_File_Name);
    return true;
}

}  // namespace ft::ADATOK1
