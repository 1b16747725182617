// Comma-separated files of values with errors: titles and fields split at commas
// without quoting, any line end, blank lines skipped, and every refused file with its
// message and an unchanged state.
#include "qualto/data/core/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// Row flattens one grain into value, error and comment. The defaulted == lets whole vectors of
// rows be compared with EXPECT_EQ.
struct Row {
    double value, error;
    std::string comment;
    bool operator==(const Row&) const = default;
};

// PrintTo lets gtest print a mismatching Row readably in failure output.
void PrintTo(const Row& r, std::ostream* os) { *os << r.value << ", " << r.error << ", \"" << r.comment << "\""; }

// The grain arrays are 1-based, so index 0 is skipped and the loop runs up to and including
// N_Crystals.
std::vector<Row> rowsOf(const QtoData& d) {
    std::vector<Row> out;
    for (int i = 1; i <= d.ages.N_Crystals; ++i)
        out.push_back({d.ages.Gr_Age[i], d.ages.Gr_Age_Err[i], d.grains.Gr_Comment[i].toText()});
    return out;
}

// A refused file returns nullptr, so the callers' ASSERT_TRUE(d) stops at once rather than reading
// an unloaded state.
std::unique_ptr<QtoData> loaded(const std::string& path, RecordingQtoPort& port) {
    auto d = startedInGeneralMode();
    if (!Qto_DATA::ReadCsvFile(*d, port, path)) return nullptr;
    return d;
}

TEST(QtoCsvFile, TitlesAndFieldsSplitAtCommasWithoutQuoting) {
    RecordingQtoPort port;
    auto d = loaded(fixture("csv_titles.csv"), port);
    ASSERT_TRUE(d);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->header.Locality, "Lake shore");
    // Quotes are not treated as quoting: they stay in the text as read.
    EXPECT_EQ(d->header.Sample_Code, "\"S-12\"");
    // Only the first two commas split the title line, so the third title keeps every later comma.
    EXPECT_EQ(d->header.Stratigraphy, "Upper Miocene, tuff layer");
    EXPECT_EQ(rowsOf(*d), (std::vector<Row>{{12.5, 1.3, ""},
                                            {8.25, 1.1, "comment, with a comma"},
                                            {0, 2, "quoted value"},  // a value in quotes reads as 0
                                            {12, 5, "1.3"},          // a decimal comma splits the value
                                            {-35, 0.5, "negative"}}));
    // Each read grain is accepted and its statistic copy equals the value read. Labels run 1 +
    // i/1000, so grain 3 gets 1.003.
    const Grain_Age_Set& a = d->ages;
    EXPECT_EQ(a.N_Accepted, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(a.Stat_Age[i], a.Gr_Age[i]);
        EXPECT_EQ(a.Stat_Age_Err[i], a.Gr_Age_Err[i]);
        EXPECT_EQ(d->grains.Gr_Label[i], 1 + i / 1000.0);
        EXPECT_EQ(a.Reject_Flag[i], 0);
    }
    EXPECT_EQ(d->flags.Data_State, 2);
    EXPECT_EQ(d->flags.Comp_File_Count, 1);
    EXPECT_EQ(d->files.Data_File_Name, "csv_titles.csv");
    // Age_Sorted is ascending from index 1, so the negative value comes first and 12.5 comes last
    // of the five.
    EXPECT_EQ(std::vector<double>(a.Age_Sorted.begin() + 1, a.Age_Sorted.begin() + 6),
              (std::vector<double>{-35, 0, 8.25, 12, 12.5}));
    EXPECT_EQ(a.Round_Max, 20);
    EXPECT_EQ(port.caption("lblWhat(1)"), "Lake shore");
    EXPECT_EQ(port.caption("lblWhat(4)"), "Upper Miocene, tuff layer");
    EXPECT_EQ(port.caption("lblData(0)"), "5");
    // General data has no track counts, so no test result is written to lblData(15).
    EXPECT_TRUE(port.callsStartingWith("caption lblData(15)").empty());  // no counts, no test
    EXPECT_FALSE(port.isEnabled("mnuFileItem(1)"));
    EXPECT_TRUE(port.isEnabled("cmdSimplex"));
}

TEST(QtoCsvFile, ThreeHundredLinesAreThreeHundredGrains) {
    RecordingQtoPort port;
    auto d = loaded(fixture("csv_300.csv"), port);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ages.N_Crystals, 300);
    EXPECT_EQ(d->ages.N_Accepted, 300);
    EXPECT_EQ(rowsOf(*d).front(), (Row{47.01, 1.1, "row 1"}));
    EXPECT_EQ(rowsOf(*d).back(), (Row{55, 1.6, "row 300"}));  // 10 + (300 * 37) % 97 + 3.00, 1 + 6 / 10
    EXPECT_EQ(d->files.Data_File_Name, "csv_300.csv");
}

// Any line end; a blank line is skipped, no value is carried over from another line.
class QtoCsvLineEnds : public ::testing::TestWithParam<const char*> {};

// Both fixtures hold the same rows with different line ends. A blank line must neither add a grain
// nor shift a value into the next row.
TEST_P(QtoCsvLineEnds, ReadTheSame) {
    RecordingQtoPort port;
    auto d = loaded(fixture(GetParam()), port);
    ASSERT_TRUE(d);
    EXPECT_EQ(rowsOf(*d), (std::vector<Row>{{5.5, 0.5, "a"}, {7.25, 0.75, "b"}, {6, 0.6, ""}}));
    EXPECT_EQ(d->header.Stratigraphy.substr(0, 6), "Strat ");
}

INSTANTIATE_TEST_SUITE_P(Files, QtoCsvLineEnds, ::testing::Values("csv_lf.csv", "csv_cr.csv"),
                         [](const auto& c) { return std::string(c.index == 0 ? "LF" : "CR"); });

struct TitleCase {
    const char* line;
    const char* locality;
    const char* code;
    const char* strat;
};

class QtoCsvTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(QtoCsvTitle, Split) {
    CsvFileContent f;
    // One data row follows the title so the file parses. Only the first line's split is checked.
    ASSERT_EQ(parseCsvFile(std::string(GetParam().line) + "\r\n1,1\r\n", f).status, CsvParseResult::Status::Ok);
    EXPECT_EQ(f.Locality, GetParam().locality);
    EXPECT_EQ(f.Sample_Code, GetParam().code);
    EXPECT_EQ(f.Stratigraphy, GetParam().strat);
}

// "a,b,c,d" shows that the third field keeps the remaining comma. Blanks around fields are kept as
// they are, and an empty title gives three empty strings.
INSTANTIATE_TEST_SUITE_P(Lines, QtoCsvTitle,
                         ::testing::Values(TitleCase{"a,b,c,d", "a", "b", "c,d"}, TitleCase{"a,b", "a", "b", ""},
                                           TitleCase{"only one", "only one", "", ""},
                                           TitleCase{" a , b , c ", " a ", " b ", " c "},
                                           TitleCase{"", "", "", ""}));

TEST(QtoCsvFile, OnlyTheFirst998CharactersAreSearchedForAComma) {
    const std::string long998(998, 'x');
    CsvFileContent f;
    // Title without a comma among its first 998 characters: those characters, and no more.
    ASSERT_EQ(parseCsvFile(long998 + "yy,b\r\n1,2\r\n", f).status, CsvParseResult::Status::Ok);
    EXPECT_EQ(f.Locality, long998);
    EXPECT_EQ(f.Sample_Code, "");
    // The error field runs to the end of the line when no comma follows it.
    ASSERT_EQ(parseCsvFile("t\r\n1," + long998 + "9\r\n", f).status, CsvParseResult::Status::Ok);
    EXPECT_EQ(f.rows[0].comment, "");
    // A value whose comma stands at position 999 has none.
    const CsvParseResult r = parseCsvFile("t\r\n" + std::string(998, ' ') + "1,2\r\n", f);
    EXPECT_EQ(r.status, CsvParseResult::Status::NoComma);
    EXPECT_EQ(r.line, 2);
}

TEST(QtoCsvFile, LinesEndAtCrLfCrOrLf) {
    // CRLF counts as one line end. A final line end adds no empty line, but an empty line between
    // two ends is kept as "".
    EXPECT_EQ(csvLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(csvLines("a\r\n"), std::vector<std::string>{"a"});
    EXPECT_EQ(csvLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(csvLines("").empty());
}

TEST(QtoCsvFile, NumbersAreLeadingNumbersWithBlanksIgnored) {
    // Blanks are dropped anywhere in the field before the leading number is read, so " 1 2.5 "
    // reads as 12.5. Text after the number is ignored, and a field that does not start with a
    // number reads as 0.
    EXPECT_EQ(csvNumber(" 1 2.5 "), 12.5);
    EXPECT_EQ(csvNumber("-3.5e1x"), -35);
    EXPECT_EQ(csvNumber("\"7\""), 0);
    EXPECT_EQ(csvNumber(""), 0);
    EXPECT_EQ(csvNumber("abc"), 0);
}

// fixtureName picks a fixture file when it is not empty; otherwise content is written as the file.
// kind selects the expected message, and line is the 1-based file line, 0 for messages that name
// no line.
struct RefusedCase {
    const char* name;
    std::string content;  // "" with fixture set: that fixture
    const char* fixtureName;
    const char* kind;     // "comma", "large", "many", "none"
    int line;
};

class QtoCsvRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(QtoCsvRefused, MessageAndNothingChanges) {
    TempDir dir;
    const RefusedCase& c = GetParam();
    const std::string path = dir.file("refused.csv");
    // The first character is tested so an empty fixture name falls back to the literal content.
    writeBytes(path, c.fixtureName[0] ? readBytes(fixture(c.fixtureName)) : c.content);
    auto d = startedInGeneralMode();
    // The snapshot lets the last check prove that a refusal changes nothing in the data.
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ReadCsvFile(*d, port, path));
    const std::string kind = c.kind;
    const std::string line = std::to_string(c.line);
    const std::string text =
        kind == "comma" ? "Line " + line + " of the file " + path +
                              " has no comma. Every data line must hold a value, a comma and its error; nothing was "
                              "loaded."
        : kind == "large" ? "Line " + line + " of the file " + path +
                                " holds a number too large to be used; nothing was loaded."
        : kind == "many" ? "The file " + path +
                               " holds more than 300 crystals. At most 300 crystals can be loaded; nothing was loaded."
                         : "The file " + path + " holds no crystal. Nothing was loaded.";
    // A refusal makes exactly one port call, the message, so no caption or menu changes before the
    // file is checked in full.
    EXPECT_EQ(port.calls, std::vector<std::string>{"message"});
    ASSERT_EQ(port.messages.size(), 1u);
    // The refusal text is wrapped as an exclamation box with the fixed title shown.
    EXPECT_EQ(port.messages[0], exclamation(text, std::string("SARVEL")));
    EXPECT_EQ(*d, *before);
}

// 1e999 and -1e400 lie beyond the range of a double and are refused by line number. Lines holding
// only spaces or a tab count as blank, so a title with blank lines holds no crystal.
INSTANTIATE_TEST_SUITE_P(
    Files, QtoCsvRefused,
    ::testing::Values(RefusedCase{"LineWithoutComma", "", "csv_no_comma.csv", "comma", 4},
                      RefusedCase{"Lines301", "", "csv_301.csv", "many", 0},
                      RefusedCase{"ValueBeyondADouble", "t\r\n1,1\r\n1e999,2\r\n", "", "large", 3},
                      RefusedCase{"ErrorBeyondADouble", "t\n1,-1e400\n", "", "large", 2},
                      RefusedCase{"Empty", "", "", "none", 0},
                      RefusedCase{"TitleOnly", "a,b,c\r\n", "", "none", 0},
                      RefusedCase{"TitleAndBlankLines", "a,b,c\r\n\r\n   \r\n\t\r\n", "", "none", 0}),
    [](const auto& c) { return std::string(c.param.name); });

// A file that cannot be opened gets a different message, and only its text is checked.
TEST(QtoCsvFile, MissingFileIsRefused) {
    auto d = startedInGeneralMode();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ReadCsvFile(*d, port, "/nonexistent/v.csv"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text,
              "Error occurred while trying to load file: /nonexistent/v.csv , please retry or check the file.");
    // The data must stay as it was even though the file was never read.
    EXPECT_EQ(*d, *before);
}

}  // namespace
}  // namespace ft::qto
