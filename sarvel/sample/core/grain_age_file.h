#pragma once
// Export and import of grain-age files (a sample, or the composite of several).
// Appending a grain-age file behind a loaded sample reads the same format through
// readsAsGrainAgeFile (grain_age_format.h).
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::ADATOK1 {

// Writes the loaded sample (Data_State 0 to 3) or composite (6). In states 5, 7, 8
// and 9 (appended data not yet made a composite) it writes nothing and says so.
// Asks before replacing an existing file; writes atomically; on failure shows the
// save error and leaves the old file untouched. Changes nothing in the model except,
// for a composite, the data-file name (cut from Dlg_File_Name). Returns whether the
// file was written.
bool SaveGrainAgeFile(Adatok1& a, MainWindowPort& port, const std::string& path);

// Opens a grain-age or composite file as the current sample; expects the model as
// closing left it. A sample file is recalculated from its counts (CalcBasicValues,
// which runs the whole chain); a composite keeps its stored ages and is redrawn.
// On a read error (or a file without grains) it shows the load error, changes
// nothing and returns false. The data-file name is cut from Dlg_File_Name.
bool ImportGrainAgeFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ft::ADATOK1
