#pragma once
// Typing in the grain grid, which has no cell editor of its own: numbers typed at the
// end of a numeric cell with an echo and a one-step Undo, single letters in the code
// columns, free text in the two text columns, the selection mark toggled by a double
// click. Widget-free: a window translates its key events once into GridKey strokes and
// mirrors the cells this editor reports as changed.
#include <string>
#include <utility>
#include <vector>

#include "grain_tools/core/editor_grid.h"

namespace ft {

enum class GridKey {
    Other,
    Digit,         // ch '0'..'9' (main keyboard or keypad)
    DecimalPoint,  // full stop of the main keyboard or the keypad's decimal key
    Delete,
    Backspace,
    Enter,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Letter,  // ch 'A'..'Z' whatever the Shift state
};

struct GridStroke {
    GridKey key = GridKey::Other;
    char ch = 0;
};

// A message the window shows after a stroke (exclamation icon).
enum class GridNotice { None, SelectionLetter, ShapeLetter, DoubleQuote, UnstorableCharacter };
std::string gridNoticeText(GridNotice notice);

// What a stroke did besides the cells: whether it counts as a change of the data
// (Sarvel's unsaved flag; the second program ignores it) and the message to show.
struct GridOutcome {
    bool dataChanged = false;
    GridNotice notice = GridNotice::None;
};

// The message of the header boxes, the mineral name and the text cells for a typed or
// pasted double quote, which the data files use around their texts.
extern const char* const kDoubleQuoteMessage;
// The text with every double quote replaced by a blank, and whether there was one.
std::pair<std::string, bool> withoutDoubleQuotes(std::string text);

class GridEditor {
public:
    explicit GridEditor(Editor_Grid_State& store);

    // The cell texts the grid shows, columns 1..13 of rows 1..300.
    const std::string& text(int column, int row) const { return texts_[column][row]; }
    void setText(int column, int row, std::string text);
    Editor_Grid_State& store() { return store_; }
    const Editor_Grid_State& store() const { return store_; }

    int row() const { return row_; }
    int column() const { return column_; }
    // Makes a cell current (a mouse click, or code); clamped to rows 1..300, columns 1..13.
    void setCurrent(int row, int column);
    // Rows a Page Up or Page Down moves (the grid's visible rows).
    void setPageRows(int rows) { pageRows_ = rows < 1 ? 1 : rows; }

    bool editOpen() const { return Edit_Open; }
    float undoValue() const { return Undo_Value; }
    // The Undo button and the echo label are shown together.
    bool undoShown() const { return undoShown_; }
    const std::string& echo() const { return echo_; }

    // Key down (a stroke translated from the window's key event).
    GridOutcome keyDown(GridStroke stroke);
    // A typed character (UTF-8), after keyDown; only the text columns take it. Backspace
    // and Enter never arrive here.
    GridOutcome keyPress(const std::string& character);
    // Double click: Y or empty <-> N in the selection column.
    void doubleClick();
    // Any mouse button on the grid ends an open edit without rewriting the cell.
    void mouseDown();
    // Puts the value saved when the edit opened back into the current cell.
    void undo();
    // Commits the current cell into the store and counts (see CountColumns).
    void countColumns();
    // Hides the Undo button and the echo (the delete mode does that).
    void hideEcho();

    // Cells changed since the last call, (column, row); the window repaints them.
    std::vector<std::pair<int, int>> takeChangedCells();
    // Rewrites every grid cell of rows 1..lastRow from the store.
    void showStoreRows(int lastRow);

private:
    std::string& current() { return texts_[column_][row_]; }
    void markChanged(int column, int row) { changed_.emplace_back(column, row); }
    void showEcho();
    GridOutcome numericKey(GridStroke stroke);
    GridOutcome codeKey(GridStroke stroke);
    GridOutcome textKey(GridStroke stroke);
    void move(GridKey key);

    Editor_Grid_State& store_;
    std::array<std::array<std::string, kGridRows + 1>, kGridLastColumn + 1> texts_{};
    int row_ = 1, column_ = 1;
    int pageRows_ = 10;
    bool Edit_Open = false;
    float Undo_Value = 0;
    bool undoShown_ = false;
    std::string echo_;
    std::vector<std::pair<int, int>> changed_;
};

// The delete box's crystal number: a whole number 1..N_Rows, else the range message.
struct DeleteRequest {
    int crystal = 0;      // 0 when refused
    std::string message;  // "Crystal number must be between 1 and " N_Rows
};
DeleteRequest readCrystalNumber(const std::string& boxText, int nRows);

// Deletes counted row k (1..N_Rows): the rows below move up, the last counted row is
// emptied, the grid shows the store again, the count and sums follow; the current
// cell ends at (old N_Rows, 13).
void deleteCrystalRow(GridEditor& editor, int k);

// Select all / Deselect all in the grid: column S of rows 1..N_Rows becomes "Y" or "N";
// the current cell ends in column S of row N_Rows.
void markAllRows(GridEditor& editor, bool selected);

}  // namespace ft
