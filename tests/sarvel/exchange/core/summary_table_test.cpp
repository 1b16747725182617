// The summary table: the list file, the header and rows, a run over three files (one
// broken), and the list errors that reset the run.
#include "sarvel/exchange/core/summary_table.h"

#include <gtest/gtest.h>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/startup.h"
#include "exchange_test_support.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using namespace exchange_testing;

// Second line of a sample file: its second field holds the version text.
const std::string kLine1 = "\"\",\"3.3 SV version\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// The column headings line that comes just before the grain rows.
const std::string kHeadings =
    "\"Ns\",\"Ni\",\"Area\",\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\","
    "\"Goodness\",\"Comment\"\r\n";

// Two grains: Ns 10 and 20, Ni 20 and 40, 10 squares each of 100 um2.
std::string sampleFile(const std::string& locality) {
    // The grain count 2 and kLine1 share the first line. The header row gives locality, code,
    // petrography, stratigraphy, irradiation, observer, count date and microscope. The calibration
    // row holds zeta 350, its error 12.5, grid 100, RhoD 0.5, glass CN_5 and the mineral; the
    // table row checked below repeats these.
    return "2," + kLine1 + "\"" + locality +
           "\",\"C-1\",\"granite\",\"Miocene\",\"IRR-2\",\"JS\",\"5 Mar. 07\",\"Zeiss\",\"\",\"\",\"\",\"\"\r\n"
           "350,12.5,100,0.5,\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
           kHeadings + "10,20,10,,,,,,,,,\r\n20,40,10,,,,,,,,,\r\n";
}

// A closed state opened on folder with one irradiation entry, IRR-2 with Nd 2000, which is the Nd
// that shows up in the table rows. Irr_Last 0 makes that the only entry.
std::unique_ptr<Adatok1> inFolder(const std::string& folder) {
    auto a = closedState();
    ADATOK1::Main(*a, folder);
    a->files.Default_Path = folder;
    a->settings.Irr_Code[0] = "IRR-2";
    a->settings.Irr_Nd[0] = 2000;
    a->settings.Irr_Last = 0;
    a->settings.Glass_U = {0, 39.6, 37.0, 12.17, 15.0, 37.38, 0.823};
    a->settings.Range_Ratio = {0, 0.48, 0.52, 0.57};
    a->settings.Acti_Const = {0, 0.62, 0.9, 1.3};
    a->calibration.Geom_Factor = 0.5;
    return a;
}

// The count comes first and may share its line with a quoted name. Names beyond the count are
// ignored. A count that is zero, negative, above 300, not a whole number, or larger than the
// number of names present makes the list invalid, and so does empty text.
TEST(ListFile, CountThenNames) {
    EXPECT_EQ(parseListFile("2\r\nA.apa\r\nB.zir\r\nextra\r\n"), (std::vector<std::string>{"A.apa", "B.zir"}));
    EXPECT_EQ(parseListFile("1,\"quoted name.apa\""), (std::vector<std::string>{"quoted name.apa"}));
    EXPECT_FALSE(parseListFile("0\r\n").has_value());
    EXPECT_FALSE(parseListFile("-1\r\nA\r\n").has_value());
    EXPECT_FALSE(parseListFile("301\r\nA\r\n").has_value());
    EXPECT_FALSE(parseListFile("3\r\nA\r\nB\r\n").has_value());
    EXPECT_FALSE(parseListFile("two\r\nA\r\nB\r\n").has_value());
    EXPECT_FALSE(parseListFile("1.5\r\nA\r\nB\r\n").has_value());
    EXPECT_FALSE(parseListFile("").has_value());
}

// The header starts with two empty fields and ends with a trailing comma before CRLF, as each data
// row does.
TEST(SummaryTable, HeaderLine) {
    EXPECT_EQ(tableHeaderLine(),
              ",,\"File name\",\"Locality\",\"Code\",\"Stratigraphy\",\"Petrography\",\"Observer\",\"Microscope\","
              "\"Count Date\",\"Zeta\",\"Zeta err.\",\"U glass\",\"Irrad. code\",\"Grid size\",\"Crystal\",\"RhoS\","
              "\"(Ns)\",\"RhoI\",\"(Ni)\",\"RhoD\",\"(Nd)\",\"Chi-sq. P (%)\",\"Dispersion\",\"Pooled Age\",\"+- 1s\","
              "\"Mean Age\",\"+- 1s\",\"Central Age\",\"+- 1s\",\"Uran.\",\"U rel %\",\"Kurtosis\",\"Skewness\",\r\n");
}

// A file that fails to load still gets its row: its name, then 31 commas that leave every other
// column empty.
TEST(SummaryTable, EmptyRowOfABrokenFile) {
    EXPECT_EQ(tableEmptyRowLine("bad.apa"), ",,\"bad.apa\"" + std::string(31, ',') + "\r\n");
}

// The shown names are always upper case and joined with a backslash, whatever the case of the file
// on disk.
TEST(SummaryTable, ShownPaths) {
    EXPECT_EQ(listFileShown("C:\\work"), "C:\\work\\SV-LIST.TXT");
    EXPECT_EQ(tableFileShown("C:\\work"), "C:\\work\\SV-TABLE.TXT");
}

TEST(SummaryTable, RunOverThreeFilesOneBroken) {
    testing_support::TempDir dir;
    putFile(dir.file("one.apa"), sampleFile("First"));
    putFile(dir.file("bad.apa"), "this is no sample");
    putFile(dir.file("two.apa"), sampleFile("Second"));
    // The files on disk are lower case, while the table and list names shown to the user are upper
    // case.
    putFile(dir.file("sv-list.txt"), "3\r\none.apa\r\nbad.apa\r\ntwo.apa\r\n");
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::MakeTableFromFiles(*a, port));
    const std::string table = readBytes(dir.file("sv-table.txt"));
    std::vector<std::string> lines;
    // Splits on CRLF; any text after the last CRLF is not counted as a line.
    for (std::size_t at = 0, end; (end = table.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(table.substr(at, end - at));
    // One header line plus one row for each listed file, the broken file included.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0] + "\r\n", tableHeaderLine());
    // 30 tracks and 60 tracks over 20 squares of 1e-6 cm2: 15 and 30 (1e5 tracks/cm2).
    // Both grains have Ns/Ni = 0.5: chi-square 0, P 100 %, no dispersion.
    const std::string first =
              ",,\"one.apa\",\"First\",\"C-1\",\"Miocene\",\"granite\",\"JS\",\"Zeiss\",\"5 Mar. 07\",350,12.5,\"CN_5\","
              "\"IRR-2\",100,2,\"15.0\",30,\"30.0\",60,0.5,2000,\"100.0\",\"0.00\",";
    // Only the prefix up to the dispersion column is compared; the age columns after it are not
    // checked here.
    EXPECT_EQ(lines[1].substr(0, first.size()), first);
    EXPECT_EQ(lines[2], ",,\"bad.apa\"" + std::string(31, ','));
    EXPECT_EQ(lines[3].substr(0, 20), ",,\"two.apa\",\"Second\"");
    // The run ends closed, reset, with its message; no plot was drawn.
    EXPECT_EQ(a->flags.Table_Index, 0);
    EXPECT_EQ(a->tableRun.List_Count, 0);
    EXPECT_EQ(a->tableRun.Table_Done, 0);
    EXPECT_EQ(a->flags.Data_State, dataState::kNothing);
    EXPECT_EQ(a->grains.N_Crystals, 0);
    ASSERT_FALSE(port.messages.empty());
    EXPECT_EQ(port.messages.back().text, "The SV-TABLE.TXT file succesfully saved.");
    // rfind from position 0 serves as a starts-with test: the first message is the load error for
    // bad.apa, and the last is the success message.
    EXPECT_EQ(port.messages[0].text.rfind("Error occurred while trying to load file: ", 0), 0U);  // the broken file
    // No plot is drawn for any file during the run.
    EXPECT_EQ(std::count(port.calls.begin(), port.calls.end(), "SPcalculatePlot"), 0);
}

// The list, the samples and the table are Windows-1252: a listed "Bükk.apa" is the file
// of that name, and its texts reach the table as the same bytes.
TEST(SummaryTable, TextsAndNamesInTheCodePage) {
    testing_support::TempDir dir;
    // On disk the name is UTF-8 ("Bükk.apa"), while the list and the locality hold the single
    // Windows-1252 bytes for ü, ± and µ.
    putFile(dir.file("B\xC3\xBCkk.apa"), sampleFile("B\xfckk, \xb1 quarry \xb5"));
    putFile(dir.file("sv-list.txt"), "1\r\nB\xfckk.apa\r\n");
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::MakeTableFromFiles(*a, port));
    const std::string table = readBytes(dir.file("sv-table.txt"));
    // The table must carry those same single bytes, unchanged, in both the file name and the
    // locality.
    EXPECT_NE(table.find(",,\"B\xfckk.apa\",\"B\xfckk, \xb1 quarry \xb5\",\"C-1\""), std::string::npos) << table;
}

TEST(SummaryTable, ASecondRunReplacesTheTable) {
    testing_support::TempDir dir;
    putFile(dir.file("one.apa"), sampleFile("First"));
    putFile(dir.file("sv-list.txt"), "1\r\none.apa\r\n");
    // The stale table has five lines; after the run it must hold only the header and one row, two
    // newlines in all.
    putFile(dir.file("sv-table.txt"), "old\r\nold\r\nold\r\nold\r\nold\r\n");
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::MakeTableFromFiles(*a, port));
    const std::string table = readBytes(dir.file("sv-table.txt"));
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 2);
}

class SummaryListError : public ::testing::TestWithParam<const char*> {};

TEST_P(SummaryListError, ShowsTheListMessageAndResets) {
    testing_support::TempDir dir;
    // An empty parameter writes no list file at all, so the error names the path that was looked
    // for.
    if (GetParam()[0] != '\0') putFile(dir.file("sv-list.txt"), GetParam());
    auto a = inFolder(dir.path().string());
    // Set to a nonzero value to show that a failed run resets the index to 0.
    a->flags.Table_Index = 3;
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::MakeTableFromFiles(*a, port));
    ASSERT_EQ(port.messages.size(), 1U);
    // The file read, or the one looked for when there is none.
    EXPECT_EQ(port.messages[0].text, "Error occurred while trying to load file: " + dir.file("sv-list.txt") +
                                         " , please retry or check the file.");
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    EXPECT_EQ(a->flags.Table_Index, 0);
    EXPECT_EQ(a->tableRun.List_Count, 0);
}

// Covers a missing list, a zero count, a negative count, a count above 300, and a count larger
// than the number of names.
INSTANTIATE_TEST_SUITE_P(Lists, SummaryListError,
                         ::testing::Values("", "0\r\n", "-2\r\nA\r\n", "301\r\nA\r\n", "3\r\nA\r\nB\r\n"));

// A grain without spontaneous tracks is held with Ns 1E-07; the table writes the
// whole count, as the copy does. Grains 10/20, 20/40, 0/30 on 10 squares of 100 um2:
// 30 and 90 tracks over 3e-5 cm2 give RhoS 10.0 and RhoI 30.0 (1e5 tracks/cm2).
TEST(SummaryTable, ZeroTrackGrainKeepsTheCountsWhole) {
    testing_support::TempDir dir;
    std::string file = sampleFile("Zero");
    // Changes the leading grain count from 2 to 3 so the third row appended below is read.
    file.replace(0, 1, "3");
    file += "0,30,10,,,,,,,,,\r\n";
    putFile(dir.file("zero.apa"), file);
    putFile(dir.file("sv-list.txt"), "1\r\nzero.apa\r\n");
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::MakeTableFromFiles(*a, port));
    const std::string table = readBytes(dir.file("sv-table.txt"));
    // The Ns column shows 30, the whole count, even though the zero grain's Ns is held as 1E-07.
    EXPECT_NE(table.find(",100,3,\"10.0\",30,\"30.0\",90,0.5,2000,"), std::string::npos) << table;
}

TEST(SummaryTable, AfterTheRunTheCaptionNamesNoSampleAndTheLastFileOpens) {
    testing_support::TempDir dir;
    putFile(dir.file("one.apa"), sampleFile("First"));
    putFile(dir.file("two.apa"), sampleFile("Second"));
    putFile(dir.file("sv-list.txt"), "2\r\none.apa\r\ntwo.apa\r\n");
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::MakeTableFromFiles(*a, port));
    // After the run the window caption and the dialog file name are both "Untitled", and a file
    // from the list can then be opened normally.
    EXPECT_EQ(port.captions["frmMain"], "SARVEL : Untitled");
    EXPECT_EQ(a->files.Dlg_File_Name, "Untitled");
    EXPECT_TRUE(ADATOK1::OpenDataFile(*a, port, dir.file("two.apa")));
    EXPECT_EQ(a->header.Locality, "Second");
}

class ListFileCase : public ::testing::TestWithParam<const char*> {};

TEST_P(ListFileCase, IsFoundWhateverTheCaseOfItsName) {
    testing_support::TempDir dir;
    putFile(dir.file("one.apa"), sampleFile("First"));
    // The list file's own name varies in case, and the listed ONE.APA differs in case from one.apa
    // on disk; both must be found.
    putFile(dir.file(GetParam()), "1\r\nONE.APA\r\n");  // the listed name in another case too
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::MakeTableFromFiles(*a, port));
    // The only message is the success message, so neither name caused a load error.
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, "The SV-TABLE.TXT file succesfully saved.");
    EXPECT_NE(readBytes(dir.file("sv-table.txt")).find(",,\"one.apa\",\"First\","), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Names, ListFileCase, ::testing::Values("SV-LIST.TXT", "sv-list.txt", "Sv-List.txt"));

TEST(SummaryTable, ABrokenListFileIsNamedAsItIs) {
    testing_support::TempDir dir;
    // Only an upper-case list file exists; the error must name it by that exact path, not by the
    // lower-case name.
    putFile(dir.file("SV-LIST.TXT"), "3\r\nA\r\n");
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::MakeTableFromFiles(*a, port));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text,
              "Error occurred while trying to load file: " + dir.file("SV-LIST.TXT") + " , please retry or check the file.");
}

// A NUL in a listed name would cut the message naming it and stand raw in the table.
TEST(SummaryTable, ANulInAListedNameRefusesTheList) {
    testing_support::TempDir dir;
    putFile(dir.file("one.apa"), sampleFile("First"));
    // The explicit length 22 keeps the embedded NUL; without it the string would stop at "b".
    putFile(dir.file("sv-list.txt"), std::string("2\r\none.apa\r\nb\0ad.apa\r\n", 22));
    // The list parser alone already refuses this text.
    EXPECT_FALSE(parseListFile(readBytes(dir.file("sv-list.txt"))).has_value());
    auto a = inFolder(dir.path().string());
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::MakeTableFromFiles(*a, port));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text,
              "Error occurred while trying to load file: " + dir.file("sv-list.txt") + " , please retry or check the file.");
    // Whatever sv-table.txt now holds must contain no NUL byte.
    EXPECT_EQ(readBytes(dir.file("sv-table.txt")).find('\0'), std::string::npos);
    EXPECT_EQ(a->flags.Table_Index, 0);
}

}  // namespace
}  // namespace ft
