/*
 * Writes only the accepted grains of the sample to a new file picked through the injected dialog.
 * The four text records are stored into the header first, so they persist even when the save is
 * refused or cancelled. Save_Selected is raised only around the SaveDataFile call, so the writer
 * applies the selected-only form to that one write.
 */
#include "sarvel/editor/core/save_selected.h"

#include "sarvel/sample/core/data_file.h"

namespace ft {

SaveSelectedOutcome cmdSave2_Click(Adatok1& a, MainWindowPort& port, const EditorFields& f, const SaveDialog& dialog) {
    Sample_Header& h = a.header;
    h.Locality = f.txtInp[kBoxLocality];
    h.Sample_Code = f.txtInp[kBoxSampleCode];
    h.Stratigraphy = f.txtInp[kBoxStratigraphy];
    h.Petrography = f.txtInp[kBoxPetrography];
    a.flags.Save_Selected = false;
    // The flag has already been cleared at this point, so a refusal leaves Save_Selected false.
    if (ADATOK1::acceptedGrainCount(a) < 1) {
        port.message(exclamation(ADATOK1::kNoSelectedGrainText, std::string()));
        return SaveSelectedOutcome::Refused;
    }
    // The proposed name is "selected." followed by the sample's File_Ext, and the dialog starts in
    // Default_Path.
    const std::optional<std::string> path = dialog("selected." + a.files.File_Ext, a.files.Default_Path);
    if (!path) {
        port.message(exclamation(kSelectedSaveError, std::string(kSelectedSaveTitle)));
        return SaveSelectedOutcome::Cancelled;
    }
    a.files.Dlg_File_Name = *path;
    a.flags.Save_Selected = true;
    const bool written = ADATOK1::SaveDataFile(a, port, *path);
    // The flag is cleared whether or not the writer succeeded.
    a.flags.Save_Selected = false;
    if (!written) return SaveSelectedOutcome::NotWritten;
    a.flags.Data_Changed = true;
    return SaveSelectedOutcome::Written;
}

}  // namespace ft
