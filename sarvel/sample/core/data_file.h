#pragma once
// Reading and writing the sample data file as the File menu, the sample editor and
// the second-file window do it: the model, the main window's menus and captions.
// Neither procedure recalculates: after a successful read the caller runs
// ADATOK1::CalcBasicValues.
//
// Both take the path the file dialog gave; the data-file name is cut from
// Dlg_File_Name, which the caller sets to the same path.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::ADATOK1 {

// Loads the file as the current sample. Returns true when it was read (run the
// recalculation), false when nothing changed: the file is the one the main window's
// caption names already, or it could not be read (the load error was shown and the
// model is as it was before).
bool OpenDataFile(Adatok1& a, MainWindowPort& port, const std::string& path);

// A file of the selected grains alone needs at least one: readers refuse a sample
// without grains.
inline constexpr const char* kNoSelectedGrainText =
    "Every crystal is deselected: a file of the selected crystals would hold no data and could not be opened. "
    "Select at least one crystal, please.";
// The grains 1..N_Crystals not marked rejected.
int acceptedGrainCount(const Adatok1& a);

// Writes the sample (with Save_Selected only the accepted grains, then clears it;
// with no accepted grain it refuses with kNoSelectedGrainText and writes nothing).
// Asks before replacing an existing file; writes atomically. Returns whether the
// file was written; on failure the save error was shown, the old file is untouched
// and the model (Data_Changed, Save_Selected ...) is as it was.
bool SaveDataFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ft::ADATOK1
