#pragma once
// The File menu with its Import and Export submenus, and Edit > Edit Data: each
// command fills the shared file dialog with its recipe, hands the chosen path to a
// reader or writer, or opens the window that carries on.
#include <optional>
#include <string>

#include "grain_tools/core/file_filters.h"
#include "sarvel/main_window/core/command_host.h"

namespace ft {

// What a menu command works with.
struct MenuContext {
    Adatok1& state;
    MainWindowPort& port;
    CommandHost& host;
    const ModuleProcedures& modules;
};

inline constexpr const char* kAftInvNeedsLengths =
    "The export to AFTInv file need also track length data. Load a length file and start the export again.";

// The dialogs of the Open commands (O1 data file, O2 grain-age file, O3 Vasrad, O4
// Binomfit, O5 MacTrack) and of the exports (S2 grain-age, S3 spectrum, S4 DXF,
// S5 AFTSolve, S6 Binomfit). Every one starts in Default_Path.
enum class DialogRecipe { O1, O2, O3, O4, O5, S2, S3, S4, S5, S6 };

// The data-file name without its last three characters, followed by the extension
// ("Untitled.dat" + "apa" = "Untitled.apa"); nothing when the name is shorter than
// three characters.
std::optional<std::string> defaultSaveName(const std::string& dataFileName, const std::string& ext);

// The recipe as the dialog is to be shown; nothing when its default save name cannot
// be formed (the command then ends).
std::optional<FileDialogRequest> recipeFor(DialogRecipe which, const Adatok1& state);

// The menu handlers, by the index of the clicked item. Separators, items that open a
// submenu and unknown indexes do nothing. A run-time failure ends a command silently.
void mnuFileItem_Click(MenuContext& c, int index);
void mnuImportItem_Click(MenuContext& c, int index);
void mnuExportItem_Click(MenuContext& c, int index);
void mnuInput_Click(MenuContext& c);

// File > Close: asks about unsaved changes, then closes the sample.
void closeSequence(MenuContext& c);
// File > Save As: the second-file window for combined data, the editor's
// save-selected mode when grains are rejected, otherwise the dialog and the writer.
void saveAsSequence(MenuContext& c);

}  // namespace ft
