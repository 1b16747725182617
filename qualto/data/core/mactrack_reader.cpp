/*
 * Imports a MacTrack grain table. It reads the whole file and parses it with the shared parser,
 * capped at kMaxMacTrackGrains; any failure shows a refusal and leaves the data set as it was. On
 * success it builds a new data set in a local copy from the old one and fills in the counts and
 * calibration. Only then does that copy replace the caller's set, after which the user is told
 * what is missing and the sample editor is opened for completion.
 */
#include "qualto/data/core/mactrack_reader.h"

#include "qualto/data/core/close_all.h"
#include "qualto/data/core/menu_states.h"
#include "qualto/data/core/startup.h"
#include "platform/core/atomic_file.h"

namespace ft::qto {

// The shared parser's status is folded into ReadStatus here, so a negative value comes back as
// Unreadable.
ReadStatus parseMacTrackFile(std::string content, MacTrackFileContent& out) {
    return readStatusOf(ft::parseMacTrackFile(std::move(content), out, kMaxMacTrackGrains));
}

// The lines are separated by carriage returns alone.
std::string macTrackImportMessage() {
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

// Built once, on the first call, by an immediately invoked lambda; every caller gets the same
// vector. The txtInp loop skips indices 4 and 8.
const std::vector<std::string>& macTrackEditorFields() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"comboIrr", "Frame1", "Frame2"};
        for (int i : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12}) n.push_back("txtInp(" + std::to_string(i) + ")");
        for (int i = 1; i <= 4; ++i) n.push_back("optMineral(" + std::to_string(i) + ")");
        for (int i = 1; i <= 7; ++i) n.push_back("optGlass(" + std::to_string(i) + ")");
        return n;
    }();
    return names;
}

// With the parser capped at 299, this reader's TooManyGrains already means 300 rows or more. The
// shared tooManyGrainsText says "more than 300", so this reader needs its own text.
std::string macTrackTooManyGrainsText(const std::string& path) {
    return "The file " + path + " holds 300 crystals or more. At most 299 crystals can be imported from a " +
           "MacTrack file; nothing was loaded.";
}

namespace Qto_DATA {

bool ImportMacTrackFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    MacTrackFileContent f;
    // A file that cannot be read is never parsed and gets the generic load message through
    // refusalText.
    const ReadStatus status =
        readWholeFile(path, content) ? parseMacTrackFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(status == ReadStatus::TooManyGrains ? macTrackTooManyGrainsText(path)
                                                                      : refusalText(status, path)));
        return false;
    }

    // All changes go to s, a fresh set derived from d. d stays untouched until the move below and
    // is still read for the mineral name.
    QtoData s = emptyDataSetFrom(d);
    Calibration_Record& c = s.calibration;
    // A title that names no mineral keeps the one the program held.
    c.Mineral_Name = f.mineralName ? *f.mineralName : d.calibration.Mineral_Name;
    takeImportedCounts(s, f.grains);
    c.Grid_Area = f.Grid_Area;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Rho_D = f.Rho_D;
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    s.flags.Data_State = kDataSetLoaded;
    // The index is looked up only after the name is settled, so a name inherited from d yields its
    // index too.
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);
    // d is replaced in one step; every refusal returns before this line, so d is only ever
    // replaced whole.
    d = std::move(s);

    port.message(exclamation(macTrackImportMessage(), std::string()));
    applyMenuSwitches(port, menuSwitches(MenuMoment::DataLoaded));
    port.setEnabled("cmdSimplex", true);
    // The sample editor with the description and calibration fields open for the user.
    for (const std::string& name : macTrackEditorFields()) port.setEnabled("frmDATA_IN." + name, true);
    // Set after the move: a flag set on d before the move would be overwritten by s's flags.
    d.flags.Edit_Request = true;
    port.setVisible("frmDATA_IN", true);
    return true;
}

}  // namespace Qto_DATA

}  // namespace ft::qto
