/*
 * Tests grid editing over Editor_Grid_State, whose cells are indexed [column][row] with rows from
 * 1. Column 1 holds Ns, 2 Ni, 3 Area, 8 a Y/N mark and 13 a comment. CountColumns commits one
 * edited cell's text to the store and updates N_Rows and the Ns and Ni sums, while recountRows
 * recounts the whole grid. GridEditor shows store rows and holds the cursor. deleteCrystalRow and
 * markAllRows change the store through it, and readCrystalNumber checks a typed crystal number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grain_tools/core/grid_editing.h"

namespace ft {
namespace {

// One grain's Ns, Ni and Area cells. Each is a Value holding either a number or text.
struct Row {
    Value ns, ni, area;
};

// Fills rows from row 1 in columns 1 to 3 and leaves every other cell at its default.
std::unique_ptr<Editor_Grid_State> storeWith(const std::vector<Row>& rows) {
    auto s = std::make_unique<Editor_Grid_State>();
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        s->Grid_Cells[1][r] = row.ns;
        s->Grid_Cells[2][r] = row.ni;
        s->Grid_Cells[3][r] = row.area;
    }
    return s;
}

// The expected counted-row total and the Ns and Ni sums over those rows.
struct CountCase {
    const char* name;
    std::vector<Row> rows;
    short nRows;
    double sumNs, sumNi;
};

class CountingTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountingTest, CountsUpToTheFirstRowWithoutNiOrArea) {
    const CountCase& c = GetParam();
    auto s = storeWith(c.rows);
    // Row 1's Ni is committed with its own text, so only the counting is under test.
    std::string cell = s->Grid_Cells[2][1].toText();
    CountColumns(*s, 2, 1, cell);
    EXPECT_EQ(s->N_Rows, c.nRows);
    EXPECT_DOUBLE_EQ(s->Grid_Sum_Ns.toNumber(), c.sumNs);
    EXPECT_DOUBLE_EQ(s->Grid_Sum_Ni.toNumber(), c.sumNi);
}

// For three_rows, Ns sums to 5+3+0=8 and Ni to 10+8+7=25. A zero Ni or an empty area stops the
// count before that row, so rows after it add nothing. An empty Ns still counts and adds 0, as in
// 0+2=2 and 10+8=18. "3abc" reads as 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountingTest,
    ::testing::Values(
        CountCase{"three_rows", {{5.0, 10.0, 4.0}, {3.0, 8.0, 2.0}, {0.0, 7.0, 1.0}}, 3, 8, 25},
        CountCase{"zero_Ni_ends_the_count", {{5.0, 10.0, 4.0}, {3.0, 0.0, 2.0}, {1.0, 7.0, 1.0}}, 1, 5, 10},
        CountCase{"empty_area_ends_the_count", {{5.0, 10.0, 4.0}, {3.0, 8.0, std::string()}, {1.0, 7.0, 1.0}}, 1, 5, 10},
        CountCase{"text_Ni_reads_as_zero", {{5.0, std::string("abc"), 4.0}}, 0, 0, 0},
        CountCase{"first_row_without_Ni", {{5.0, std::string(), 4.0}, {3.0, 8.0, 2.0}}, 0, 0, 0},
        CountCase{"empty_Ns_sums_as_zero", {{std::string(), 10.0, 4.0}, {2.0, 8.0, 2.0}}, 2, 2, 18},
        CountCase{"text_numbers_read_by_their_leading_number", {{std::string("3abc"), std::string("12"), 1.0}}, 1, 3, 12}),
    [](const auto& p) { return std::string(p.param.name); });

// kGridRows rows are filled, each with Ns 1, Ni 2 and Area 1, so the sums are 300 and 600.
TEST(Counting, AFullGridCountsThreeHundredRows) {
    auto s = std::make_unique<Editor_Grid_State>();
    for (int r = 1; r <= kGridRows; ++r) {
        s->Grid_Cells[1][r] = 1.0;
        s->Grid_Cells[2][r] = 2.0;
        s->Grid_Cells[3][r] = 1.0;
    }
    recountRows(*s);
    EXPECT_EQ(s->N_Rows, 300);
    EXPECT_DOUBLE_EQ(s->Grid_Sum_Ns.toNumber(), 300);
    EXPECT_DOUBLE_EQ(s->Grid_Sum_Ni.toNumber(), 600);
}

// A commit in column 1 keeps N_Rows at 1 but recomputes the Ns sum over that one counted row. Row
// 1 now holds 7, and row 2's 3 is left out, which gives 7.
TEST(Counting, OutsideNiAndAreaTheCountStays) {
    auto s = storeWith({{5.0, 10.0, 4.0}, {3.0, 8.0, 2.0}});
    s->N_Rows = 1;
    std::string cell = "7";
    CountColumns(*s, 1, 1, cell);
    EXPECT_EQ(s->N_Rows, 1);
    EXPECT_DOUBLE_EQ(s->Grid_Sum_Ns.toNumber(), 7);
}

// "0." is stored as the number 0 while the cell text is emptied. "007" is stored as 7 with its
// text untouched.
TEST(Counting, ANumericCommitEmptiesAZeroAndStoresTheNumber) {
    auto s = std::make_unique<Editor_Grid_State>();
    std::string cell = "0.";
    CountColumns(*s, 4, 2, cell);
    EXPECT_EQ(cell, "");
    EXPECT_TRUE(s->Grid_Cells[4][2].isNumber());
    EXPECT_DOUBLE_EQ(s->Grid_Cells[4][2].toNumber(), 0);
    cell = "007";
    CountColumns(*s, 1, 2, cell);
    EXPECT_EQ(cell, "007");  // the text is rewritten only by leaving the cell
    EXPECT_DOUBLE_EQ(s->Grid_Cells[1][2].toNumber(), 7);
}

// A commit in a code or text column must never lose the mark or the comment.
TEST(Counting, ACommitInACodeOrTextColumnKeepsTheText) {
    // Columns 8 to 13 hold the mark and text. Column 8 gets "N" and the others a comment.
    for (int c = 8; c <= 13; ++c) {
        auto s = std::make_unique<Editor_Grid_State>();
        std::string cell = c == 8 ? "N" : "zoned rim";
        CountColumns(*s, c, 4, cell);
        EXPECT_EQ(cell, c == 8 ? "N" : "zoned rim") << c;
        EXPECT_EQ(s->Grid_Cells[c][4].toText(), cell) << c;
    }
}

// ---- deleting rows and marking all

struct TenRows {
    // Ten counted rows have Ns r, Ni 10r, area 1 and comment "c"+r, which gives sums of 55 and
    // 550. Row 11 is empty, so row 12's values lie past the gap and N_Rows is 10.
    // showStoreRows(12) loads the first twelve store rows into the editor.
    std::unique_ptr<Editor_Grid_State> store = std::make_unique<Editor_Grid_State>();
    GridEditor e{*store};
    TenRows() {
        for (int r = 1; r <= 10; ++r) {
            store->Grid_Cells[1][r] = double(r);
            store->Grid_Cells[2][r] = double(10 * r);
            store->Grid_Cells[3][r] = 1.0;
            store->Grid_Cells[13][r] = "c" + std::to_string(r);
        }
        store->Grid_Cells[2][12] = 5.0;  // below a gap: not counted
        store->Grid_Cells[3][12] = 5.0;
        recountRows(*store);
        e.showStoreRows(12);
    }
};

TEST(DeleteCrystal, RowsBelowMoveUpAndTheSumsFollow) {
    TenRows t;
    // Deleting row 3 moves rows 4 to 10 up one and empties row 10. N_Rows drops to 9 and the sums
    // lose 3 and 30. The cursor is left at row 10, column 13.
    deleteCrystalRow(t.e, 3);
    EXPECT_EQ(t.store->N_Rows, 9);
    EXPECT_DOUBLE_EQ(t.store->Grid_Sum_Ns.toNumber(), 55 - 3);
    EXPECT_DOUBLE_EQ(t.store->Grid_Sum_Ni.toNumber(), 550 - 30);
    EXPECT_EQ(t.e.text(1, 3), "4");
    EXPECT_EQ(t.e.text(13, 9), "c10");
    EXPECT_EQ(t.e.text(1, 10), "");
    EXPECT_EQ(t.e.text(13, 10), "");
    EXPECT_EQ(t.e.text(2, 12), "5");  // below the gap nothing moves
    EXPECT_EQ(t.e.row(), 10);
    EXPECT_EQ(t.e.column(), 13);
}

TEST(DeleteCrystal, TheLastRowIsEmptied) {
    TenRows t;
    deleteCrystalRow(t.e, 10);
    EXPECT_EQ(t.store->N_Rows, 9);
    EXPECT_EQ(t.e.text(1, 9), "9");
    EXPECT_EQ(t.e.text(2, 10), "");
}

struct NumberCase {
    const char* box;
    int crystal;
};

class CrystalNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CrystalNumberTest, TakesWholeNumbersOfCountedRows) {
    // With 10 counted rows, only 1 to 10 is accepted, and a leading number is read from "3abc".
    // Anything else, including 2.5, gives crystal 0 and the range message.
    const DeleteRequest r = readCrystalNumber(GetParam().box, 10);
    EXPECT_EQ(r.crystal, GetParam().crystal);
    EXPECT_EQ(r.message, r.crystal ? "" : "Crystal number must be between 1 and 10");
}

INSTANTIATE_TEST_SUITE_P(Box, CrystalNumberTest,
                         ::testing::Values(NumberCase{"3", 3}, NumberCase{"3abc", 3}, NumberCase{"10", 10},
                                           NumberCase{"", 0}, NumberCase{"0", 0}, NumberCase{"-2", 0},
                                           NumberCase{"11", 0}, NumberCase{"2.5", 0}, NumberCase{"abc", 0}));

TEST(MarkAll, MarksTheCountedRowsOnly) {
    TenRows t;
    // false writes "N" and true writes "Y" into column 8, for the counted rows 1 to 10 only, so
    // row 12 stays empty. The cursor ends at row 10, column 8.
    markAllRows(t.e, false);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(t.e.text(8, r), "N");
        EXPECT_EQ(t.store->Grid_Cells[8][r].toText(), "N");
    }
    EXPECT_EQ(t.e.text(8, 12), "");
    EXPECT_EQ(t.e.row(), 10);
    EXPECT_EQ(t.e.column(), 8);
    markAllRows(t.e, true);
    EXPECT_EQ(t.e.text(8, 4), "Y");
}

}  // namespace
}  // namespace ft
