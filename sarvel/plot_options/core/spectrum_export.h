#pragma once
// "Export Spectrum" of frmSpectOptions: the Save dialog it asks for (the data file's
// name with "spe" for its last three characters, the spectrum filter preselected, the
// default folder) and the writing of the chosen file.
#include <optional>
#include <string>

#include "grain_tools/core/file_filters.h"
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/main_window/core/command_host.h"

namespace ft::frmSpectOptions {

// Nothing when no name can be formed (a data-file name shorter than three characters):
// the command then ends with the window open.
std::optional<FileDialogRequest> exportRecipe(const Adatok1& d);

// The chosen path becomes Dlg_File_Name and the file is written (atomically, asking
// before it replaces a file; the writer reports its own failures). Returns whether it
// was written.
bool exportTo(Adatok1& d, MainWindowPort& main, const std::string& path);

}  // namespace ft::frmSpectOptions
