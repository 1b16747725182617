/*
 * Builds the open and import dialog requests from the data set's mode and working folder, and
 * hands a chosen path to the reader that fits it. Each request carries a filter string, the
 * preselected filter and the start folder. After the dialog, the caller passes the path to
 * openChosenFile or importChosenGrainAgeFile. Both of these return false for an empty path without
 * reading anything.
 */
#include "qualto/windows/core/file_menu.h"

#include "grain_tools/core/file_filters.h"
#include "qualto/data/core/close_all.h"
#include "qualto/data/core/csv_reader.h"
#include "qualto/data/core/grain_age_reader.h"
#include "qualto/data/core/sample_reader.h"

namespace ft::qto {

FileDialogRequest openDialog(const QtoData& d) {
    // The general mode preselects filter 1, the comma-separated files. Every other mode preselects
    // filter 2 of the mineral filter string.
    if (d.flags.General_Mode)
        return {"Text files /COMMA DELIMITED/ (*.csv)|*.csv|All Files (*.*)|*.*", 1, d.files.Default_Path};
    return {kMineralFilter, 2, d.files.Default_Path};
}

FileDialogRequest importDialog(const QtoData& d, int index) {
    // Any index other than 1, 2 or 3 falls to the default case, which returns an empty request.
    switch (index) {
    case 1: return {"All Files (*.*)|*.*|Grain Age Files (*.age)|*.age", 2, d.files.Default_Path};
    case 2: return {kYaleFilter, 2, d.files.Default_Path};
    case 3: return {kTextFilter, 2, d.files.Default_Path};
    default: return {};
    }
}

bool openChosenFile(QtoData& d, QtoWindowPort& port, const std::string& chosenPath) {
    if (chosenPath.empty()) return false;
    return d.flags.General_Mode ? Qto_DATA::ReadCsvFile(d, port, chosenPath)
                                : Qto_DATA::OpenDataFile(d, port, chosenPath);
}

bool importChosenGrainAgeFile(QtoData& d, QtoWindowPort& port, const std::string& chosenPath) {
    if (chosenPath.empty()) return false;
    return Qto_DATA::ImportGrainAgeFile(d, port, chosenPath);
}

void closeDataSet(QtoData& d, QtoWindowPort& port) {
    d.files.Dlg_File_Name = "Untitled";
    Qto_DATA::CloseAll(d, port);
}

}  // namespace ft::qto
