#pragma once
// The grain grid's store as the sample editors of both programs keep it, and its
// counting: the grain rows run from row 1 down to the first row whose Ni or area is 0
// (or empty), at most 300 rows.
#include <array>
#include <string>

#include "platform/core/value.h"

namespace ft {

inline constexpr int kGridRows = 300;       // grain rows 1..300; row 0 is the heading row
inline constexpr int kGridColumns = 15;     // store columns 0..14; the grid uses 1..13
inline constexpr int kGridLastColumn = 13;  // Comment

// Store columns of the first program's grid (the second program's general editor
// counts its own columns 1..3 the same way).
inline constexpr int kColNs = 1;
inline constexpr int kColNi = 2;
inline constexpr int kColArea = 3;
inline constexpr int kColSelected = 8;
inline constexpr int kColShape = 9;

// What a column takes: counts and area (1..3), measured values (4..7), one-letter codes
// (8..11) and free texts (12, 13).
enum class CellKind { Count, Measured, Code, Text };
CellKind columnKind(int column);
inline bool isNumericColumn(int column) { return column >= 1 && column <= 7; }

// The grid's content outlives the editor window. A cell holds a text or a number.
struct Editor_Grid_State {
    std::array<std::array<Value, kGridRows + 1>, kGridColumns> Grid_Cells{};  // [column][row]
    short N_Rows = 0;
    Value Grid_Sum_Ns;  // empty once the sample is closed
    Value Grid_Sum_Ni;
};

// A cell's text as a number: the leading number with a dot, 0 when there is none.
double cellValue(const std::string& text);
// A number as a cell shows it: shortest form with a dot, "" for 0.
std::string cellText(double value);

// Counts the grain rows and sums Ns and Ni over them (the explicit recount after a paste
// or a deletion).
void recountRows(Editor_Grid_State& store);
// Sums Ns and Ni over rows 1..N_Rows without recounting.
void sumRows(Editor_Grid_State& store);

// Commits the current cell and counts: a numeric cell (1..7) whose value is 0 is
// emptied and its value goes into the store as a number; a code or text cell (8..13)
// goes into the store as its text, unchanged, so a commit never loses a mark or a
// comment. In column Ni or A the rows are counted anew; the sums always.
void CountColumns(Editor_Grid_State& store, int column, int row, std::string& cellTextInGrid);

}  // namespace ft
