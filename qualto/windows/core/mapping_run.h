#pragma once
// The two-mean mapping as the main window runs it: the progress display, the table of
// all nodes (fitted in parallel while the calling thread shows the progress), the
// clipboard text, and what the Save dialog proposes when the user asked for a file.
#include <string>

#include "platform/core/file_dialog_request.h"
#include "qualto/fit/core/mapping_table.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Twips of the main window: where the progress display stands while the grid runs.
inline constexpr int kProgressLeft = 1080;
inline constexpr int kProgressTop = 5040;

// Runs every node of grid with the fits makeFit makes, keeps the rows in grid.Map_Table and returns
// the clipboard text. threads as for computeMapTable.
std::string runMapping(Map_Grid& grid, QtoWindowPort& port, const NodeFitFactory& makeFit, unsigned threads = 0);

// The Save dialog of a mapping run: filter, preselected filter, start folder and the
// data file's name with "csv" in place of its last three characters.
FileDialogRequest mapSaveDialog(const QtoData& d);

}  // namespace ft::qto
