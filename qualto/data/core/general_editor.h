#pragma once
// Qualto's general data editor without its window: a grid of comment, value and error
// per row over the data set of values with errors. OK takes the rows over as they
// stand (no calibration, no age computation) and ends the load anew.
#include <optional>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "qualto/data/core/sample_editor.h"
#include "grain_tools/core/grid_editing.h"

namespace ft::qto {

// The general editor's columns in the shared grid store.
inline constexpr int kColComment = 1, kColValue = 2, kColError = 3;

inline constexpr const char* kTwoRowsMessage = "Two crystal data necessary to calculate and plot!";

// Loading: with nothing loaded ("Untitled") the three columns of every row are
// emptied; rows 1..N_Crystals take comment, value and error of the data set, every row
// below them is emptied; the rows are counted; the current cell ends at row 1,
// column 1.
void loadGeneralEditorGrid(const QtoData& d, GridEditor& grid);

// The rows OK takes: the run from row 1 of rows whose error cell is not empty; a value
// or an error of 0 (shown "0") does not end it.
int generalRowCount(const GridEditor& grid);

// A key in the grid: the shared cell editor, but a cell the cursor only passes keeps
// its text, and the rows are counted by the rule above.
void generalKeyDown(GridEditor& grid, GridStroke stroke);

// "Row 3 has the value 0." or "Rows 3, 7 have the value 0."; "" when none has.
std::string zeroValueWarning(const GridEditor& grid, int rows);

namespace frmDATA_GENERAL {

// OK: fewer than two rows are refused with the message and the window stays open;
// otherwise a value of 0 is pointed out, the rows become the data set's values,
// errors and comments (none rejected) and the load ends anew in the main window.
// Returns whether the window is to close.
bool cmdOK_Click(QtoData& d, QtoWindowPort& main, ControlPort& editor, GridEditor& grid);

}  // namespace frmDATA_GENERAL

}  // namespace ft::qto
