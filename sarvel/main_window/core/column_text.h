#pragma once
// Text lines built the way a line printer places items at character columns: items
// follow one another without separators; a number takes one position for its sign
// (a blank when positive) and one trailing blank; a text goes unchanged. Columns
// count from 1; going to a column the print position has already passed continues
// at that column of the next line.
#include <string>
#include <vector>

namespace ft {

class ColumnText {
public:
    // Moves the print position to the column (below 1 counts as 1).
    void tab(int column);
    // A text item, unchanged.
    void text(const std::string& s);
    // A number item from its number text ("12", "-0.5"): sign position, digits, blank.
    void number(const std::string& numberText);
    // Right-aligned at edge E: a number of text length L goes to column E - L (its last
    // digit in column E), a text of length L to column E - L (its last character in
    // column E - 1).
    void numberRightAt(const std::string& numberText, int edge);
    void textRightAt(const std::string& s, int edge);
    // Ends the line.
    void newLine();

    // The lines so far; an unfinished line counts as a line.
    std::vector<std::string> lines() const;
    // The column where the next item would start.
    int column() const { return column_; }

private:
    void put(const std::string& s);

    std::vector<std::string> done_;
    std::string current_;
    int column_ = 1;
    bool started_ = false;
};

// Characters of a UTF-8 text (one column each).
int textColumns(const std::string& utf8);

}  // namespace ft
