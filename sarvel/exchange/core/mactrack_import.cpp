/*
 * Imports a text grain table as the current sample. The whole file is read and parsed into a
 * separate structure first, and only then copied into the calibration, grains and file names, so a
 * read or parse failure leaves the sample unchanged. After the copy, the menus and caption are set
 * and a message lists what the user still has to enter.
 */
#include "sarvel/exchange/core/mactrack_import.h"

#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"

namespace ft {

bool parseMacTrack(std::string content, MacTrackFileContent& out) {
    const ParseStatus status = parseMacTrackFile(std::move(content), out, kMaxGrains);
    // A NoGrain refusal is accepted, so a file without grain rows imports as a sample with zero
    // grains.
    return status.ok() || status.fault == ParseFault::NoGrain;
}

std::string macTrackMessage() {
    return "  - The description of the sample,\r"
           "   - the type of the U-glass used and\r"
           "   - the code of irradiation\r"
           "have not extracted from the MACTRACK-type data file!\r"
           "\r"
           "You have to specify these values in the next window.\r"
           "\r"
           "After it check the zeta, please. Do not forget to save it.\r"
           "\r"
           "If the irradiation code is missing from the roll-down list stop the import process, close the "
           "(invisible, but loaded) data file and update the list of irradiations. A new irradiation (and "
           "the Nd value of it) can be added to the list in the 'Settings' menu. After it start the import "
           "of the MACTRACK data file again.";
}

namespace ADATOK1 {

bool ImportMacTrackFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // Importing the file the caption already names returns silently, without the load message.
    if (isLoadedFile(port, path)) return false;
    std::string content;
    MacTrackFileContent f;
    if (!readWholeFile(path, content) || !parseMacTrack(std::move(content), f))
        return reportImportFailure(port, path);

    Calibration_Record& c = a.calibration;
    // The mineral name is replaced only when the file gives one; otherwise the name already in the
    // calibration stays.
    if (f.mineralName) c.Mineral_Name = *f.mineralName;
    takeImportedGrains(a.grains, f.grains);
    c.Grid_Area = f.Grid_Area;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Rho_D = f.Rho_D;
    a.files.Data_File_Name = nameAfterLastSeparator(path);
    a.composite.Comp_File_Count = 1;
    a.flags.Data_State = dataState::kSample;
    // Each label is 1 + index / 1000, so grain 1 gets 1.001 and grain 25 gets 1.025.
    for (int i = 1; i <= a.grains.N_Crystals; ++i) a.grains.Gr_Label[i] = 1 + i / 1000.0;
    // The index is taken from the final Mineral_Name, so this must come after the copy above.
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);

    showImportedSample(port, path, true);
    port.message(exclamation(macTrackMessage(), std::string()));
    a.flags.Edit_Request = true;
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
