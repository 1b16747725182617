#pragma once
// Start-up of Qualto and the start window's three choices: Sarvel's settings file
// from the program folder ("default"), a chosen settings file ("user defined"), or the
// general mode, which reads no settings ("General application, no preferences needed").
#include <string>

#include "platform/core/file_dialog_request.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Physical constants of the age equations.
inline constexpr double kLambdaD = 1.55125e-10;  // total decay constant of U-238, 1/year
inline constexpr double kUIsoRatio = 0.0072527;  // U-235 / U-238
inline constexpr double kU235Sigma = 5.802e-22;  // thermal-neutron fission cross-section, cm2

namespace Qto_DATA {

// The program-wide state before any window is used: program folder, the fit and
// display defaults, the physical constants and the "Untitled" names; the RMS
// criterion's labels bold; the start window shown. Settings get no values here.
void Main(QtoData& d, QtoWindowPort& port, const std::string& programFolder);

// Data_File_Name from Dlg_File_Name: the text after its last '\' or '/'.
void GetDataFileName(QtoData& d);

}  // namespace Qto_DATA

// What the start window does after a button: stay open for another choice (a settings
// file that could not be read, a cancelled dialog), or close, the main window shown.
enum class StartOutcome { StayOpen, MainWindowShown };

// "default": sv-base.set of the program folder.
StartOutcome startWithDefaultSettings(QtoData& d, QtoWindowPort& port);
// "user defined": the file chosen in the dialog; "" when it was cancelled.
StartOutcome startWithSettingsFrom(QtoData& d, QtoWindowPort& port, const std::string& chosenPath);
// "General application, no preferences needed": the general mode, no settings.
StartOutcome startInGeneralMode(QtoData& d, QtoWindowPort& port);

// The start window's settings dialog: filter, the filter preselected (from 1) and
// the start folder.
FileDialogRequest settingsDialog(const QtoData& d);

}  // namespace ft::qto
