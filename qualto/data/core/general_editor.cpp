/*
 * Moves a data set of comments, values and errors between the state and the general editor's grid.
 * loadGeneralEditorGrid fills the grid. generalKeyDown wraps the shared cell editor and recounts
 * the rows after each key. cmdOK_Click builds a new state from the counted rows and hands it to
 * endOfLoad as ages. The row count always comes from generalRowCount, which stops at the first
 * blank error cell.
 */
#include "qualto/data/core/general_editor.h"

#include <algorithm>

#include "qualto/data/core/end_of_load.h"
#include "platform/core/message.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

// Every value and error shows as read, a 0 too: an empty cell would end the rows.
std::string numberText(double v) { return Value(v).toText(); }

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Keeps N_Rows and the store's sums in step with the visible grid after every load, key and OK.
void countGeneralRows(GridEditor& grid) {
    Editor_Grid_State& s = grid.store();
    s.N_Rows = static_cast<short>(generalRowCount(grid));
    sumRows(s);
}

}  // namespace

void loadGeneralEditorGrid(const QtoData& d, GridEditor& grid) {
    Editor_Grid_State& s = grid.store();
    // A data set larger than the grid shows only its first kGridRows rows.
    const int n = std::clamp(d.ages.N_Crystals, 0, kGridRows);
    // Rows below the data are emptied in the store and on screen, so rows of an earlier load do
    // not extend the run counted by generalRowCount.
    for (int i = n + 1; i <= kGridRows; ++i)
        for (int c = kColComment; c <= kColError; ++c) {
            s.Grid_Cells[c][i] = Value();
            grid.setText(c, i, "");
        }
    for (int i = 1; i <= n; ++i) {
        const std::string comment = d.grains.Gr_Comment[i].toText();
        s.Grid_Cells[kColComment][i] = Value(comment);
        // The plot copies are shown, not Gr_Age; in the general mode the two are loaded with the
        // same values.
        s.Grid_Cells[kColValue][i] = d.ages.Stat_Age[i];
        s.Grid_Cells[kColError][i] = d.ages.Stat_Age_Err[i];
        grid.setText(kColComment, i, comment);
        grid.setText(kColValue, i, numberText(d.ages.Stat_Age[i]));
        grid.setText(kColError, i, numberText(d.ages.Stat_Age_Err[i]));
    }
    countGeneralRows(grid);
    grid.setCurrent(1, kColComment);
    (void)grid.takeChangedCells();
}

// Counts from row 1 up to the first row whose error cell is blank. With errors in rows 1, 2 and 4,
// the count is 2.
int generalRowCount(const GridEditor& grid) {
    int n = 0;
    while (n < kGridRows && !isBlank(grid.text(kColError, n + 1))) ++n;
    return n;
}

void generalKeyDown(GridEditor& grid, GridStroke stroke) {
    // The shared grid rewrites a count cell as its number when the cursor leaves it,
    // which would empty a 0 and a comment that were never typed into.
    const int row = grid.row(), column = grid.column();
    // The key is treated as a plain cursor move only when no cell edit was open before it and none
    // is open after it.
    const bool untouched = !grid.editOpen();
    const std::string before = grid.text(column, row);
    grid.keyDown(stroke);
    // Only in that case is the cell's old text written back.
    if (untouched && !grid.editOpen() && grid.text(column, row) != before) grid.setText(column, row, before);
    countGeneralRows(grid);
}

// With rows 3 and 7 reading 0 the text is "Rows 3, 7 have the value 0. An empty value is taken as
// 0."; with one such row, "Row" and "has" are used.
std::string zeroValueWarning(const GridEditor& grid, int rows) {
    std::string list;
    int count = 0;
    for (int i = 1; i <= rows; ++i)
        if (textToNumber(grid.text(kColValue, i)) == 0) {
            list += (count++ ? ", " : "") + std::to_string(i);
        }
    if (count == 0) return "";
    return (count == 1 ? "Row " + list + " has the value 0." : "Rows " + list + " have the value 0.") +
           " An empty value is taken as 0.";
}

namespace frmDATA_GENERAL {

bool cmdOK_Click(QtoData& d, QtoWindowPort& main, ControlPort& editor, GridEditor& grid) {
    // An open cell edit is committed first, so the count and the values include it.
    if (grid.editOpen()) grid.countColumns();  // the cell being typed goes into the store
    countGeneralRows(grid);
    const int n = grid.store().N_Rows;
    if (n < 2) {
        editor.message(exclamation(kTwoRowsMessage, std::string()));
        return false;
    }
    // The zero-value warning is only a message: OK goes on and the rows are still taken.
    if (const std::string w = zeroValueWarning(grid, n); !w.empty()) editor.message(exclamation(w, std::string()));

    // Starts from a copy of the live state, not from an empty one, so the header, calibration and
    // file names carry over.
    QtoData s = d;
    Grain_Age_Set& a = s.ages;
    // Every slot up to kMaxGrains is rewritten, and slots past n are zeroed, so no grains from an
    // earlier, longer data set remain.
    for (int i = 1; i <= kMaxGrains; ++i) {
        const bool row = i <= n;
        const double value = row ? textToNumber(grid.text(kColValue, i)) : 0.0;
        const double error = row ? textToNumber(grid.text(kColError, i)) : 0.0;
        a.Gr_Age[i] = value;
        a.Gr_Age_Err[i] = error;
        a.Stat_Age[i] = value;
        a.Stat_Age_Err[i] = error;
        a.Reject_Flag[i] = 0;
        s.grains.Gr_Comment[i] = row ? Value(grid.text(kColComment, i)) : Value(std::string());
        s.grains.Gr_Label[i] = row ? 1 + i / 1000.0 : 0.0;
    }
    a.N_Crystals = n;
    a.N_Accepted = n;
    s.flags.Data_State = kDataSetLoaded;
    // The load keeps the current dialog file name as its path.
    return endOfLoad(d, main, std::move(s), LoadedData::Ages, d.files.Dlg_File_Name);
}

}  // namespace frmDATA_GENERAL

}  // namespace ft::qto
