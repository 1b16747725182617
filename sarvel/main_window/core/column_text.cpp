/*
 * Builds printer-style lines by tracking the current column as items are appended; tab, the
 * right-aligned helpers and newLine all work through put and that count.
 */
#include "sarvel/main_window/core/column_text.h"

namespace ft {

int textColumns(const std::string& utf8) {
    int n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;  // continuation bytes take no column
    return n;
}

void ColumnText::put(const std::string& s) {
    current_ += s;
    column_ += textColumns(s);
    started_ = true;
}

void ColumnText::tab(int column) {
    if (column < 1) column = 1;
    // Going back ends the line, and padding starts again from column 1.
    if (column_ > column) newLine();
    // Marked as started so that a line reached only by tabbing still counts in lines().
    started_ = true;
    if (column > column_) put(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void ColumnText::text(const std::string& s) { put(s); }

void ColumnText::number(const std::string& numberText) {
    const bool negative = !numberText.empty() && numberText.front() == '-';
    // "12" becomes " 12 ", four columns.
    put((negative ? "" : " ") + numberText + " ");
}

void ColumnText::numberRightAt(const std::string& numberText, int edge) {
    // For "12" at edge 15: tab(13), then " 12 " puts the 2 in column 15.
    tab(edge - textColumns(numberText));
    number(numberText);
}

void ColumnText::textRightAt(const std::string& s, int edge) {
    tab(edge - textColumns(s));
    text(s);
}

void ColumnText::newLine() {
    done_.push_back(current_);
    current_.clear();
    column_ = 1;
    started_ = false;
}

std::vector<std::string> ColumnText::lines() const {
    std::vector<std::string> out = done_;
    if (started_) out.push_back(current_);
    return out;
}

}  // namespace ft
