#include "grain_tools/core/grid_editing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/number_format.h"
#include "platform/core/windows1252.h"

namespace ft {

const char* const kDoubleQuoteMessage =
    "Do not use   \"   in these fields. The data files use this character to separate the text records.";

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whole characters of a UTF-8 text, so that a comment never keeps half a letter.
void eraseFirstCharacter(std::string& s) {
    if (s.empty()) return;
    std::size_t n = 1;
    while (n < s.size() && isContinuationByte(s[n])) ++n;
    s.erase(0, n);
}

void eraseLastCharacter(std::string& s) {
    if (s.empty()) return;
    std::size_t start = s.size() - 1;
    while (start > 0 && isContinuationByte(s[start])) --start;
    s.erase(start);
}

bool isNavigation(GridKey k) {
    switch (k) {
        case GridKey::Enter:
        case GridKey::Up:
        case GridKey::Down:
        case GridKey::Left:
        case GridKey::Right:
        case GridKey::PageUp:
        case GridKey::PageDown:
        case GridKey::Home:
        case GridKey::End:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string gridNoticeText(GridNotice notice) {
    switch (notice) {
        case GridNotice::SelectionLetter:
            return "This record is for the selection / deselection of single crystal data.\r"
                   "It can contain only the following characters:\r"
                   "\r"
                   "        Y (or empty) = selected\r"
                   "        N = not selected\r"
                   "\r"
                   "\r"
                   "        DOUBLE CLICK changes also the selection state.";
        case GridNotice::ShapeLetter:
            return "This is the crystal shape record.\r"
                   "You can type only the following characters:\r"
                   "\r"
                   "        E = euhedral\r"
                   "        S = subhedral\r"
                   "        A = ahedral\r"
                   "        R = rounded\r";
        case GridNotice::DoubleQuote:
            return kDoubleQuoteMessage;
        case GridNotice::UnstorableCharacter:
            return "This character cannot be stored in the file. Type another one, please.";
        case GridNotice::None:
            break;
    }
    return {};
}

std::pair<std::string, bool> withoutDoubleQuotes(std::string text) {
    const bool had = text.find('"') != std::string::npos;
    std::replace(text.begin(), text.end(), '"', ' ');
    return {std::move(text), had};
}

GridEditor::GridEditor(Editor_Grid_State& store) : store_(store) {}

void GridEditor::setText(int column, int row, std::string text) {
    if (column < 1 || column > kGridLastColumn || row < 1 || row > kGridRows) return;
    texts_[column][row] = std::move(text);
    markChanged(column, row);
}

void GridEditor::setCurrent(int row, int column) {
    row_ = std::clamp(row, 1, kGridRows);
    column_ = std::clamp(column, 1, kGridLastColumn);
}

void GridEditor::showEcho() {
    undoShown_ = true;
    echo_ = current();
}

void GridEditor::hideEcho() {
    undoShown_ = false;
    echo_.clear();
}

void GridEditor::move(GridKey key) {
    switch (key) {
        case GridKey::Up: row_ = std::max(1, row_ - 1); break;
        case GridKey::Enter:
        case GridKey::Down: row_ = std::min(kGridRows, row_ + 1); break;
        case GridKey::Left: column_ = std::max(1, column_ - 1); break;
        case GridKey::Right: column_ = std::min(kGridLastColumn, column_ + 1); break;
        case GridKey::PageUp: row_ = std::max(1, row_ - pageRows_); break;
        case GridKey::PageDown: row_ = std::min(kGridRows, row_ + pageRows_); break;
        case GridKey::Home: column_ = 1; break;
        case GridKey::End: column_ = kGridLastColumn; break;
        default: break;
    }
}

GridOutcome GridEditor::keyDown(GridStroke stroke) {
    switch (columnKind(column_)) {
        case CellKind::Count:
        case CellKind::Measured: return numericKey(stroke);
        case CellKind::Code: return codeKey(stroke);
        case CellKind::Text: return textKey(stroke);
    }
    return {};
}

GridOutcome GridEditor::numericKey(GridStroke stroke) {
    const bool counts = columnKind(column_) == CellKind::Count;
    std::string& cell = current();
    GridOutcome out;
    switch (stroke.key) {
        case GridKey::Digit:
        case GridKey::Delete:
        case GridKey::Backspace:
            if (!Edit_Open) Undo_Value = static_cast<float>(cellValue(cell));
            if (stroke.key == GridKey::Digit) {
                if (!Edit_Open) cell.clear();  // the first digit replaces the old content
                cell += stroke.ch;
                if (counts && cellValue(cell) == 0) cell.clear();  // no leading zero
            } else if (stroke.key == GridKey::Delete) {
                eraseFirstCharacter(cell);
            } else {
                eraseLastCharacter(cell);
            }
            if (!counts) store_.Grid_Cells[column_][row_] = cell;
            showEcho();
            Edit_Open = true;
            out.dataChanged = true;
            markChanged(column_, row_);
            if (counts) countColumns();
            return out;
        case GridKey::DecimalPoint:
            // In a count the point needs an open edit; a measured value takes it first.
            if ((counts && !undoShown_) || cell.find('.') != std::string::npos) return out;
            cell += '.';
            markChanged(column_, row_);
            return out;
        default:
            break;
    }
    if (!isNavigation(stroke.key)) return out;
    if (counts) {
        cell = cellText(cellValue(cell));
        markChanged(column_, row_);
    }
    hideEcho();
    if (Edit_Open) {
        if (counts) countColumns();
        Edit_Open = false;
    }
    move(stroke.key);
    return out;
}

GridOutcome GridEditor::codeKey(GridStroke stroke) {
    std::string& cell = current();
    GridOutcome out;
    if (stroke.key == GridKey::Backspace || stroke.key == GridKey::Delete) {
        cell.clear();
        out.dataChanged = true;
    } else if (stroke.key == GridKey::Letter) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(stroke.ch)));
        cell = std::string(1, letter);
        out.dataChanged = true;
        if (column_ == kColSelected && letter != 'Y' && letter != 'N') {
            out.notice = GridNotice::SelectionLetter;
            cell.clear();
        } else if (column_ == kColShape && std::string("ESAR").find(letter) == std::string::npos) {
            out.notice = GridNotice::ShapeLetter;
            cell.clear();
        }
    } else {
        if (isNavigation(stroke.key)) move(stroke.key);
        return out;
    }
    store_.Grid_Cells[column_][row_] = cell;
    markChanged(column_, row_);
    return out;
}

GridOutcome GridEditor::textKey(GridStroke stroke) {
    std::string& cell = current();
    if (stroke.key == GridKey::Delete) eraseFirstCharacter(cell);
    else if (stroke.key == GridKey::Backspace) eraseLastCharacter(cell);
    else {
        if (isNavigation(stroke.key)) move(stroke.key);
        return {};
    }
    store_.Grid_Cells[column_][row_] = cell;
    markChanged(column_, row_);
    return {};  // these two keys leave the unsaved flag as it is
}

GridOutcome GridEditor::keyPress(const std::string& character) {
    GridOutcome out;
    if (columnKind(column_) != CellKind::Text || character.empty()) return out;
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 32 || first == 127) return out;  // Backspace, Enter and other controls
    if (!fitsWindows1252(character)) {  // the files could not hold it: the cell stays
        out.notice = GridNotice::UnstorableCharacter;
        return out;
    }
    std::string& cell = current();
    if (character == "\"") {
        out.notice = GridNotice::DoubleQuote;
        cell += ' ';
    } else {
        cell += character;
        out.dataChanged = true;
    }
    store_.Grid_Cells[column_][row_] = cell;
    markChanged(column_, row_);
    return out;
}

void GridEditor::doubleClick() {
    if (column_ != kColSelected) return;
    std::string& cell = current();
    if (cell == "Y" || cell.empty()) cell = "N";
    else if (cell == "N") cell = "Y";
    else return;
    store_.Grid_Cells[column_][row_] = cell;
    markChanged(column_, row_);
}

void GridEditor::mouseDown() {
    hideEcho();
    Edit_Open = false;
}

void GridEditor::undo() {
    hideEcho();
    if (!isNumericColumn(column_)) return;
    current() = generalSingle(Undo_Value);
    markChanged(column_, row_);
    countColumns();
}

void GridEditor::countColumns() {
    CountColumns(store_, column_, row_, current());
    markChanged(column_, row_);
}

std::vector<std::pair<int, int>> GridEditor::takeChangedCells() {
    std::vector<std::pair<int, int>> out;
    out.swap(changed_);
    return out;
}

void GridEditor::showStoreRows(int lastRow) {
    lastRow = std::min(lastRow, kGridRows);
    for (int r = 1; r <= lastRow; ++r)
        for (int c = 1; c <= kGridLastColumn; ++c) setText(c, r, store_.Grid_Cells[c][r].toText());
}

DeleteRequest readCrystalNumber(const std::string& boxText, int nRows) {
    const double k = cellValue(boxText);
    // Crystal numbers are whole: 2.5 names no crystal.
    if (k < 1 || k > nRows || k != std::floor(k))
        return {0, "Crystal number must be between 1 and " + std::to_string(nRows)};
    return {static_cast<int>(k), {}};
}

void deleteCrystalRow(GridEditor& editor, int k) {
    Editor_Grid_State& s = editor.store();
    const int n = s.N_Rows;
    if (k < 1 || k > n) return;
    for (int i = k; i < n; ++i)
        for (int c = 1; c <= kGridLastColumn; ++c) s.Grid_Cells[c][i] = s.Grid_Cells[c][i + 1];
    for (int c = 1; c <= kGridLastColumn; ++c) s.Grid_Cells[c][n] = std::string();
    editor.showStoreRows(n);
    editor.setCurrent(n, kGridLastColumn);
    s.N_Rows = static_cast<short>(n - 1);
    sumRows(s);
    editor.hideEcho();
}

void markAllRows(GridEditor& editor, bool selected) {
    Editor_Grid_State& s = editor.store();
    const std::string mark = selected ? "Y" : "N";
    for (int r = 1; r <= s.N_Rows; ++r) {
        editor.setText(kColSelected, r, mark);
        s.Grid_Cells[kColSelected][r] = mark;
    }
    if (s.N_Rows >= 1) editor.setCurrent(s.N_Rows, kColSelected);
}

}  // namespace ft
