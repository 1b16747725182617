/*
 * Gives the program-wide data set its defaults when Qualto starts, and handles the start window's
 * three choices. Main fills folder, flags, display and fit defaults, physical constants and
 * "Untitled" names, then shows frmStart. The start functions then load settings (default or
 * chosen) or switch to general mode, and report whether the start window stays open.
 * settingsDialog describes the file dialog used for the chosen settings file.
 */
#include "qualto/data/core/startup.h"

#include "grain_tools/core/file_filters.h"
#include "qualto/data/core/settings_reader.h"
#include "platform/core/file_names.h"

namespace ft::qto {

namespace Qto_DATA {

void Main(QtoData& d, QtoWindowPort& port, const std::string& programFolder) {
    d.files.App_Path = programFolder;
    d.flags.Save_Selected = false;
    d.flags.Data_State = kNothingLoaded;

    Diagram_Options& o = d.diagram;
    o.Show_DataLines = 1;
    o.Show_ErrorBars = 1;
    o.Show_Diff = 1;
    o.Show_Spectrum = 0;
    o.Spe_Data_Bars = 1;
    o.Spe_Pu_Lines = 1;
    o.Spe_Ps_Lines = 1;

    Fit_Settings& f = d.fit;
    // Fit defaults: 300 simplex iterations with method, distribution and map mode 0, under the
    // criterion named "RMS".
    f.Simplex_Iter = 300;
    f.Fit_Method = 0;
    f.Distr_Type = 0;
    f.Map_Mode = 0;
    d.flags.General_Mode = false;
    f.Fit_Name = "RMS";

    // The default criterion's heading and value are bold from the start.
    port.setBold("lblQTOrizsa(2)", true);
    port.setBold("lblRMS", true);

    o.Bar_Width = 2;
    d.mixture.Comp_Number = 2;
    d.flags.Pasted_Flag = false;

    d.calibration.Lambda_D = kLambdaD;
    d.calibration.U_Iso_Ratio = kUIsoRatio;
    d.calibration.U235_Sigma = kU235Sigma;

    d.files.Dlg_File_Name = "Untitled";
    d.files.Data_File_Name = "Untitled.dat";
    f.Simplex_Step = 0.5;

    port.setVisible("frmStart", true);
}

// For example, "C:\data\x.apa" gives "x.apa".
void GetDataFileName(QtoData& d) { d.files.Data_File_Name = nameAfterLastSeparator(d.files.Dlg_File_Name); }

}  // namespace Qto_DATA

StartOutcome startWithDefaultSettings(QtoData& d, QtoWindowPort& port) {
    // ReadSettingFile has already shown its refusal message, so the start window only stays open.
    if (!Qto_DATA::ReadSettingFile(d, port)) return StartOutcome::StayOpen;
    // The name is set only after the file was read.
    d.files.Set_File_Name = "SV-BASE.SET";
    port.setVisible("frmQTO", true);
    return StartOutcome::MainWindowShown;
}

StartOutcome startWithSettingsFrom(QtoData& d, QtoWindowPort& port, const std::string& chosenPath) {
    if (chosenPath.empty()) return StartOutcome::StayOpen;  // the dialog was cancelled
    // ReadSettingFileFrom shows frmQTO itself on success, so no setVisible call is needed here.
    if (!Qto_DATA::ReadSettingFileFrom(d, port, chosenPath)) return StartOutcome::StayOpen;
    d.files.Dlg_File_Name = chosenPath;
    return StartOutcome::MainWindowShown;
}

// No settings file is read; General_Mode alone marks this start.
StartOutcome startInGeneralMode(QtoData& d, QtoWindowPort& port) {
    d.flags.General_Mode = true;
    port.setVisible("frmQTO", true);
    return StartOutcome::MainWindowShown;
}

FileDialogRequest settingsDialog(const QtoData& d) {
    // 2 is the filter preselected in the dialog, counted from 1.
    return {kSettingsFilter, 2, d.files.App_Path};
}

}  // namespace ft::qto
