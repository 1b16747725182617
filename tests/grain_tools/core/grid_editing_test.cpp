#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "grain_tools/core/grid_editing.h"

namespace ft {
namespace {

// Strokes in one character each: digits and '.', 'x' Delete, '<' Backspace, 'v' Down
// (Enter gives the same), '>' Right, 'u' Undo, 'm' a mouse press, an upper-case letter
// its letter key, '#' a double click.
GridOutcome play(GridEditor& e, const std::string& strokes) {
    GridOutcome last;
    bool changed = false;
    for (char c : strokes) {
        GridOutcome o;
        if (c >= '0' && c <= '9') o = e.keyDown({GridKey::Digit, c});
        else if (c == '.') o = e.keyDown({GridKey::DecimalPoint, 0});
        else if (c == 'x') o = e.keyDown({GridKey::Delete, 0});
        else if (c == '<') o = e.keyDown({GridKey::Backspace, 0});
        else if (c == 'v') o = e.keyDown({GridKey::Enter, 0});
        else if (c == '>') o = e.keyDown({GridKey::Right, 0});
        else if (c == 'u') e.undo();
        else if (c == 'm') e.mouseDown();
        else if (c == '#') e.doubleClick();
        else if (c >= 'A' && c <= 'Z') o = e.keyDown({GridKey::Letter, c});
        changed = changed || o.dataChanged;
        if (o.notice != GridNotice::None) last.notice = o.notice;
    }
    last.dataChanged = changed;
    return last;
}

struct TypingCase {
    const char* name;
    int column;
    const char* before;
    const char* strokes;
    const char* after;  // the cell text at row 5 once the strokes are done
    bool dataChanged;
    GridNotice notice = GridNotice::None;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class GridTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(GridTypingTest, GivesTheCellText) {
    const TypingCase& c = GetParam();
    auto store = std::make_unique<Editor_Grid_State>();
    GridEditor e(*store);
    e.setText(c.column, 5, c.before);
    e.setCurrent(5, c.column);
    const GridOutcome o = play(e, c.strokes);
    EXPECT_EQ(e.text(c.column, 5), c.after);
    EXPECT_EQ(o.dataChanged, c.dataChanged);
    EXPECT_EQ(o.notice, c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, GridTypingTest,
    ::testing::Values(
        // counts and area: no leading zero, the point only inside an open edit
        TypingCase{"zero_on_empty_Ns_stays_empty", 1, "", "0", "", true},
        TypingCase{"zero_point_five_on_Ns", 1, "", "0.5", ".5", true},
        TypingCase{"leading_zeros_of_Ni_go_on_moving", 2, "", "007v", "7", true},
        TypingCase{"trailing_point_goes_on_moving", 2, "", "12.>", "12", true},
        TypingCase{"point_first_on_A_is_ignored", 3, "", ".", "", false},
        TypingCase{"second_point_ignored", 3, "", "1..5", "1.5", true},
        TypingCase{"first_digit_replaces", 1, "12", "45", "45", true},
        TypingCase{"undo_restores", 1, "12", "45u", "12", true},
        TypingCase{"digit_after_undo_appends", 1, "12", "45u6", "126", true},
        TypingCase{"undo_of_empty_leaves_empty", 1, "", "5u", "", true},
        TypingCase{"delete_removes_first", 1, "123", "x", "23", true},
        TypingCase{"backspace_removes_last", 1, "123", "<", "12", true},
        TypingCase{"delete_to_zero_empties_count", 2, "10", "x", "", true},
        TypingCase{"mouse_keeps_trailing_point", 1, "", "12.m", "12.", true},
        TypingCase{"moving_rewrites_count_shortest", 1, "1.50", "v", "1.5", false},
        // measured values: zeros and a first point stand
        TypingCase{"zero_point_five_on_Cl", 4, "", "0.5", "0.5", true},
        TypingCase{"zero_on_F", 5, "", "0", "0", true},
        TypingCase{"point_on_F_holding_3", 5, "3", ".", "3.", false},
        TypingCase{"point_does_not_open_an_edit", 5, "3", ".5", "5", true},
        TypingCase{"moving_keeps_measured_text", 6, "", "1.50v", "1.50", true},
        TypingCase{"measured_backspace", 7, "123", "<", "12", true},
        TypingCase{"undo_comes_back_in_single_precision", 4, "12345.678", "5u", "12345.68", true},
        // codes
        TypingCase{"Y_in_S", 8, "", "Y", "Y", true},
        TypingCase{"X_in_S_refused", 8, "", "X", "", true, GridNotice::SelectionLetter},
        TypingCase{"digit_in_S_does_nothing", 8, "N", "3", "N", false},
        TypingCase{"backspace_empties_code", 8, "N", "<", "", true},
        TypingCase{"shape_E", 9, "", "E", "E", true},
        TypingCase{"shape_B_refused", 9, "A", "B", "", true, GridNotice::ShapeLetter},
        TypingCase{"colour_any_letter", 10, "", "Q", "Q", true},
        TypingCase{"zoning_replaced", 11, "A", "B", "B", true},
        TypingCase{"double_click_empty_S", 8, "", "#", "N", false},
        TypingCase{"double_click_N", 8, "N", "#", "Y", false},
        TypingCase{"double_click_Y", 8, "Y", "#", "N", false},
        TypingCase{"double_click_elsewhere", 9, "E", "#", "E", false},
        // texts: Delete and Backspace do not count as a change
        TypingCase{"comment_delete", 13, "abc", "x", "bc", false},
        TypingCase{"goodness_backspace", 12, "abc", "<", "ab", false},
        TypingCase{"letters_in_text_by_key_down_do_nothing", 13, "ab", "CD", "ab", false}),
    [](const auto& p) { return std::string(p.param.name); });

struct Fixture {
    std::unique_ptr<Editor_Grid_State> store = std::make_unique<Editor_Grid_State>();
    GridEditor e{*store};
};

TEST(GridTyping, TextColumnsTakeTypedCharactersAsTyped) {
    Fixture f;
    f.e.setCurrent(3, 13);
    EXPECT_TRUE(f.e.keyPress("a").dataChanged);
    f.e.keyPress("B");
    f.e.keyPress(" ");
    f.e.keyPress("\xC2\xB5");  // a micro sign stays one character
    f.e.keyDown({GridKey::Backspace, 0});
    f.e.keyPress("\b");  // Backspace is taken once, by key down
    EXPECT_EQ(f.e.text(13, 3), "aB ");
    EXPECT_EQ(f.store->Grid_Cells[13][3].toText(), "aB ");
}

TEST(GridTyping, DoubleQuoteInATextCellBecomesABlankWithTheMessage) {
    Fixture f;
    f.e.setCurrent(1, 12);
    const GridOutcome o = f.e.keyPress("\"");
    EXPECT_EQ(o.notice, GridNotice::DoubleQuote);
    EXPECT_EQ(f.e.text(12, 1), " ");
    EXPECT_EQ(gridNoticeText(o.notice),
              "Do not use   \"   in these fields. The data files use this character to separate the text records.");
}

// The files hold single-byte Windows-1252 text: a character outside it is refused
// where it is typed, the cell kept; the euro sign (byte 0x80) and accents are taken.
TEST(GridTyping, CharacterTheFilesCannotHoldIsRefusedWithTheMessage) {
    Fixture f;
    f.e.setCurrent(2, 13);
    f.e.keyPress("\xC3\xA9");      // é
    f.e.keyPress("\xE2\x82\xAC");  // €
    const GridOutcome o = f.e.keyPress("\xCE\xA9");  // Ω U+03A9
    EXPECT_EQ(o.notice, GridNotice::UnstorableCharacter);
    EXPECT_FALSE(o.dataChanged);
    EXPECT_EQ(f.e.text(13, 2), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(f.store->Grid_Cells[13][2].toText(), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(gridNoticeText(o.notice), "This character cannot be stored in the file. Type another one, please.");
}

TEST(GridTyping, KeyPressesDoNothingOutsideTheTextColumns) {
    Fixture f;
    for (int c = 1; c <= 11; ++c) {
        f.e.setCurrent(1, c);
        EXPECT_FALSE(f.e.keyPress("7").dataChanged);
        EXPECT_EQ(f.e.text(c, 1), "");
    }
}

TEST(GridTyping, EchoAndUndoFollowTheOpenEdit) {
    Fixture f;
    f.e.setCurrent(2, 2);
    play(f.e, "12");
    EXPECT_TRUE(f.e.editOpen());
    EXPECT_TRUE(f.e.undoShown());
    EXPECT_EQ(f.e.echo(), "12");
    play(f.e, ".");  // the point waits for the next digit to reach the echo
    EXPECT_EQ(f.e.echo(), "12");
    play(f.e, "5");
    EXPECT_EQ(f.e.echo(), "12.5");
    play(f.e, "v");
    EXPECT_FALSE(f.e.editOpen());
    EXPECT_FALSE(f.e.undoShown());
    EXPECT_EQ(f.e.echo(), "");
    EXPECT_EQ(f.e.row(), 3);
    EXPECT_DOUBLE_EQ(f.store->Grid_Cells[2][2].toNumber(), 12.5);
}

TEST(GridTyping, UndoKeepsTheEditOpen) {
    Fixture f;
    f.e.setCurrent(1, 1);
    play(f.e, "4u");
    EXPECT_TRUE(f.e.editOpen());
    EXPECT_FALSE(f.e.undoShown());
}

TEST(GridTyping, EnterMovesDownInEveryColumnAndStopsAtRow300) {
    for (int c = 1; c <= 13; ++c) {
        Fixture f;
        f.e.setCurrent(299, c);
        f.e.keyDown({GridKey::Enter, 0});
        EXPECT_EQ(f.e.row(), 300) << c;
        f.e.keyDown({GridKey::Enter, 0});
        EXPECT_EQ(f.e.row(), 300) << c;
        EXPECT_EQ(f.e.column(), c);
    }
}

TEST(GridTyping, NavigationStaysInsideTheGrid) {
    Fixture f;
    f.e.setPageRows(20);
    f.e.setCurrent(1, 1);
    for (GridKey k : {GridKey::Up, GridKey::Left, GridKey::PageUp}) f.e.keyDown({k, 0});
    EXPECT_EQ(f.e.row(), 1);
    EXPECT_EQ(f.e.column(), 1);
    f.e.keyDown({GridKey::PageDown, 0});
    EXPECT_EQ(f.e.row(), 21);
    f.e.keyDown({GridKey::End, 0});
    EXPECT_EQ(f.e.column(), 13);
    f.e.keyDown({GridKey::Right, 0});
    EXPECT_EQ(f.e.column(), 13);
    f.e.keyDown({GridKey::Home, 0});
    EXPECT_EQ(f.e.column(), 1);
}

TEST(GridTyping, TypingNiAndAOfTheNextRowAddsAGrain) {
    Fixture f;
    f.e.setCurrent(1, 1);
    play(f.e, "5>20>3v");
    EXPECT_EQ(f.store->N_Rows, 1);
    EXPECT_DOUBLE_EQ(f.store->Grid_Sum_Ns.toNumber(), 5);
    EXPECT_DOUBLE_EQ(f.store->Grid_Sum_Ni.toNumber(), 20);
}

}  // namespace
}  // namespace ft
