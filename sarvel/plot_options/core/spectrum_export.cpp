/*
 * Prepares the Save dialog request for exporting the age spectrum, with a default name derived
 * from the data file, and writes the chosen file. The chosen path is recorded in the state before
 * the writer runs.
 */
#include "sarvel/plot_options/core/spectrum_export.h"

#include "sarvel/exchange/core/age_spectrum_file.h"
#include "sarvel/main_window/core/file_menu.h"

namespace ft::frmSpectOptions {

std::optional<FileDialogRequest> exportRecipe(const Adatok1& d) {
    const std::optional<std::string> name = defaultSaveName(d.files.Data_File_Name, "spe");
    if (!name) return std::nullopt;
    return FileDialogRequest{
        .filter = kSpectrumFilter, .filterIndex = 2, .initDir = d.files.Default_Path, .fileName = *name, .save = true};
}

bool exportTo(Adatok1& d, MainWindowPort& main, const std::string& path) {
    d.files.Dlg_File_Name = path;
    return ADATOK1::SaveAgeSpectrumFile(d, main, path);
}

}  // namespace ft::frmSpectOptions
