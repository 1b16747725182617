#pragma once
// The clipboard grain table: three TAB-separated columns Ns, Ni and area as a
// spreadsheet copies them, one grain per line. Lines may end in CR LF, LF or CR; the
// last line may lack its line end. Every row needs a non-zero Ni and area, since the
// editor counts rows only up to the first without them. Anything else is refused whole:
// nothing is pasted.
#include <string>
#include <string_view>
#include <vector>

#include "grain_tools/core/editor_grid.h"

namespace ft {

enum class PasteStatus {
    Pasted,
    NoNumbers,     // empty, or not beginning with a number
    WrongColumns,  // the first line has not three fields
    BadRows,       // an Ni or area zero or not numeric, a line of another width
    TooManyRows,   // more lines than the grid has rows
};

struct PastedRow {
    double ns = 0, ni = 0, area = 0;
};

struct PasteResult {
    PasteStatus status = PasteStatus::NoNumbers;
    std::vector<PastedRow> rows;  // only when pasted
    std::string message;          // the refusal's text (exclamation icon, empty title)
};

inline constexpr const char* kNoNumericDataMessage = "There are no numeric data on the clipboard.";
inline constexpr const char* kBadRowsMessage =
    "One or more of the 'Ni' or 'Area' values are zero or not numeric! These columns must be continuous! "
    "Check the selection and paste again only numeric data, please.";
inline constexpr const char* kTooManyRowsMessage =
    "You have copied more than 300 rows to the clipboard. The data grid takes at most 300 crystals, thus the data "
    "are not pasted in this program. Repeat the copy with at most 300 rows, please.";
std::string wrongColumnsMessage(int columns);

PasteResult parseGrainTable(std::string_view text);

// Fills rows 1.. of the store (columns 1 to 3, as numbers) and of the grid texts and
// counts the rows explicitly, whatever cell is current. The caller empties the grid
// first.
class GridEditor;
void pasteRows(GridEditor& editor, const std::vector<PastedRow>& rows);

}  // namespace ft
