/*
 * Shared steps of each export save: ask before overwriting, write the composed text as
 * Windows-1252 in one atomic write, then take the data name again from the dialog's last path.
 */
#include "sarvel/exchange/core/export_file.h"

#include "sarvel/exchange/core/print_form.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"

namespace ft {

bool writeExportFile(MainWindowPort& port, const std::string& path, const std::optional<std::string>& content,
                     const std::string& failureText) {
    // A declined overwrite returns before the content is checked, so no failure message is shown
    // then.
    if (fileExists(path) && port.message(overwriteQuestion()) != MsgAnswer::Yes) return false;
    if (!content || !writeFileAtomically(path, toWindows1252(*content)).ok) {
        port.message(exclamation(failureText));
        return false;
    }
    return true;
}

void takeDataNameFromDialog(Adatok1& a, MainWindowPort& port) {
    a.files.Data_File_Name = nameAfterLastSeparator(a.files.Dlg_File_Name);
    port.setCaption("lblWhat(0)", a.files.Data_File_Name);
}

}  // namespace ft
