#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "grain_tools/core/grain_table_paste.h"
#include "grain_tools/core/grid_editing.h"

namespace ft {
namespace {

std::string rowsOf(int n, const char* lineEnd) {
    std::string t;
    for (int i = 1; i <= n; ++i) t += std::to_string(i) + "\t" + std::to_string(2 * i) + "\t1.5" + lineEnd;
    return t;
}

struct PasteCase {
    const char* name;
    std::string text;
    PasteStatus status;
    std::size_t rows;
    std::string message;
    double lastArea = 0;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PasteParserTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteParserTest, TakesOrRefusesTheWholeText) {
    const PasteCase& c = GetParam();
    const PasteResult r = parseGrainTable(c.text);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.rows.size(), c.rows);
    EXPECT_EQ(r.message, c.message);
    if (c.rows) {
        EXPECT_DOUBLE_EQ(r.rows.back().area, c.lastArea);
    }
}

const std::string kBad = kBadRowsMessage;

INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteParserTest,
    ::testing::Values(
        PasteCase{"spreadsheet_crlf", "12\t30\t4\r\n0\t17\t2.5\r\n", PasteStatus::Pasted, 2, "", 2.5},
        PasteCase{"lf_only", "12\t30\t4\n3\t17\t2\n", PasteStatus::Pasted, 2, "", 2},
        PasteCase{"cr_only", "12\t30\t4\r3\t17\t2\r", PasteStatus::Pasted, 2, "", 2},
        PasteCase{"last_line_without_end", "12\t30\t4\r\n3\t17\t6", PasteStatus::Pasted, 2, "", 6},
        PasteCase{"one_line_without_end", "12\t30\t4", PasteStatus::Pasted, 1, "", 4},
        PasteCase{"blanks_around_numbers", " 12\t 30 \t4 \r\n", PasteStatus::Pasted, 1, "", 4},
        PasteCase{"three_hundred_rows", rowsOf(300, "\r\n"), PasteStatus::Pasted, 300, "", 1.5},
        PasteCase{"empty", "", PasteStatus::NoNumbers, 0, kNoNumericDataMessage},
        PasteCase{"heading_row", "Ns\tNi\tArea\r\n1\t2\t3\r\n", PasteStatus::NoNumbers, 0, kNoNumericDataMessage},
        PasteCase{"two_columns", "1\t2\r\n", PasteStatus::WrongColumns, 0, wrongColumnsMessage(2)},
        PasteCase{"four_columns", "1\t2\t3\t4\r\n", PasteStatus::WrongColumns, 0, wrongColumnsMessage(4)},
        PasteCase{"one_column", "17\r\n", PasteStatus::WrongColumns, 0, wrongColumnsMessage(1)},
        PasteCase{"later_row_with_a_tab_too_many", "1\t2\t3\r\n4\t5\t6\t7\r\n", PasteStatus::BadRows, 0, kBad},
        PasteCase{"later_row_with_a_tab_too_few", "1\t2\t3\r\n4\t5\r\n", PasteStatus::BadRows, 0, kBad},
        PasteCase{"empty_line_inside", "1\t2\t3\r\n\r\n4\t5\t6\r\n", PasteStatus::BadRows, 0, kBad},
        PasteCase{"zero_Ni_single_row", "1\t0\t4\r\n", PasteStatus::BadRows, 0, kBad},
        PasteCase{"empty_Ni", "1\t\t3\r\n", PasteStatus::BadRows, 0, kBad},
        PasteCase{"text_area", "1\t2\tx\r\n", PasteStatus::BadRows, 0, kBad},
        PasteCase{"three_hundred_and_one_rows", rowsOf(301, "\r\n"), PasteStatus::TooManyRows, 0,
                  kTooManyRowsMessage}),
    [](const auto& p) { return std::string(p.param.name); });

// 25 rows "i<TAB>2i<TAB>1.5" with one field of one row replaced.
std::string rowsWithField(int row, int field, const std::string& value) {
    std::string t;
    for (int i = 1; i <= 25; ++i) {
        std::string f[3] = {std::to_string(i), std::to_string(2 * i), "1.5"};
        if (i == row) f[field] = value;
        t += f[0] + "\t" + f[1] + "\t" + f[2] + "\r\n";
    }
    return t;
}

struct GapCase {
    const char* name;
    int row;
    int field;  // 1 Ni, 2 area
    std::string value;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class PasteGapTest : public ::testing::TestWithParam<GapCase> {};

// The editor counts rows only up to the first without an Ni or area, so such a row
// anywhere would silently drop the grains below it: the whole paste is refused.
TEST_P(PasteGapTest, AZeroOrEmptyNiOrAreaRefusesThePaste) {
    const GapCase& c = GetParam();
    const PasteResult r = parseGrainTable(rowsWithField(c.row, c.field, c.value));
    EXPECT_EQ(r.status, PasteStatus::BadRows);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.message,
              "One or more of the 'Ni' or 'Area' values are zero or not numeric! These columns must be continuous! "
              "Check the selection and paste again only numeric data, please.");
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteGapTest,
    ::testing::Values(GapCase{"zero_Ni_first", 1, 1, "0"}, GapCase{"zero_Ni_middle", 10, 1, "0"},
                      GapCase{"zero_Ni_last", 25, 1, "0"}, GapCase{"empty_Ni_first", 1, 1, ""},
                      GapCase{"empty_Ni_middle", 10, 1, ""}, GapCase{"empty_Ni_last", 25, 1, ""},
                      GapCase{"zero_area_first", 1, 2, "0"}, GapCase{"zero_area_middle", 13, 2, "0.0"},
                      GapCase{"zero_area_last", 25, 2, "0"}, GapCase{"empty_area_first", 1, 2, ""},
                      GapCase{"empty_area_middle", 13, 2, ""}, GapCase{"empty_area_last", 25, 2, " "}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PasteParser, AZeroNsIsAGrainAndIsTaken) {
    const PasteResult r = parseGrainTable(rowsWithField(1, 0, "0"));
    ASSERT_EQ(r.status, PasteStatus::Pasted);
    EXPECT_EQ(r.rows.size(), 25u);
    EXPECT_DOUBLE_EQ(r.rows[0].ns, 0);
}

TEST(PasteParser, MoreRowsThanTheGridSaySo) {
    EXPECT_EQ(std::string(kTooManyRowsMessage),
              "You have copied more than 300 rows to the clipboard. The data grid takes at most 300 crystals, thus "
              "the data are not pasted in this program. Repeat the copy with at most 300 rows, please.");
}

TEST(PasteParser, TheColumnMessageCountsTheFieldsOfTheFirstLine) {
    EXPECT_EQ(wrongColumnsMessage(2),
              "You have copied 2 columns to the clipboard. This data structure is not proper, thus the data are not "
              "pasted in this program. Repeat the copy of your Ns, Ni and Area columns, please.");
}

TEST(PasteParser, TextInNsReadsAsZero) {
    const PasteResult r = parseGrainTable("5\t2\t3\r\nx\t4\t1\r\n");
    ASSERT_EQ(r.status, PasteStatus::Pasted);
    EXPECT_DOUBLE_EQ(r.rows[1].ns, 0);
    EXPECT_DOUBLE_EQ(r.rows[1].ni, 4);
}

TEST(PasteParser, PastedRowsFillTheStoreAndAreCounted) {
    auto store = std::make_unique<Editor_Grid_State>();
    GridEditor e(*store);
    e.setCurrent(7, 13);  // whatever cell is current, the rows are counted
    pasteRows(e, parseGrainTable("12\t30\t4\r\n3\t17\t2.5\r\n").rows);
    EXPECT_EQ(store->N_Rows, 2);
    EXPECT_DOUBLE_EQ(store->Grid_Sum_Ns.toNumber(), 15);
    EXPECT_DOUBLE_EQ(store->Grid_Sum_Ni.toNumber(), 47);
    EXPECT_TRUE(store->Grid_Cells[3][2].isNumber());
    EXPECT_EQ(e.text(3, 2), "2.5");
}

}  // namespace
}  // namespace ft
