/*
 * Sets the program-wide state at start-up and provides small shared helpers: cutting the name part
 * from the dialog's path, ending on unload, and loading help texts into the help window. Main
 * fills the flags, the plot, length, export and print defaults and the physical constants of the
 * age equations, and it empties grain slots 1..kMaxGrains. The App_Path stored here is the folder
 * that the help loaders and defaultSettingsPath later join their file names to.
 */
#include "sarvel/sample/core/startup.h"

#include <filesystem>

#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"

namespace ft::ADATOK1 {

namespace {

// Physical constants of the age equations.
constexpr double kLambdaD = 1.55125e-10;    // total decay constant of U-238, 1/year
constexpr double kUIsoRatio = 0.0072527;    // U-235 / U-238
constexpr double kU235Sigma = 5.802e-22;    // thermal-neutron fission cross-section, cm2

// Index 0 is not touched. Counts and derived values become 0, the text attributes an empty Value,
// and each slot's X-Y plot values 0 as well.
void clearGrainSlots(Adatok1& s) {
    Grain_Record& g = s.grains;
    const Value emptyText{std::string()};
    for (int i = 1; i <= kMaxGrains; ++i) {
        g.Gr_Ns[i] = 0;
        g.Gr_Ni[i] = 0;
        g.Gr_Area[i] = 0;
        g.Gr_RhoS[i] = 0;
        g.Gr_RhoI[i] = 0;
        g.Gr_U[i] = 0;
        g.Gr_Age[i] = 0;
        g.Gr_Age_Err[i] = 0;
        g.Gr_Ratio_W[i] = 0;
        g.Gr_Ns_Plus_Ni[i] = 0;
        g.Gr_Ns_Frac[i] = 0;
        g.Gr_Central_W[i] = 0;
        g.Reject_Flag[i] = 0;
        s.xyData.XY_Val_X[i] = 0.0;
        s.xyData.XY_Val_Y[i] = 0.0;
        g.Gr_Cl[i] = emptyText;
        g.Gr_F[i] = emptyText;
        g.Gr_Length[i] = emptyText;
        g.Gr_Dpar[i] = emptyText;
        g.Gr_Shape[i] = emptyText;
        g.Gr_Colour[i] = emptyText;
        g.Gr_Zoning[i] = emptyText;
        g.Gr_Goodness[i] = emptyText;
        g.Gr_Comment[i] = emptyText;
        // Gr_Label is left as it is: every reader numbers its grains.
    }
}

// On success the whole file text replaces the text box's content. On failure a message naming the
// file is shown and the box keeps its text.
bool loadHelp(const Adatok1& s, ControlPort& port, const std::string& fileName) {
    std::optional<std::string> text = readHelpFile(s.files.App_Path, fileName);
    if (!text) {
        port.message(exclamation(helpFileMessage(fileName), std::string("SARVEL")));
        return false;
    }
    port.setCaption("frmHelp1.txtREF", *text);
    return true;
}

}  // namespace

// Must run before the start window reads a settings file, because the default settings path is
// built from the App_Path set here.
void Main(Adatok1& s, const std::string& programFolder) {
    s.files.App_Path = programFolder;
    s.printLayout.Prn_Saved_Scale_Width = 0;

    s.flags.Data_Changed = false;
    s.flags.Table_Index = 0;
    s.flags.Recalc_Pending = false;

    s.xyOptions.XY_Origin_Line = 1;
    s.xyOptions.XY_Regr_Line = 1;
    // The default X-Y plot shows RhoS vertically against RhoI horizontally, with the origin and
    // regression lines switched on.
    s.xyOptions.XY_Vert_Par = 3;  // RhoS
    s.xyOptions.XY_Hor_Par = 4;   // RhoI
    s.xyRule.XY_Distinction = 0;
    s.xyRule.XY_Distinct_Par = "Ns";
    s.xyRule.XY_Distinct_Prop.clear();
    s.xyOptions.XY_Rest_Mode = 1;

    s.flags.First_Stat_Run = true;
    s.flags.Save_Selected = false;
    s.xyOptions.XY_Plot_Count = 0;
    s.flags.Spe_Recalc = true;
    // No data is loaded yet, so windows that branch on Data_State start from kNothing.
    s.flags.Data_State = dataState::kNothing;
    s.radial.RAD_Labels_Shown = false;

    s.speOptions.Spe_StDev = 1;
    s.speOptions.Spe_StDev_Old = 1;
    s.speOptions.Spe_Weighted = 0;

    clearGrainSlots(s);

    s.radOptions.RAD_Big = 0;
    s.radOptions.RAD_Font_Size = 8;
    s.radOptions.RAD_Point_Size = 2;
    s.radOptions.RAD_Y_Scale_Mode = 0;
    s.radOptions.RAD_X_Scale_Mode = 0;
    s.radOptions.RAD_Central_Mode = 0;
    s.radOptions.RAD_Age_Label_Mode = 0;
    s.radOptions.RAD_Symbol = 0;
    s.radial.RAD_X_Max = 1;
    s.radial.RAD_X_Max_Auto = 1;

    s.lengths.N_Lengths = 0;
    s.lengthPlot.Len_Classes = 20;

    s.accu.Accu_Scale = 2;

    s.exportOptions.DXF_Put_Radial = 1;
    s.exportOptions.DXF_Put_Spectrum = 1;
    s.exportOptions.DXF_Put_XY = 1;
    s.exportOptions.AFTInv_Type = 0;

    // These constants are not part of the settings file; take never writes them, so a settings
    // read leaves them as set here.
    s.calibration.Lambda_D = kLambdaD;
    s.calibration.U_Iso_Ratio = kUIsoRatio;
    s.calibration.U235_Sigma = kU235Sigma;

    // These names hold until a load; GetDataFileName later overwrites Data_File_Name from
    // Dlg_File_Name.
    s.files.Dlg_File_Name = "Untitled";
    s.files.Data_File_Name = "Untitled.dat";
}

// UnloadMode is only read here; every other mode returns false.
bool EndOnUnload(short& UnloadMode) { return UnloadMode == 0 || UnloadMode == 3; }

// Both read the same Dlg_File_Name, so it must hold the chosen path first; for example,
// "C:\data\a.dat" gives "a.dat".
void GetDataFileName(Adatok1& s) { s.files.Data_File_Name = nameAfterLastSeparator(s.files.Dlg_File_Name); }
void GetSecondFileName(Adatok1& s) { s.files.Second_File_Name = nameAfterLastSeparator(s.files.Dlg_File_Name); }

// The file name is joined to the program folder. Any read failure gives nullopt, with no
// distinction between a missing file and another error.
std::optional<std::string> readHelpFile(const std::string& programFolder, const std::string& fileName) {
    const std::string path = (std::filesystem::path(programFolder) / fileName).string();
    std::string content;
    if (!readTextFile(path, content)) return std::nullopt;
    return content;
}

// Each "\r\r" starts a new paragraph, which sets the file name apart in the message.
std::string helpFileMessage(const std::string& fileName) {
    return "Error occurred while trying to load a help file. Maybe the start directory (where the "
           "SARVEL.EXE is) does not contain the following file: \r\r" +
           fileName + "\r\rThe program is able to run, just the Help will be incomplete.";
}

bool LoadFAQHelp(const Adatok1& s, ControlPort& port) { return loadHelp(s, port, "sv-faq.txt"); }
bool LoadRefHelp(const Adatok1& s, ControlPort& port) { return loadHelp(s, port, "sv-ref.txt"); }

}  // namespace ft::ADATOK1
