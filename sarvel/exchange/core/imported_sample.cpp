/*
 * Helpers every importer uses once its file is parsed. They copy the grains into the grain record,
 * show the shared load-error message, detect an already-loaded file by the main window's caption,
 * and set the menus and caption of the new sample.
 */
#include "sarvel/exchange/core/imported_sample.h"

#include "sarvel/sample/core/file_messages.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/sample/core/read_grains.h"

namespace ft {

void takeImportedGrains(Grain_Record& g, const std::vector<ImportedGrain>& grains) {
    const int n = static_cast<int>(grains.size());
    // Grain slots are 1-based, so slot i takes the vector's element i - 1.
    for (int i = 1; i <= n; ++i) {
        const ImportedGrain& d = grains[static_cast<std::size_t>(i - 1)];
        DataFileGrain row;
        row.Ns = d.Ns;
        row.Ni = d.Ni;
        row.Area = d.Area;
        adoptCountRow(g, i, row, false);  // the imported formats have no optional parameters
    }
    g.N_Crystals = n;
    g.N_Accepted = n;
}

bool reportImportFailure(MainWindowPort& port, const std::string& path) {
    port.message(exclamation(loadErrorText(path), std::string(kProgramTitle)));
    return false;
}

bool isLoadedFile(const MainWindowPort& port, const std::string& path) {
    // This text must stay identical to the caption set in showImportedSample, or a loaded file is
    // not recognised.
    return port.caption("frmMain") == "SARVEL : " + path;
}

void showImportedSample(MainWindowPort& port, const std::string& path, bool withExports) {
    (withExports ? menus::macTrackSample() : menus::importedSample()).applyTo(port);
    port.setEnabled("frmZeta.cmdActual", true);
    port.setCaption("frmMain", "SARVEL : " + path);
}

}  // namespace ft
