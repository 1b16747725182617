#include "grain_tools/core/clipboard_text.h"

namespace ft {

std::vector<std::string_view> clipboardRows(std::string_view text) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        rows.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) rows.push_back(text.substr(start));  // a last row without its end
    return rows;
}

std::vector<std::string_view> tabCells(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= row.size(); ++i) {
        if (i == row.size() || row[i] == '\t') {
            cells.push_back(row.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

}  // namespace ft
