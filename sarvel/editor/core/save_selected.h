#pragma once
// The editor's save-selected mode: only the accepted grains go into a new file, under
// text records the user may rewrite; the sample in memory stays whole.
#include <functional>
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "grain_tools/core/editor_fields.h"

namespace ft {

enum class SaveSelectedOutcome {
    Written,     // the file holds the accepted grains; the editor unloads
    NotWritten,  // "Overwrite existing file?" answered No, or the writer failed; the editor unloads
    Cancelled,   // the file dialog was cancelled: the error message; the editor stays open
    Refused,     // no grain is accepted: nothing to write; the editor stays open
};

// The file dialog: the proposed file name and the start folder; nothing when cancelled.
using SaveDialog = std::function<std::optional<std::string>(const std::string& fileName, const std::string& initDir)>;

inline constexpr const char* kSelectedSaveError = "Error encountered while trying to save the 'selected' file, please retry.";
inline constexpr const char* kSelectedSaveTitle = "SARVEL ";

// cmdSave2: stores boxes 0..3 into the header, asks for the file ("selected." and the
// mineral's extension in the working folder) and writes the accepted grains. The
// selected-only form holds only for this save: Save_Selected is False afterwards
// whatever happened, and after a written file Data_Changed stays True, since memory
// still holds grains the file does not.
SaveSelectedOutcome cmdSave2_Click(Adatok1& a, MainWindowPort& port, const EditorFields& f, const SaveDialog& dialog);

}  // namespace ft
