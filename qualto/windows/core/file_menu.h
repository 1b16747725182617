#pragma once
// File > Open, File > Close and the Import items of the main window without widgets:
// the open dialog each uses (filter, preselected filter, start folder) and what follows
// the dialog. A cancelled dialog gives "" and reads nothing, silently.
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "qualto/data/core/startup.h"

namespace ft::qto {

// File > Open: the comma-separated files in the general mode, Sarvel's sample files
// otherwise. Both start in the settings' working folder (empty in the general mode:
// the current folder).
FileDialogRequest openDialog(const QtoData& d);
// Import items 1 (grain-age file), 2 (Yale/BINOMFIT file), 3 (MacTrack file).
FileDialogRequest importDialog(const QtoData& d, int index);

// After the Open dialog: the reader of the mode, which takes the path as Dlg_File_Name
// once the data set is loaded (a refused file changes nothing). Returns whether a data
// set was loaded.
bool openChosenFile(QtoData& d, QtoWindowPort& port, const std::string& chosenPath);
// After the Import > Grain-Age file dialog.
bool importChosenGrainAgeFile(QtoData& d, QtoWindowPort& port, const std::string& chosenPath);
// File > Close: Dlg_File_Name = "Untitled", then CloseAll.
void closeDataSet(QtoData& d, QtoWindowPort& port);

}  // namespace ft::qto
