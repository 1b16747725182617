#pragma once
// A block of cells as a spreadsheet puts it on the clipboard: rows ended by CR LF, LF
// or CR (the last row may lack its end), cells separated by TABs.
#include <string_view>
#include <vector>

namespace ft {

// The rows of the text; a line end at the very end adds no row.
std::vector<std::string_view> clipboardRows(std::string_view text);
// The cells of one row: one more than its TABs.
std::vector<std::string_view> tabCells(std::string_view row);

}  // namespace ft
